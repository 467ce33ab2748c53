#pragma once
// The sample shop: a tab view whose pages each show the same grid of ten shop items, three to a
// row, some locked, one preselected. The scene binds every page's start-display event to
// StartDisplay, which builds the page's grid the first time the page shows; a tab change slides to
// the page of the same number. The scene sets the tab controller (weak handle) and the item
// template (a template whose root carries a ShopItem) before the component starts. The presenter
// keeps nothing of what it builds: rows and items belong to the page's content.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/util/AssetLoader.h"

namespace engine {
class ObjectTemplate;
class SceneObject;
} // namespace engine

namespace KestrelFramework::Fw {

class ItemDisplayView;
class TabViewController;

class SampleShopPresenter : public engine::Component {
public:
    static constexpr std::string_view kRowName = "ItemRow";
    static constexpr int kItemsPerRow = 3;
    static constexpr float kRowSpacing = 20.0f;

    std::array<int, 10> ItemIds{101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    int SelectedItemId = 102;
    std::vector<int> UnlockedItemIds{102, 105, 110};

    // Fills the view's content with rows of items; the toggles join the content's toggle group
    // when it has one. A view without content, or a presenter without a usable template, logs one
    // line and builds nothing.
    void StartDisplay(ItemDisplayView& view);

    // An empty row under `parent`, laying its children out side by side 20 apart at their own
    // sizes and sized to fit them.
    static engine::SceneObject& CreateRow(std::string_view name, engine::SceneObject& parent);

    TabViewController* TabView() const { return _tabViewController.Get(); }
    void SetTabViewController(TabViewController* controller);
    void SetItemTemplate(std::shared_ptr<const engine::ObjectTemplate> itemTemplate);

protected:
    // Subscribes to the tab changes: each one slides to the page of the new tab.
    void OnStart() override;

private:
    engine::Ref<TabViewController> _tabViewController;
    std::shared_ptr<const engine::ObjectTemplate> itemTemplate_;
    engine::Subscription tabChanged_;
    // The screen's own loader, made with it and kept for its life; the sample requests nothing
    // through it (its cells are built in code).
    AssetLoader loader_;
};

} // namespace KestrelFramework::Fw
