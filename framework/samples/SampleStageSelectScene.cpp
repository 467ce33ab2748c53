/*
 * Builds the stage-select screen in code: two templates, two pages and the logic object that joins
 * them. The templates give the presenter a group card and a stage tile whose labels are empty
 * until it fills them in. Build keeps the whole tree inactive while it wires the tabs, controller,
 * presenter and pages, then activates the root. After that, each page's start-display event passes
 * through a listener to the presenter method that fills that page, while a tile's play button is
 * handled here, inside its template.
 */
#include "framework/samples/SampleStageSelectScene.h"

#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/samples/SampleScreenKit.h"
#include "framework/samples/SampleStageSelectPresenter.h"
#include "framework/samples/StageGroup.h"
#include "framework/samples/StageIcon.h"
#include "framework/scenes/BaseUISetting.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"

namespace KestrelFramework::Fw {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Kit = SampleScreenKit;
using Scene = SampleStageSelectScene;
namespace ui = engine::ui;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

constexpr Color kDeepGreen{0.08f, 0.30f, 0.11f, 1.0f};
constexpr Color kDeepBlue{0.10f, 0.22f, 0.45f, 1.0f};

// The group's card: a tree, the title, the progress bar with its label and the "Open" button.
std::shared_ptr<const engine::ObjectTemplate> MakeGroupTemplate() {
    struct Art {
        SpritePtr card = Kit::Art("sample_stage_card");
        SpritePtr tree = Kit::Art("sample_stage_tree");
        SpritePtr bar = Kit::Art("sample_stage_bar");
        SpritePtr fill = Kit::Art("sample_stage_fill");
        SpritePtr button = Kit::Art("sample_ui_button");
    };
    // The sprites are fetched at this point, when the template is made, not when a card is. The
    // builder below shares ownership of them through its captured pointer, so they last as long as
    // it does.
    auto art = std::make_shared<const Art>();
    return std::make_shared<engine::ObjectTemplate>([art](engine::TemplateContext& context) -> SceneObject& {
        SceneObject& root = context.CreateUIRoot(std::string(Scene::kGroupName));
        root.GetRectTransform()->SetSizeDelta({900.0f, 380.0f});
        Kit::Picture(root, art->card, true);
        Kit::Picture(Kit::Centre("Tree", root, {-320.0f, 20.0f}, {180.0f, 180.0f}), art->tree);
        // The text starts empty: the title is given to the StageGroup below, and the presenter
        // sets it on each card it instantiates.
        ui::Text& title = Kit::Write(Kit::Centre("Title", root, {90.0f, 110.0f}, {620.0f, 90.0f}), "", 62,
                                     Kit::kWhite, ui::TextAnchor::MiddleLeft, kDeepGreen, 5);

        SceneObject& bar = Kit::Centre(Scene::kBarName, root, {-10.0f, 10.0f}, {500.0f, 52.0f});
        Kit::Picture(bar, art->bar, true);
        // The fill is a child of the bar, so it draws over the bar's picture and is laid out
        // within the bar's 500 by 52.
        SceneObject& fill = Kit::Stretch(Scene::kFillName, bar);
        Kit::Picture(fill, art->fill, true);
        auto& slider = bar.AddComponent<ui::Slider>();
        // With no transition set, turning interaction off on the next line gives the bar no
        // separate disabled look.
        slider.SetTransition(ui::SelectableTransition::None);
        slider.SetInteractable(false); // a progress bar: the player reads it, never drags it
        // Progress is counted in whole stages, such as 4 of 10, and both numbers reach the group
        // as ints.
        slider.SetWholeNumbers(true);
        slider.SetFillRect(fill.GetRectTransform());
        ui::Text& progress = Kit::Write(Kit::Centre("Progress", root, {340.0f, 10.0f}, {180.0f, 70.0f}), "",
                                        46, Kit::kWhite, ui::TextAnchor::MiddleCenter, kDeepGreen, 4);

        SceneObject& open = Kit::Centre(Scene::kOpenButtonName, root, {190.0f, -110.0f}, {340.0f, 110.0f});
        ui::Image& face = Kit::Picture(open, art->button, true, true);
        auto& button = open.AddComponent<ui::Button>();
        button.SetTargetGraphic(&face);
        SceneObject& caption = Kit::Stretch("Label", open);
        // Lifting the label's lower edge by 6 moves the centred caption up by half of that, 3, on
        // the button's face.
        caption.GetRectTransform()->SetOffsetMin({0.0f, 6.0f});
        Kit::Write(caption, "Open", 54, Kit::kWhite, ui::TextAnchor::MiddleCenter, kDeepGreen, 5);

        // The group gets pointers to parts of its own card, so they belong to the same object tree
        // as the group. The presenter finds this component on the root with GetComponent, so it
        // must stay on the root and not move to a child.
        auto& group = root.AddComponent<StageGroup>();
        group.SetStageGroupLabel(&title);
        group.SetSlider(&slider);
        group.SetSliderText(&progress);
        group.SetButton(&button);
        return root;
    });
}

// A stage's tile: its number over a small play button that names the stage in the debug log.
std::shared_ptr<const engine::ObjectTemplate> MakeIconTemplate() {
    struct Art {
        SpritePtr tile = Kit::Art("sample_stage_icon");
        SpritePtr play = Kit::Art("sample_stage_play");
    };
    // As with the group card, the tile's two sprites are fetched once and shared by whatever the
    // builder makes.
    auto art = std::make_shared<const Art>();
    return std::make_shared<engine::ObjectTemplate>([art](engine::TemplateContext& context) -> SceneObject& {
        SceneObject& root = context.CreateUIRoot(std::string(Scene::kIconName));
        // Four tiles and three gaps of 20 make a row 4 * 190 + 3 * 20 = 820 wide, inside the
        // page's 1000. The presenter also reads this size from the prototype for its fillers.
        root.GetRectTransform()->SetSizeDelta({190.0f, 150.0f});
        ui::Image& tile = Kit::Picture(root, art->tile);
        ui::Text& number = Kit::Write(Kit::Centre("Number", root, {12.0f, 26.0f}, {150.0f, 80.0f}), "", 60,
                                      kDeepBlue, ui::TextAnchor::MiddleCenter);
        SceneObject& play = Kit::Centre(Scene::kPlayButtonName, root, {0.0f, -38.0f}, {140.0f, 56.0f});
        ui::Image& face = Kit::Picture(play, art->play, false, true);
        auto& button = play.AddComponent<ui::Button>();
        button.SetTargetGraphic(&face);

        // StageIcon sits on the root because the presenter looks for it there to set the stage
        // number.
        auto& icon = root.AddComponent<StageIcon>();
        icon.SetStageIdLabel(&number);
        icon.SetIcon(&tile);
        icon.SetPlayButton(&button);
        // The listener belongs to the play button and reaches its tile through a weak handle, so a
        // tap after the icon is gone writes nothing.
        const engine::Ref<StageIcon> stage(icon);
        button.OnClick().AddListener([stage] {
            if (const StageIcon* shown = stage.Get()) {
                // The number is read at the moment of the tap. It could not be captured earlier,
                // because the presenter sets it only after the tile has been instantiated.
                engine::Log::Debug(std::string(Scene::kPlayLine) + shown->StageId(), shown);
            }
        });
        return root;
    });
}

// A greyed card under the group, for the world's next group: drawn only, never filled or tapped.
void MakeComingSoon(SceneObject& page) {
    // The card is placed on the page itself, not in the content, so the vertical layout neither
    // moves it nor counts it as a group.
    SceneObject& card = Kit::Place("ComingSoon", page, {0.0f, 790.0f}, {900.0f, 240.0f});
    // Tinting the image Picture returns lets the normal card art serve for the grey one.
    Kit::Picture(card, Kit::Art("sample_stage_card"), true).SetColor({0.62f, 0.66f, 0.72f, 1.0f});
    Kit::Picture(Kit::Centre("Lock", card, {-330.0f, 0.0f}, {170.0f, 170.0f}), Kit::Art("sample_shop_lock"));
    const Color slate{0.22f, 0.26f, 0.34f, 1.0f};
    const Color mist{0.88f, 0.91f, 0.95f, 1.0f};
    Kit::Write(Kit::Centre("Title", card, {90.0f, 40.0f}, {620.0f, 80.0f}), "Snow Peak", 58, Kit::kWhite,
               ui::TextAnchor::MiddleLeft, slate, 5);
    Kit::Write(Kit::Centre("Note", card, {90.0f, -40.0f}, {620.0f, 60.0f}), "Clear Forest Road to open", 38,
               mist, ui::TextAnchor::MiddleLeft);
}

// Makes one page: a panel with a stretched content object inside it, and an ItemDisplayView that
// points to that content. The two pages differ only in name and in top, the space left above the
// first child. The caller adds the start-display listener, since each page is filled by a
// different presenter method.
SceneObject& MakePage(SceneObject& pages, std::string_view name, const SpritePtr& panel, float top) {
    SceneObject& page = Kit::Stretch(name, pages);
    Kit::Picture(page, panel, true);
    SceneObject& content = Kit::Stretch(Scene::kContentName, page);
    auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
    layout.SetPadding(ui::RectOffset{0.0f, 0.0f, top, 0.0f});
    layout.SetSpacing(14.0f);
    layout.SetChildAlignment(ui::TextAnchor::UpperCenter);
    // Sizes are left to the children: the group card keeps its 900 by 380, and each row keeps the
    // size it fits to its icons.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    page.AddComponent<ItemDisplayView>().SetContent(&content);
    return page;
}

} // namespace

