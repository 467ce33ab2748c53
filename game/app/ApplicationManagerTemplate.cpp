/*
 * Builds the application root's object tree in code and wires it by hand. Register hands Build to
 * the catalogue; Build makes the canvas and the manager first, then passes each finished part to
 * the manager through its setters. Siblings draw in creation order, so the sequence of FullScreen
 * calls under the root decides what covers what. The manager holds the parts by weak handles,
 * which leaves their ownership with the tree.
 */
#include "game/app/ApplicationManagerTemplate.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/LoadingScreenView.h"
#include "game/time/FadeController.h"

namespace Orrin::Game {

namespace {

using Quillon::Battle::LoadingScreenView;

// Anchors on the parent's opposite corners with zero offsets make the edges coincide, so the
// rectangle follows the parent at any size.
void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

engine::SceneObject& FullScreen(std::string_view name, engine::SceneObject& parent) {
    auto& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    Stretch(*object.GetRectTransform());
    return object;
}

// Leaves the text empty and the rectangle unplaced; the caller sets both.
engine::ui::Text& Label(std::string_view name, engine::SceneObject& parent, const engine::Color& color,
                        int fontSize, engine::ui::TextAnchor alignment) {
    auto& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

engine::SceneObject& ApplicationManagerTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot("ApplicationManager");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetSortingOrder(ApplicationManager::CanvasSortingOrder);
    canvas.SetScaleMode(engine::ui::CanvasScaleMode::ScaleWithScreenSize);
    // The sizes and positions below are in units of this 1080 by 1920 layout, which the canvas
    // scales to the screen.
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    auto& manager = root.AddComponent<ApplicationManager>();

    // Opaque from the start: the screen stays covered until the first scene fades it out. It
    // takes the pointer while it covers anything.
    auto& overlay = FullScreen(FadeOverlayName, root);
    auto& overlayImage = overlay.AddComponent<engine::ui::Image>();
    overlayImage.SetColor(FadeColor);
    overlayImage.SetRaycastTarget(true);
    auto& fade = overlay.AddComponent<FadeController>();
    fade.SetImage(&overlayImage);
    manager.SetFadeController(&fade);

    // Above the overlay, so that it shows on the covered screen until the battle hides it.
    auto& loading = FullScreen(LoadingScreenName, root);
    loading.AddComponent<engine::ui::Image>().SetColor(LoadingBackdropColor);
    // The backdrop sits on the parent, so narrowing this container moves the labels inwards and
    // still leaves the whole screen covered.
    auto& safeArea = FullScreen(SafeAreaName, loading);
    manager.SetSafeAreaInCanvas(safeArea.GetRectTransform());

    auto& loadingText =
        Label(LoadingTextName, safeArea, LoadingTextColor, 80, engine::ui::TextAnchor::MiddleCenter);
    loadingText.SetText("Loading...");
    auto& loadingRect = *loadingText.GetSceneObject().GetRectTransform();
    loadingRect.SetAnchorMin({0.0f, 0.5f});
    loadingRect.SetAnchorMax({1.0f, 0.5f});
    // The width is relative to the anchors' span and the height is absolute: in a parent 1080 wide
    // the label measures 1080 by 160.
    loadingRect.SetSizeDelta({0.0f, 160.0f});
    loadingRect.SetAnchoredPosition({0.0f, 0.0f});

    // The version sits in the bottom-right corner; the view writes it when it starts.
    auto& versionText =
        Label(VersionTextName, safeArea, VersionTextColor, 48, engine::ui::TextAnchor::LowerRight);
    auto& versionRect = *versionText.GetSceneObject().GetRectTransform();
    versionRect.SetAnchorMin({1.0f, 0.0f});
    versionRect.SetAnchorMax({1.0f, 0.0f});
    // Pivot and anchors share the corner, so the offset is a plain margin: in a parent 1080 wide
    // the box spans 440 to 1040 across and 40 to 130 up.
    versionRect.SetPivot({1.0f, 0.0f});
    versionRect.SetSizeDelta({600.0f, 90.0f});
    versionRect.SetAnchoredPosition({-40.0f, 40.0f});

    auto& view = loading.AddComponent<LoadingScreenView>();
    view.SetTexts({&loadingText, &versionText});
    manager.SetLoadingScreenView(&view);

    // Invisible; it only catches the pointer while the flow must not be touched.
    auto& mask = FullScreen(ProcessingMaskName, root);
    auto& maskImage = mask.AddComponent<engine::ui::Image>();
    // The image stays although it shows nothing, because it is what the pointer hits;
    // SetProcessingMask switches the whole object.
    maskImage.SetColor(engine::Color::Clear());
    maskImage.SetRaycastTarget(true);
    manager.SetProcessingMaskObject(&mask);
    return root;
}

void ApplicationManagerTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), std::string(Guid), &Build);
}

} // namespace Orrin::Game
