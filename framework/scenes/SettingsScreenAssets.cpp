/*
 * Builds the settings screen in code, from small helpers that each create one widget and return
 * the component the caller has to wire. Build connects the widgets to SettingController and
 * BaseUISetting through weak handles, so a press travels from widget to listener to handler and is
 * dropped once the component is gone. The licence text goes from the asset to the controller,
 * which writes it into the label at its wake; only then can the scrolled content be measured.
 * Positions passed for the root's direct widgets share one coordinate system, so moving one means
 * checking its neighbours.
 */
#include "framework/scenes/SettingsScreenAssets.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "framework/platform/PlatformServices.h"
#include "framework/scenes/BaseUISetting.h"
#include "framework/scenes/SettingController.h"

namespace KestrelFramework::Fw {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

// The colours are shared by role: kTrack paints both the slider track and the toggle box, kAccent
// the slider fill and the check mark, and kLabel all text as well as the slider handle.
constexpr Color kBackdrop{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Color kPanel{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color kTrack{0.30f, 0.34f, 0.44f, 1.0f};
constexpr Color kAccent{0.96f, 0.70f, 0.20f, 1.0f};
constexpr Color kButton{0.24f, 0.45f, 0.78f, 1.0f};
constexpr Color kLabel{0.95f, 0.95f, 0.97f, 1.0f};
// Used for the text's offsets and again in Build for the content height; the two must agree or the
// text no longer fits its content.
constexpr float kLicenseMargin = 24.0f;

// Widgets hang from the top centre of the canvas: `center` is the rect's centre measured from
// there (x right, y down), so the screen keeps its order on any window height.
SceneObject& Place(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // Both anchors on one point make the size delta the actual size, and the centred pivot makes
    // the anchored position the rect's centre.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Anchored y grows upwards while callers count down from the top, so a centre of 300 becomes
    // -300.
    rect.SetAnchoredPosition({center.x, -center.y});
    return object;
}

// A child filling its parent's rect.
SceneObject& Stretch(const std::string& name, SceneObject& parent) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // gives exactly the parent's rect, and the child follows when the parent is resized later.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// Pass false for decoration lying over a control, so that presses reach the graphic meant to take
// them.
ui::Image& Paint(SceneObject& object, Color color, bool raycastTarget = true) {
    auto& image = object.AddComponent<ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

// Labels do not take raycasts, so a caption leaves the press to its button's face. Rich text is
// off so that angle brackets in a text, the licences included, are shown as written rather than
// read as markup.
ui::Text& Write(SceneObject& object, std::string text, int size, ui::TextAnchor alignment,
                bool bold = false) {
    auto& label = object.AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    label.SetColor(kLabel);
    label.SetRaycastTarget(false);
    label.SetRichText(false);
    return label;
}

ui::Button& MakeButton(std::string_view name, SceneObject& parent, Vector2 center, Vector2 size,
                       std::string caption) {
    SceneObject& object = Place(std::string(name), parent, center, size);
    ui::Image& face = Paint(object, kButton);
    auto& button = object.AddComponent<ui::Button>();
    button.SetTargetGraphic(&face);
    // The caption is a child stretched over the face, so it stays centred whatever size the button
    // is given.
    Write(Stretch("Label", object), std::move(caption), 40, ui::TextAnchor::MiddleCenter, true);
    return button;
}

ui::Slider& MakeVolumeSlider(SceneObject& parent) {
    Write(Place("VolumeLabel", parent, {-200.0f, 300.0f}, {560.0f, 70.0f}), "Volume", 44,
          ui::TextAnchor::MiddleLeft);
    SceneObject& object =
        Place(std::string(SettingsScreenAssets::kVolumeSliderName), parent, {0.0f, 390.0f}, {800.0f, 56.0f});
    Paint(object, kTrack); // the track takes the presses
    auto& slider = object.AddComponent<ui::Slider>();

    // The fill starts with no width at the track's left edge and spans its full height; it takes
    // no raycasts, which leaves presses to the track.
    SceneObject& fill = SceneObject::CreateUI("Fill", &object);
    engine::RectTransform& fillRect = *fill.GetRectTransform();
    fillRect.SetAnchorMin({0.0f, 0.0f});
    fillRect.SetAnchorMax({0.0f, 1.0f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    fillRect.SetAnchoredPosition({0.0f, 0.0f});
    Paint(fill, kAccent, false);

    SceneObject& handle = SceneObject::CreateUI("Handle", &object);
    engine::RectTransform& handleRect = *handle.GetRectTransform();
    // Anchored halfway up the left edge. At 96 units the handle is taller than the 56-unit track.
    handleRect.SetAnchorMin({0.0f, 0.5f});
    handleRect.SetAnchorMax({0.0f, 0.5f});
    handleRect.SetSizeDelta({48.0f, 96.0f});
    handleRect.SetAnchoredPosition({0.0f, 0.0f});
    slider.SetTargetGraphic(&Paint(handle, kLabel));

    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    return slider;
}

ui::Toggle& MakeVibrationToggle(SceneObject& parent) {
    Write(Place("VibrationLabel", parent, {-200.0f, 540.0f}, {560.0f, 70.0f}), "Vibration", 44,
          ui::TextAnchor::MiddleLeft);
    SceneObject& object = Place(std::string(SettingsScreenAssets::kVibrationToggleName), parent,
                                {340.0f, 540.0f}, {110.0f, 110.0f});
    auto& toggle = object.AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(&Paint(object, kTrack));
    SceneObject& check = Place("Checkmark", object, {0.0f, 0.0f}, {74.0f, 74.0f});
    // Place anchors to the parent's top centre, which would put the mark on the box's upper edge.
    // Moving both anchors to the middle centres it, leaving (110 - 74) / 2 = 18 units on each
    // side.
    check.GetRectTransform()->SetAnchorMin({0.5f, 0.5f});
    check.GetRectTransform()->SetAnchorMax({0.5f, 0.5f});
    toggle.SetCheckGraphic(&Paint(check, kAccent, false));
    // The switch as the device has it now; the screen itself never stores it unasked.
    toggle.SetIsOnWithoutNotify(PlatformServices::Vibration().Enabled());
    return toggle;
}

ui::Text& MakeLicenseView(SceneObject& parent) {
    Write(Place("LicenseHeading", parent, {0.0f, 860.0f}, {960.0f, 70.0f}), "Licences", 44,
          ui::TextAnchor::MiddleLeft);
    SceneObject& view =
        Place(std::string(SettingsScreenAssets::kLicenseViewName), parent, {0.0f, 1300.0f}, {960.0f, 780.0f});
    Paint(view, kPanel); // drags anywhere in the view scroll it
    // Clips the text to the view; without it the lines scrolled out would be drawn over the
    // buttons above and below.
    view.AddComponent<ui::RectMask2D>();
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetHorizontal(false);

    SceneObject& content = SceneObject::CreateUI("Content", &view);
    engine::RectTransform& contentRect = *content.GetRectTransform();
    // The content spans the view's width and hangs from its top edge. With the pivot at the top,
    // the height set later in Build extends downwards and the first line stays in place.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    // The text sits inside the content with a margin on every side.
    SceneObject& body = Stretch(std::string(SettingsScreenAssets::kLicenseTextName), content);
    // The minimum offset moves the lower left corner inwards and the maximum offset the upper
    // right one, hence the opposite signs. In the 960-unit view the text is left 960 - 2 * 24 =
    // 912 units wide.
    body.GetRectTransform()->SetOffsetMin({kLicenseMargin, kLicenseMargin});
    body.GetRectTransform()->SetOffsetMax({-kLicenseMargin, -kLicenseMargin});
    ui::Text& text = Write(body, "", 24, ui::TextAnchor::UpperLeft);
    // Wrapping makes the preferred height depend on that width, so a change of the view or the
    // margin changes the measured height too.
    text.SetWordWrap(true);
    scroll.SetContent(&contentRect);
    return text;
}

} // namespace

void SettingsScreenAssets::Register() {
    // Only the builder's address is stored here; no object is created until the scene is loaded.
    engine::SceneRegistry::Register(std::string(kSceneName), &SettingsScreenAssets::Build);
}

void SettingsScreenAssets::Build(engine::Scene&) {
    SceneObject& root = SceneObject::CreateUI(std::string(kSceneName), nullptr, false);
    root.AddComponent<ui::Canvas>();
    root.AddComponent<BaseUISetting>();
    auto& controller = root.AddComponent<SettingController>();
    // The widgets reach the controller through a weak handle: a listener may outlive it.
    const engine::Ref<SettingController> target(controller);
    Paint(Stretch("Backdrop", root), kBackdrop);

    Write(Place("Title", root, {0.0f, 150.0f}, {900.0f, 110.0f}), "Settings", 72,
          ui::TextAnchor::MiddleCenter, true);

    ui::Slider& slider = MakeVolumeSlider(root);
    slider.OnValueChanged().AddListener([target](float value) {
        if (SettingController* screen = target.Get()) {
            screen->OnChangedVolume(value);
        }
    });
    // Must happen before the root is activated: the wake may run on to the point where the
    // controller writes the master volume into this slider.
    controller.SetSlider(&slider);

    // The controller gets no handle to the toggle. The starting state comes from the vibration
    // service in the helper, and later changes arrive through this listener.
    ui::Toggle& toggle = MakeVibrationToggle(root);
    toggle.OnValueChanged().AddListener([target](bool on) {
        if (SettingController* screen = target.Get()) {
            screen->OnPressedVibration(on);
        }
    });

    // The two buttons share a row: centres at -235 and 235 with a width of 430 cover -450 to -20
    // and 20 to 450, a gap of 40 units.
    MakeButton(kSupportButtonName, root, {-235.0f, 700.0f}, {430.0f, 110.0f}, "Support")
        .OnClick()
        .AddListener([target] {
            if (SettingController* screen = target.Get()) {
                screen->OnPressedSupport();
            }
        });
    MakeButton(kRateButtonName, root, {235.0f, 700.0f}, {430.0f, 110.0f}, "Rate this game")
        .OnClick()
        .AddListener([target] {
            if (SettingController* screen = target.Get()) {
                screen->OnPressedRate();
            }
        });

    ui::Text& licenseText = MakeLicenseView(root);
    controller.SetLicenseText(&licenseText);
    // Blocks until the asset is there, because the controller needs the text before activation. If
    // it is missing, the controller's source stays null and the label keeps its empty string.
    auto license = engine::Assets::WaitForCompletion<engine::TextAsset>(std::string(kLicenseTextAddress));
    if (license) {
        // The controller's copy keeps the text for as long as the screen lives; the catalogue's
        // handle goes back at once, so opening the screen again holds no more than before.
        controller.SetLicenseSourceText(license.Value());
        engine::Assets::Release(kLicenseTextAddress);
    }

    // Closing goes through BaseUISetting, not the controller, with the same weak-handle rule. The
    // dereference relies on the component having been added to the root above.
    const engine::Ref<BaseUISetting> setting(*root.GetComponent<BaseUISetting>());
    MakeButton(kCloseButtonName, root, {0.0f, 1790.0f}, {460.0f, 110.0f}, "Close")
        .OnClick()
        .AddListener([setting] {
            if (BaseUISetting* screen = setting.Get()) {
                screen->RemoveSelfScene();
            }
        });

    root.SetActive(true);
    // The controller has put the licence in at its wake. Measuring wrapped text renders all of it,
    // far too costly for every layout pass, and the canvas keeps its width on every window, so
    // the scrolled content is sized once here.
    engine::RectTransform& content = *licenseText.GetSceneObject().Parent()->GetRectTransform();
    // The label's parent is the scrolled content, and both margins are added to the text's height:
    // 3000 units of text give 3048, of which the view shows 780 at a time.
    content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      licenseText.PreferredHeight() + 2.0f * kLicenseMargin);
}

} // namespace KestrelFramework::Fw
