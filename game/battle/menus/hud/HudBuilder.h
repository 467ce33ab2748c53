#pragma once
// What the battle's UI templates build with: rectangles placed in their parent, pictures
// that let the pointer through, bold labels, buttons and the dark sheets behind windows. Static
// functions only; what they make belongs to the parent or object they are given, and a returned
// reference lives as long as that object.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
class TemplateContext;
} // namespace engine

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class HudBuilder {
public:
    // Place: a rectangle of `size` centred `position` from its parent's centre. Stretched: a
    // rectangle filling its parent but for `inset` on every side. Stretch: makes an object that
    // exists fill its parent, pivot centred.
    static engine::SceneObject& Place(std::string_view name, engine::SceneObject& parent,
                                      engine::Vector2 position, engine::Vector2 size);
    static engine::SceneObject& Stretched(std::string_view name, engine::SceneObject& parent,
                                          float inset = 0.0f);
    static engine::RectTransform& Stretch(engine::SceneObject& object);

    // An image on `object` that is no raycast target: of a sprite (null leaves it empty), or of a
    // HUD sprite by address, loaded at once (HudArt::Load), sliced or simple.
    static engine::ui::Image& Picture(engine::SceneObject& object,
                                      std::shared_ptr<const engine::Sprite> sprite,
                                      engine::ui::ImageType type = engine::ui::ImageType::Simple);
    static engine::ui::Image& Picture(engine::SceneObject& object, std::string_view address, bool sliced);
    // A sheet of black at `alpha`, shaped by a HUD sprite, that takes the taps over what lies beneath.
    static engine::ui::Image& Blocker(engine::SceneObject& object, std::string_view address, bool sliced,
                                      float alpha);
    // The art of a template's instance: null for the prototype, which never shows; for an instance
    // the load the template holds, null (logged by the catalogue) when it cannot load.
    static std::shared_ptr<const engine::Sprite> InstanceSprite(const engine::TemplateContext& context,
                                                                std::string_view address);

    // AddText: a text on `object` that lets the pointer through, without an outline. Label: a
    // rectangle placed as Place does, holding a bold centred text with an outline 3 wide.
    static engine::ui::Text& AddText(engine::SceneObject& object, int fontSize, const engine::Color& color,
                                     engine::ui::TextAnchor alignment, bool bold = true);
    static engine::ui::Text& Label(std::string_view name, engine::SceneObject& parent,
                                   engine::Vector2 position, engine::Vector2 size, int fontSize,
                                   const engine::Color& color, const engine::Color& outline);

    // A button whose face takes the pointer and tints when pressed: on the face's object, or on a
    // rectangle placed as Place does, faced with a HUD sprite.
    static engine::ui::Button& AddButton(engine::ui::Image& face);
    static engine::ui::Button& FaceButton(std::string_view name, engine::SceneObject& parent,
                                          engine::Vector2 position, engine::Vector2 size,
                                          std::string_view face, bool sliced);

    // The card windows' scrolling grid: a rectangle placed as Place does, faced with the grid
    // backdrop, that takes the drags beginning between cells and scrolls vertically, clamped; the
    // viewport clips (the backdrop itself, or a child filling it but for `ViewportInset` when
    // `ViewportName` is given); the content, held at the viewport's top, lays its cells out in
    // `ColumnCount` columns and grows with them.
    struct ScrollGridSettings {
        std::string_view Name;
        engine::Vector2 Position;
        engine::Vector2 Size;
        std::string_view ViewportName; // empty: the backdrop is the viewport
        float ViewportInset = 0.0f;
        std::string_view ContentName;
        engine::Vector2 CellSize;
        engine::Vector2 CellSpacing;
        int ColumnCount = 1;
        float Padding = 0.0f;
    };
    struct ScrollGrid {
        engine::SceneObject* Backdrop = nullptr;
        engine::RectTransform* Viewport = nullptr;
        engine::RectTransform* Content = nullptr;
    };
    static ScrollGrid ScrollingGrid(engine::SceneObject& parent, const ScrollGridSettings& settings);

    // The card windows' frame: a root filling `parent`, on it a sheet of black at `BackdropAlpha`
    // that takes the taps over the battle and the window centred, faced with its panel art (sliced),
    // with the header plate and its label (a bold outlined text 200 narrower than the plate, 8 up).
    struct CardWindowSettings {
        std::string_view RootName;
        std::string_view BackdropName;
        float BackdropAlpha = 0.0f;
        std::string_view WindowName;
        engine::Vector2 WindowSize;
        std::string_view PanelName;
        std::string_view PanelArt;
        std::string_view HeaderName;
        engine::Vector2 HeaderPosition;
        engine::Vector2 HeaderSize;
        std::string_view HeaderTextName;
        int HeaderFontSize = 0;
        engine::Color TextColor;
        engine::Color HeaderOutlineColor;
    };
    struct CardWindow {
        engine::SceneObject* Root = nullptr;
        engine::SceneObject* Window = nullptr;
        engine::ui::Text* HeaderText = nullptr;
    };
    static CardWindow CardWindowFrame(engine::SceneObject& parent, const CardWindowSettings& settings);

    // A face button (sliced) with its label (the face but for 30 across and 24 up and down, 6 up)
    // and its ButtonView. With a `MaskName`, a sheet of black at `MaskAlpha` in the button's place,
    // its sibling drawn over it, is the view's disable mask that takes the taps.
    struct LabelledButtonSettings {
        std::string_view Name;
        engine::Vector2 Position;
        engine::Vector2 Size;
        std::string_view Face;
        std::string_view LabelName;
        int FontSize = 0;
        engine::Color TextColor;
        engine::Color OutlineColor;
        std::string_view MaskName; // empty: no disable mask
        float MaskAlpha = 0.0f;
    };
    static ButtonView& LabelledButton(engine::SceneObject& parent, const LabelledButtonSettings& settings);
};

} // namespace Orrin::Game::Quillon::Battle
