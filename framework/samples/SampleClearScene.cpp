/*
 * Builds the stage-clear screen in code when the registry runs the builder registered under the
 * scene's name. The builder makes a root with canvas and controller, then adds the widgets from
 * back to front, since later siblings are drawn over earlier ones. The local helpers each assemble
 * one group of widgets and answer just the component the builder still has to connect. The label
 * and the meter go to the controller, and the two buttons call back into it.
 */
#include "framework/samples/SampleClearScene.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/samples/SampleClearController.h"
#include "framework/samples/SampleScreenKit.h"
#include "framework/scenes/BaseUISetting.h"
#include "framework/ui/Meter.h"

namespace KestrelFramework::Fw {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBrown{0.42f, 0.23f, 0.08f, 1.0f};
constexpr Color kSoftBrown{0.55f, 0.36f, 0.19f, 1.0f};
constexpr Color kGold{1.0f, 0.84f, 0.29f, 1.0f};
constexpr Color kDeepRed{0.43f, 0.05f, 0.12f, 1.0f};
constexpr Color kDeepOrange{0.50f, 0.24f, 0.0f, 1.0f};
constexpr Color kDeepBlue{0.09f, 0.28f, 0.49f, 1.0f};

using Kit = SampleScreenKit;

// The screen's art is art/sample_clear_<name>.
ui::Image& Picture(SceneObject& object, std::string_view art, bool sliced = false,
                   bool raycastTarget = false) {
    // The name passes through two prefixes: "star" becomes "sample_clear_star" here and
    // "art/sample_clear_star" in Kit::Art.
    return Kit::Picture(object, Kit::Art("sample_clear_" + std::string(art)), sliced, raycastTarget);
}

ui::Button& MakeButton(std::string_view name, SceneObject& parent, Vector2 center, Vector2 size,
                       std::string_view art, std::string caption, int fontSize, Color outline) {
    SceneObject& object = Kit::Place(name, parent, center, size);
    // The face is the part that takes the pointer. The caption drawn over it is no raycast target,
    // because Kit::Write turns that off, so a tap on the letters still reaches the button.
    ui::Image& face = Picture(object, art, true, true);
    auto& button = object.AddComponent<ui::Button>();
    button.SetTargetGraphic(&face);
    // The caption sits on the face above its bottom rim.
    SceneObject& label = Kit::Stretch("Label", object);
    // Just the lower edge moves. On a button 160 high the caption area runs from 8 to 160, so its
    // middle lies 4 units above the button's.
    label.GetRectTransform()->SetOffsetMin({0.0f, 8.0f});
    Kit::Write(label, std::move(caption), fontSize, kWhite, ui::TextAnchor::MiddleCenter, outline, 5);
    return button;
}

void MakeBanner(SceneObject& root) {
    SceneObject& banner = Kit::Place(SampleClearScene::kBannerName, root, {0.0f, 330.0f}, {960.0f, 240.0f});
    Picture(banner, "banner");
    Kit::Write(Kit::Centre(SampleClearScene::kTitleName, banner, {0.0f, 6.0f}, {700.0f, 150.0f}),
               "Stage Clear!", 92, kWhite, ui::TextAnchor::MiddleCenter, kDeepRed, 6);

    struct Star {
        Vector2 center;
        float size;
        float turn;
    };
    // Centres are measured downwards from the top of the canvas, so the middle star, at 550, sits
    // a little higher than its neighbours at 575. The banner ends at 330 + 120 = 450 and the panel
    // begins at 685; the stars cover 455 to 650 and fit between them.
    for (const Star& star : {Star{{-200.0f, 575.0f}, 150.0f, 12.0f}, Star{{0.0f, 550.0f}, 190.0f, 0.0f},
                             Star{{200.0f, 575.0f}, 150.0f, -12.0f}}) {
        SceneObject& object = Kit::Place("Star", root, star.center, {star.size, star.size});
        // The outer stars turn by opposite angles, which keeps the group symmetric.
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, star.turn});
        Picture(object, "star");
    }
}

// The multiplier plate: an "x" and the label the controller writes, centred together in a row.
ui::Text& MakeMultiplier(SceneObject& parent) {
    SceneObject& plate = Kit::Place("MultiplierPlate", parent, {0.0f, 962.0f}, {440.0f, 160.0f});
    Picture(plate, "plate", true);
    SceneObject& row = Kit::Stretch("MultiplierRow", plate);
    auto& layout = row.AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // The layout sets the children's widths from their text and does not stretch them, so the "x"
    // and the number stay together and centred when the label changes between, say, "2" and "2.5".
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    layout.SetSpacing(4.0f);
    Kit::Write(SceneObject::CreateUI("Times", &row), "x", 96, kGold, ui::TextAnchor::MiddleCenter,
               kDeepOrange, 6);
    // The starting text is the first of the controller's rates, the one under a needle at 0, so
    // the label is already right before the first update. Going through FormatRate keeps its form
    // the same as later texts. If the first rate changes, change this value too.
    return Kit::Write(SceneObject::CreateUI(std::string(SampleClearScene::kBonusTextName), &row),
                      SampleClearController::FormatRate(1.5f), 124, kGold, ui::TextAnchor::MiddleCenter,
                      kDeepOrange, 6);
}

