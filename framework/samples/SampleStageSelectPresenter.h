#pragma once
// The sample stage select: a two-page tab view. Page 0 shows a stage group (its title and a
// progress bar reading 4 of 10); tapping the group's button slides page 1 in, a list of the 30
// numbered stage icons four to a row. Any tab change shows page 0 at once. The scene binds page
// 0's start-display event to StartStageGroups and page 1's to StartStageList, and sets the tab
// controller (weak handle) and the two templates (roots carrying a StageGroup and a StageIcon)
// before the component starts. The presenter keeps nothing of what it builds.
#include <memory>
#include <string_view>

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

class SampleStageSelectPresenter : public engine::Component {
public:
    static constexpr std::string_view kGroupTitle = "Forest Road";
    static constexpr int kGroupMax = 10;
    static constexpr int kGroupValue = 4;
    static constexpr int kStageCount = 30;
    static constexpr int kIconsPerRow = 4;
    static constexpr int kFillerCount = 2;
    static constexpr float kRowSpacing = 20.0f;
    static constexpr std::string_view kRowName = "StageRow";
    static constexpr std::string_view kFillerName = "Filler";

    // One group under the view's content, titled, its bar at 4 of 10, its button sliding to page 1.
    // A view without content or a presenter without a usable group template logs one line.
    void StartStageGroups(ItemDisplayView& view);
    // Rows of four icons numbered 1 to 30 under the view's content, the last row padded with two
    // empty fillers the icon's size. Errors as StartStageGroups.
    void StartStageList(ItemDisplayView& view);

    // An empty row under `parent`, laying its children out side by side 20 apart at their own
    // sizes and sized to fit them.
    static engine::SceneObject& CreateRow(std::string_view name, engine::SceneObject& parent);

    TabViewController* TabView() const { return _tabViewController.Get(); }
    void SetTabViewController(TabViewController* controller);
    void SetGroupTemplate(std::shared_ptr<const engine::ObjectTemplate> groupTemplate);
    void SetIconTemplate(std::shared_ptr<const engine::ObjectTemplate> iconTemplate);

protected:
    // Subscribes to the tab changes: each one shows page 0 at once.
    void OnStart() override;

private:
    engine::Ref<TabViewController> _tabViewController;
    std::shared_ptr<const engine::ObjectTemplate> groupTemplate_;
    std::shared_ptr<const engine::ObjectTemplate> iconTemplate_;
    engine::Subscription tabChanged_;
    // The screen's own loader, made with it and kept for its life; the sample requests nothing
    // through it (its cells are built in code).
    AssetLoader loader_;
};

} // namespace KestrelFramework::Fw