// Build is private, so its address has to be taken inside the class, as here. The name is copied
// into a string because kSceneName is only a view.
void SampleStageSelectScene::Register() {
    engine::SceneRegistry::Register(std::string(kSceneName), &SampleStageSelectScene::Build);
}

void SampleStageSelectScene::Build(engine::Scene&) {
    SceneObject& root = SceneObject::CreateUI(std::string(kSceneName), nullptr, false);
    root.AddComponent<ui::Canvas>();
    root.AddComponent<BaseUISetting>(); // the event system the tabs and buttons need, the shared UI camera
    Kit::MakeBackdropAndHeader(root, kHeaderName, "Stage Select");
    ui::ToggleGroup& tabs = Kit::MakeTabs(root, kTabsName, {0.0f, 330.0f}, {300.0f, 110.0f},
                                          {kTabCaptions[0], kTabCaptions[1], kTabCaptions[2]});

    // The controller's object is moved last below, so the tabs and the pages are created before it
    // collects them.
    SceneObject& logic = SceneObject::CreateUI(std::string(kControllerName), &root);
    auto& controller = logic.AddComponent<TabViewController>();
    auto& presenter = logic.AddComponent<SampleStageSelectPresenter>();
    // Both page listeners below capture this weak handle, so a page that outlives the presenter
    // raises its event without effect.
    const engine::Ref<SampleStageSelectPresenter> target(presenter);
    presenter.SetTabViewController(&controller);
    presenter.SetGroupTemplate(MakeGroupTemplate());
    presenter.SetIconTemplate(MakeIconTemplate());

    SceneObject& pages = Kit::Place(kPagesName, root, {0.0f, 1110.0f}, {1000.0f, 1440.0f});
    const SpritePtr panel = Kit::Art("sample_ui_panel");
    // The card takes 380 below a padding of 120 and so ends at 500. The hint and the greyed card
    // are placed by hand beneath it, so a taller card or a larger padding means moving them too.
    SceneObject& groups = MakePage(pages, kPageNames[0], panel, 120.0f);
    Kit::Write(Kit::Place("Hint", groups, {0.0f, 560.0f}, {900.0f, 60.0f}),
               "Open the group to see its stages", 38, kDeepBlue, ui::TextAnchor::MiddleCenter);
    MakeComingSoon(groups);
    // GetComponent cannot give null here, because MakePage has just added the view to the page it
    // returned.
    groups.GetComponent<ItemDisplayView>()->OnStartDisplay().AddListener([target](ItemDisplayView& shown) {
        if (SampleStageSelectPresenter* select = target.Get()) {
            select->StartStageGroups(shown);
        }
    });
    // Eight rows of 150 with seven gaps of 14 under a padding of 56 end at 56 + 1200 + 98 = 1354,
    // so the whole list fits the page's 1440. A ninth row would need 164 more and run past it.
    SceneObject& stages = MakePage(pages, kPageNames[1], panel, 56.0f);
    stages.GetComponent<ItemDisplayView>()->OnStartDisplay().AddListener([target](ItemDisplayView& shown) {
        if (SampleStageSelectPresenter* select = target.Get()) {
            select->StartStageList(shown);
        }
    });

    // The controller gets the tabs and the pages' parent while the root is still inactive, so both
    // are in place when it wakes.
    controller.SetTabGroup(&tabs);
    controller.SetMainView(&pages);
    // Keep this after the last child is added to the root; an object created later would come
    // behind the controller's.
    logic.SetSiblingIndex(root.ChildCount());
    root.SetActive(true);
}

} // namespace KestrelFramework::Fw
