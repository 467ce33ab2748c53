/*
 * Builds HUD parts in layers: Place and Stretched make rectangles, Picture and AddText put
 * graphics on them, and the larger builders combine these into labels, buttons, scrolling grids
 * and window frames. Graphics start out ignoring the pointer, and a builder whose part must take
 * it turns the raycast flag back on. Siblings draw in creation order, so the order of calls
 * decides what covers what.
 */
#include "game/battle/menus/hud/HudBuilder.h"

#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"

namespace Orrin::Game::Quillon::Battle {

// Sets no anchors or pivot, so the centring rests on those CreateUI gives a new object.
engine::SceneObject& HudBuilder::Place(std::string_view name, engine::SceneObject& parent,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::SceneObject& HudBuilder::Stretched(std::string_view name, engine::SceneObject& parent, float inset) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({inset, inset});
    // Offsets run from the anchored corners, so the upper right one is negative to go inward:
    // inset 3 in a 220 by 24 parent leaves 214 by 18.
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

engine::RectTransform& HudBuilder::Stretch(engine::SceneObject& object) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero means an exact fit.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::ui::Image& HudBuilder::Picture(engine::SceneObject& object,
                                       std::shared_ptr<const engine::Sprite> sprite,
                                       engine::ui::ImageType type) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(type);
    // Decoration must not catch taps meant for a button or sheet below it; Blocker and AddButton
    // switch this on again.
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Image& HudBuilder::Picture(engine::SceneObject& object, std::string_view address, bool sliced) {
    return Picture(object, HudArt::Load(address),
                   sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
}

engine::ui::Image& HudBuilder::Blocker(engine::SceneObject& object, std::string_view address, bool sliced,
                                       float alpha) {
    auto& image = Picture(object, address, sliced);
    // Black multiplies away the sprite's own colours, so only its alpha shapes the sheet.
    image.SetColor({0.0f, 0.0f, 0.0f, alpha});
    image.SetRaycastTarget(true);
    return image;
}

std::shared_ptr<const engine::Sprite> HudBuilder::InstanceSprite(const engine::TemplateContext& context,
                                                                 std::string_view address) {
    // Returns before LoadAsset, so building the prototype requests no art.
    if (context.IsPrototype()) {
        return nullptr;
    }
    return context.LoadAsset<engine::Sprite>(address);
}

engine::ui::Text& HudBuilder::AddText(engine::SceneObject& object, int fontSize, const engine::Color& color,
                                      engine::ui::TextAnchor alignment, bool bold) {
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(bold);
    text.SetAlignment(alignment);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

engine::ui::Text& HudBuilder::Label(std::string_view name, engine::SceneObject& parent,
                                    engine::Vector2 position, engine::Vector2 size, int fontSize,
                                    const engine::Color& color, const engine::Color& outline) {
    // Bold comes from AddText's default argument.
    auto& text =
        AddText(Place(name, parent, position, size), fontSize, color, engine::ui::TextAnchor::MiddleCenter);
    text.SetOutlineColor(outline);
    text.SetOutlineWidth(3);
    return text;
}

engine::ui::Button& HudBuilder::AddButton(engine::ui::Image& face) {
    // Picture leaves the face deaf to the pointer, and without this the button would get no
    // clicks.
    face.SetRaycastTarget(true);
    auto& button = face.GetSceneObject().AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

engine::ui::Button& HudBuilder::FaceButton(std::string_view name, engine::SceneObject& parent,
                                           engine::Vector2 position, engine::Vector2 size,
                                           std::string_view face, bool sliced) {
    return AddButton(Picture(Place(name, parent, position, size), face, sliced));
}

HudBuilder::ScrollGrid HudBuilder::ScrollingGrid(engine::SceneObject& parent,
                                                 const ScrollGridSettings& settings) {
    engine::SceneObject& backdrop = Place(settings.Name, parent, settings.Position, settings.Size);
    // The backdrop has to be a raycast target, or a drag starting in a gap between cells would not
    // reach the ScrollRect placed on this object below.
    Picture(backdrop, HudArt::ReadCardGrid, true).SetRaycastTarget(true);
    // Without a viewport name the inset is not used, and the mask below goes on the backdrop
    // itself.
    engine::SceneObject& viewport = settings.ViewportName.empty()
                                        ? backdrop
                                        : Stretched(settings.ViewportName, backdrop, settings.ViewportInset);
    viewport.AddComponent<engine::ui::RectMask2D>();

    engine::SceneObject& content =
        engine::SceneObject::CreateUI(std::string(settings.ContentName), &viewport);
    engine::RectTransform& contentRect = *content.GetRectTransform();
    // Anchored along the viewport's top edge with the pivot on it, the content takes the
    // viewport's width and grows downward, so the first row stays at the top as cells are added.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& layout = content.AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize(settings.CellSize);
    layout.SetSpacing(settings.CellSpacing);
    layout.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(settings.ColumnCount);
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    layout.SetPadding({settings.Padding, settings.Padding, settings.Padding, settings.Padding});
    // The fitter takes the height from the grid's preferred size, which gives the ScrollRect its
    // range. With 3 columns, 7 cells make 3 rows. The width is left to the anchors.
    auto& fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);

    auto& scroll = backdrop.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(viewport.GetRectTransform());
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ui::ScrollMovementType::Clamped);
    // The pointers refer to objects owned by the parent's tree and must not be used after it is
    // destroyed.
    return {&backdrop, viewport.GetRectTransform(), &contentRect};
}

HudBuilder::CardWindow HudBuilder::CardWindowFrame(engine::SceneObject& parent,
                                                   const CardWindowSettings& settings) {
    engine::SceneObject& root = Stretched(settings.RootName, parent);
    // The sheet is made before the window, so it lies behind the window while covering what the
    // root is drawn over.
    Blocker(Stretched(settings.BackdropName, root), HudArt::Backdrop, false, settings.BackdropAlpha);

    engine::SceneObject& window = Place(settings.WindowName, root, {0.0f, 0.0f}, settings.WindowSize);
    Picture(Stretched(settings.PanelName, window), settings.PanelArt, true);
    engine::SceneObject& header =
        Place(settings.HeaderName, window, settings.HeaderPosition, settings.HeaderSize);
    Picture(header, HudArt::WindowHeader, true);
    // A plate 600 wide gets a label 400 wide; the label's height is 96 whatever the plate's
    // height.
    auto& headerText =
        Label(settings.HeaderTextName, header, {0.0f, 8.0f}, {settings.HeaderSize.x - 200.0f, 96.0f},
              settings.HeaderFontSize, settings.TextColor, settings.HeaderOutlineColor);
    return {&root, &window, &headerText};
}

ButtonView& HudBuilder::LabelledButton(engine::SceneObject& parent, const LabelledButtonSettings& settings) {
    auto& button = FaceButton(settings.Name, parent, settings.Position, settings.Size, settings.Face, true);
    // The label is a child of the face and moves with it. A 200 by 80 button gets a 170 by 56
    // label.
    auto& label = Label(settings.LabelName, button.GetSceneObject(), {0.0f, 6.0f},
                        {settings.Size.x - 30.0f, settings.Size.y - 24.0f}, settings.FontSize,
                        settings.TextColor, settings.OutlineColor);
    engine::ui::Image* mask = nullptr;
    if (!settings.MaskName.empty()) {
        // The mask is made after the button under the same parent, so it draws above it. As a
        // raycast target it takes the taps while enabled, which is how ButtonView::SetInteractable
        // stops clicks without touching the button.
        mask = &Blocker(Place(settings.MaskName, parent, settings.Position, settings.Size), HudArt::Mask,
                        true, settings.MaskAlpha);
    }
    auto& view = button.GetSceneObject().AddComponent<ButtonView>();
    // A null mask is accepted: SetInteractable then has no effect on this button.
    view.SetFields(&button, &label, mask);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