Meter& MakeMeter(SceneObject& parent) {
    SceneObject& object = Kit::Place(SampleClearScene::kMeterName, parent, {0.0f, 1175.0f}, {920.0f, 160.0f});
    // The background image is on the meter's own object and the needle is a child of it, so the
    // needle is drawn on top and placed relative to the background. At 230 high against 160, the
    // needle stands out by 35 units above and below.
    ui::Image& background = Picture(object, "meter");
    // The needle is centred on the background, so the meter's x runs from its left end to its right.
    SceneObject& needle = Kit::Centre(SampleClearScene::kNeedleName, object, {0.0f, 0.0f}, {60.0f, 230.0f});
    auto& meter = object.AddComponent<Meter>();
    meter.SetBackgroud(&background);
    meter.SetNeedle(&Picture(needle, "needle"));
    return meter;
}

void MakeRewardRow(SceneObject& parent) {
    SceneObject& row = Kit::Place("RewardRow", parent, {0.0f, 1340.0f}, {600.0f, 90.0f});
    auto& layout = row.AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // Unlike the multiplier row, this one leaves the children's sizes alone, so the coin and the
    // amount must set their own. Together they take 84 + 16 + 150 = 250 of the 600 units, which
    // leaves 175 free on each side.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(16.0f);
    SceneObject& coin = SceneObject::CreateUI("Coin", &row);
    coin.GetRectTransform()->SetSizeDelta({84.0f, 84.0f});
    Picture(coin, "coin");
    SceneObject& amount = SceneObject::CreateUI("RewardAmount", &row);
    amount.GetRectTransform()->SetSizeDelta({150.0f, 90.0f});
    // The amount is fixed text, and the plain-reward button repeats it in its caption "Get 100".
    // The multiplier changes neither, so a new amount has to be entered in both places.
    Kit::Write(amount, "100", 68, kBrown, ui::TextAnchor::MiddleLeft);
}

} // namespace

void SampleClearScene::Register() {
    // Build is private; its address can be taken here because Register is a member of the same
    // class. The registry keeps the function under the name by which the scene is loaded.
    engine::SceneRegistry::Register(std::string(kSceneName), &SampleClearScene::Build);
}

void SampleClearScene::Build(engine::Scene&) {
    SceneObject& root = SceneObject::CreateUI(std::string(kSceneName), nullptr, false);
    root.AddComponent<ui::Canvas>();
    root.AddComponent<BaseUISetting>(); // the event system the buttons need, the shared UI camera
    auto& controller = root.AddComponent<SampleClearController>();
    // The buttons reach the controller through a weak handle: a listener may outlive it.
    const engine::Ref<SampleClearController> target(controller);

    // Made first so that it lies behind everything else. As a raycast target it also catches the
    // taps that miss the buttons.
    Picture(Kit::Stretch("Backdrop", root), "backdrop", false, true);
    MakeBanner(root);

    // The roulette's widgets are drawn over the panel, after it.
    Picture(Kit::Place("Panel", root, {0.0f, 1200.0f}, {980.0f, 1030.0f}), "panel", true);
    // The panel covers 685 to 1715, and what follows is stacked inside it by centre and height:
    // the multiplier plate takes 882 to 1042, the meter 1095 to 1255, the stop button 1405 to 1565
    // and the reward button 1585 to 1695. Moving or enlarging one of them means checking its
    // neighbours against these spans.
    Kit::Write(Kit::Place("Heading", root, {0.0f, 770.0f}, {900.0f, 80.0f}), "Bonus Roulette", 58, kBrown,
               ui::TextAnchor::MiddleCenter);
    Kit::Write(Kit::Place("Hint", root, {0.0f, 836.0f}, {900.0f, 50.0f}),
               "Stop the needle to multiply your reward", 34, kSoftBrown, ui::TextAnchor::MiddleCenter);

    controller.SetBonusText(&MakeMultiplier(root));
    controller.SetMeter(&MakeMeter(root));
    MakeRewardRow(root);

    MakeButton(kStopButtonName, root, {0.0f, 1485.0f}, {640.0f, 160.0f}, "button_stop", "STOP!", 76,
               kDeepOrange)
        .OnClick()
        .AddListener([target] {
            // Once the controller is gone, the tap does nothing.
            if (SampleClearController* screen = target.Get()) {
                screen->StopRoulette();
            }
        });
    MakeButton(kRewardButtonName, root, {0.0f, 1640.0f}, {480.0f, 110.0f}, "button_reward", "Get 100", 48,
               kDeepBlue)
        .OnClick()
        .AddListener([target] {
            if (SampleClearController* screen = target.Get()) {
                screen->GetReward();
            }
        });
    root.SetActive(true);
}

} // namespace KestrelFramework::Fw
