/*
 * Builds the shop screen in code and registers the builder under the scene's name. Build makes an
 * inactive canvas holding the tabs, a logic object with the tab controller and the presenter, and
 * three pages built alike, then activates it once the wiring is done. From then on control runs
 * through events: a page's start-display event reaches the listener added here, which hands that
 * page's view to the one presenter to fill with cells from the shared template.
 */
#include "framework/samples/SampleShopScene.h"

#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/samples/SampleScreenKit.h"
#include "framework/samples/SampleShopPresenter.h"
#include "framework/samples/ShopItem.h"
#include "framework/scenes/BaseUISetting.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"

namespace KestrelFramework::Fw {

namespace {

using engine::SceneObject;
using engine::Vector2;
using Kit = SampleScreenKit;
namespace ui = engine::ui;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Three cells and two gaps of 20 make a row 3 * 240 + 2 * 20 = 760 wide, which fits the page's
// 1000; a new size must keep to that.
constexpr Vector2 kItemSize{240.0f, 240.0f};

// The item cell: its frame takes the taps, the gem sits on it, the lock covers it when locked and
// the gold frame with its check shows while the item is selected.
std::shared_ptr<const engine::ObjectTemplate> MakeItemTemplate() {
    struct Art {
        SpritePtr cell = Kit::Art("sample_shop_cell");
        SpritePtr gem = Kit::Art("sample_shop_gem");
        SpritePtr lock = Kit::Art("sample_shop_lock");
        SpritePtr check = Kit::Art("sample_shop_check");
    };
    // Creating Art runs its initializers, so the four sprites are fetched here, once. The lambda
    // captures the shared pointer by value, which keeps them alive for the template after this
    // function returns.
    auto art = std::make_shared<const Art>();
    return std::make_shared<engine::ObjectTemplate>([art](engine::TemplateContext& context) -> SceneObject& {
        SceneObject& root = context.CreateUIRoot(std::string(SampleShopScene::kItemName));
        root.GetRectTransform()->SetSizeDelta(kItemSize);
        ui::Image& frame = Kit::Picture(root, art->cell, false, true);
        // The children go from back to front, gem, lock, then check, because a later sibling draws
        // over an earlier one.
        Kit::Picture(Kit::Centre(SampleShopScene::kIconName, root, {0.0f, 10.0f}, {150.0f, 150.0f}),
                     art->gem);
        ui::Image& lock = Kit::Picture(Kit::Stretch(SampleShopScene::kLockName, root), art->lock);
        ui::Image& check = Kit::Picture(Kit::Stretch(SampleShopScene::kCheckName, root), art->check);
        auto& toggle = root.AddComponent<ui::Toggle>();
        toggle.SetTargetGraphic(&frame);
        toggle.SetCheckGraphic(&check);
        toggle.SetIsOnWithoutNotify(false);
        auto& item = root.AddComponent<ShopItem>();
        item.SetItemToggle(&toggle);
        item.SetLockImage(&lock);
        return root;
    });
}

} // namespace

void SampleShopScene::Register() {
    engine::SceneRegistry::Register(std::string(kSceneName), &SampleShopScene::Build);
}

void SampleShopScene::Build(engine::Scene&) {
    SceneObject& root = SceneObject::CreateUI(std::string(kSceneName), nullptr, false);
    root.AddComponent<ui::Canvas>();
    root.AddComponent<BaseUISetting>(); // the event system the tabs and buttons need, the shared UI camera
    Kit::MakeBackdropAndHeader(root, kHeaderName, "Shop");
    ui::ToggleGroup& tabs = Kit::MakeTabs(root, kTabsName, {0.0f, 330.0f}, {300.0f, 110.0f},
                                          {kTabCaptions[0], kTabCaptions[1], kTabCaptions[2]});

    // The controller's object is moved last below, so the tabs and the pages are created before it
    // collects them.
    SceneObject& logic = SceneObject::CreateUI(std::string(kControllerName), &root);
    auto& controller = logic.AddComponent<TabViewController>();
    auto& presenter = logic.AddComponent<SampleShopPresenter>();
    // The page listeners hold this weak handle, not the reference, so an event that arrives after
    // the presenter is gone does nothing.
    const engine::Ref<SampleShopPresenter> target(presenter);
    presenter.SetTabViewController(&controller);
    presenter.SetItemTemplate(MakeItemTemplate());

    SceneObject& pages = Kit::Place(kPagesName, root, {0.0f, 1110.0f}, {1000.0f, 1440.0f});
    const SpritePtr panel = Kit::Art("sample_ui_panel");
    const engine::Color hintColor{0.17f, 0.31f, 0.53f, 1.0f};
    // The order matters: a tab opens the page of the same number, so kPageNames must run in step
    // with kTabCaptions.
    for (std::string_view name : kPageNames) {
        SceneObject& page = Kit::Stretch(name, pages);
        Kit::Picture(page, panel, true);
        SceneObject& content = Kit::Stretch(kContentName, page);
        auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
        // Ten items make rows of 3, 3, 3 and 1. With 70 of padding on top, four rows of 240 and
        // three gaps of 24 end at 70 + 960 + 72 = 1102, within the page's 1440.
        layout.SetPadding(ui::RectOffset{0.0f, 0.0f, 70.0f, 0.0f});
        layout.SetSpacing(24.0f);
        layout.SetChildAlignment(ui::TextAnchor::UpperCenter);
        // With control and expansion off, rows keep the size they fit themselves to, and the
        // single item of the last row is centred, not stretched.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        // Each page has its own group, so picking an item on one page leaves the choice on the
        // others alone.
        content.AddComponent<ui::ToggleGroup>();
        // The hint is a child of the page, not of the content, so the layout does not stack it as
        // one more row.
        SceneObject& hint = Kit::Place("Hint", page, {0.0f, 1340.0f}, {900.0f, 60.0f});
        Kit::Write(hint, "Tap an unlocked item to pick it", 38, hintColor, ui::TextAnchor::MiddleCenter);

        auto& view = page.AddComponent<ItemDisplayView>();
        view.SetContent(&content);
        view.OnStartDisplay().AddListener([target](ItemDisplayView& shown) {
            if (SampleShopPresenter* shop = target.Get()) {
                shop->StartDisplay(shown);
            }
        });
    }
    controller.SetTabGroup(&tabs);
    controller.SetMainView(&pages);
    // The child count lies past every sibling's index, so the object goes last; this has to happen
    // before the activation below.
    logic.SetSiblingIndex(root.ChildCount());
    root.SetActive(true);
}

} // namespace KestrelFramework::Fw
