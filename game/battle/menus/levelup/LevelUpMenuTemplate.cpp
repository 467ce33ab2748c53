#include "game/battle/menus/levelup/LevelUpMenuTemplate.h"

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = LevelUpMenuTemplate;

engine::SceneObject& Place(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::SceneObject& Stretched(std::string_view name, engine::SceneObject& parent) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return object;
}

engine::ui::Image& Picture(engine::SceneObject& object, std::string_view address, bool sliced) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(HudArt::Load(address));
    image.SetType(sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
    image.SetRaycastTarget(false);
    return image;
}

// A black sheet that takes the taps over what lies beneath.
engine::ui::Image& Blocker(engine::SceneObject& object, float alpha) {
    auto& image = Picture(object, HudArt::Backdrop, false);
    image.SetColor({0.0f, 0.0f, 0.0f, alpha});
    image.SetRaycastTarget(true);
    return image;
}

engine::ui::Text& Label(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                        engine::Vector2 size, int fontSize, const engine::Color& color,
                        const engine::Color& outline) {
    auto& text = Place(name, parent, position, size).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(color);
    text.SetOutlineColor(outline);
    text.SetOutlineWidth(3);
    text.SetRaycastTarget(false);
    return text;
}

// A window button: its face takes the pointer and tints when pressed, its caption centred on it;
// it clicks with the button sound through its ButtonView unless `withSound` is false (the owning
// view plays its own).
engine::ui::Button& WindowButton(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                                 engine::Vector2 size, std::string_view face, const engine::Color& outline,
                                 std::string_view caption, engine::ui::Text** label, bool withSound) {
    engine::SceneObject& object = Place(name, parent, position, size);
    auto& image = Picture(object, face, true);
    image.SetRaycastTarget(true);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    auto& text = Label(Template::LabelName, object, {0.0f, 6.0f}, {size.x - 30.0f, size.y - 24.0f},
                       Template::ButtonFontSize, Template::TextColor, outline);
    text.SetText(std::string(caption));
    if (label != nullptr) {
        *label = &text;
    }
    if (withSound) {
        object.AddComponent<ButtonView>().SetFields(&button, &text, nullptr);
    }
    return button;
}

engine::ui::Text& Header(engine::SceneObject& window, engine::Vector2 position) {
    engine::SceneObject& header = Place(Template::HeaderName, window, position, Template::HeaderSize);
    Picture(header, HudArt::WindowHeader, true);
    return Label(Template::HeaderTextName, header, {0.0f, 8.0f}, {Template::HeaderSize.x - 200.0f, 96.0f},
                 Template::HeaderFontSize, Template::TextColor, Template::HeaderOutlineColor);
}

} // namespace

LevelUpMenuView& LevelUpMenuTemplate::BuildMenu(engine::SceneObject& parent) {
    engine::SceneObject& menu = Stretched(MenuName, parent);
    Blocker(Stretched(BackdropName, menu), BackdropAlpha);

    engine::SceneObject& window = Place(WindowName, menu, {0.0f, 0.0f}, MenuWindowSize);
    Picture(Stretched(PanelName, window), HudArt::Window, true);
    engine::ui::Text& header = Header(window, MenuHeaderPosition);
    engine::ui::Text* startLabel = nullptr;
    // Every button of the battle canvas clicks with the button sound; the menu view plays none.
    engine::ui::Button& start = WindowButton(StartButtonName, window, StartButtonPosition, StartButtonSize,
                                             HudArt::StartButton, StartOutlineColor, "", &startLabel, true);

    // The rows sit over the window, top to bottom; the root is also the part hidden for a first run.
    engine::SceneObject& itemRoot = Place(ItemRootName, menu, ItemRootPosition, ItemRootSize);
    auto& layout = itemRoot.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(ItemSpacing);
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    auto& view = menu.AddComponent<LevelUpMenuView>();
    view.SetFields(&start, itemRoot.GetRectTransform(), &window, &itemRoot, {&header, startLabel});
    return view;
}

LevelUpMenuBuyView& LevelUpMenuTemplate::BuildBuyDialog(engine::SceneObject& parent) {
    engine::SceneObject& dialog = Stretched(BuyName, parent);
    Blocker(Stretched(BackdropName, dialog), BackdropAlpha);

    engine::SceneObject& window = Place(WindowName, dialog, BuyWindowPosition, BuyWindowSize);
    Picture(Stretched(PanelName, window), HudArt::Window, true);
    engine::ui::Text& title = Header(window, BuyHeaderPosition);
    engine::SceneObject& frame = Place(IconFrameName, window, BuyIconPosition, BuyIconFrameSize);
    Picture(frame, HudArt::IconFrame, false);
    auto& icon = Picture(Place(IconName, frame, {0.0f, 0.0f}, BuyIconSize), HudArt::HpIcon, false);
    icon.SetPreserveAspect(true);
    auto& explanation = Label(ExplanationName, window, ExplanationPosition, ExplanationSize,
                              ExplanationFontSize, TextColor, TextOutlineColor);
    explanation.SetWordWrap(true);
    auto& before =
        Label(BeforeName, window, BeforePosition, StatusSize, StatusFontSize, TextColor, TextOutlineColor);
    Picture(Place(ArrowName, window, {0.0f, BeforePosition.y}, ArrowSize), HudArt::SpeedIcon, false);
    auto& after =
        Label(AfterName, window, AfterPosition, StatusSize, StatusFontSize, AfterColor, TextOutlineColor);
    Picture(Place(CoinName, window, CoinPosition, CoinSize), CoinArt, false);
    auto& price =
        Label(PriceName, window, PricePosition, PriceSize, StatusFontSize, PriceColor, TextOutlineColor);
    price.SetAlignment(engine::ui::TextAnchor::MiddleLeft);

    // The dialog's view plays the close and buy sounds itself.
    engine::ui::Button& close =
        WindowButton(CloseButtonName, dialog, CloseButtonPosition, DialogButtonSize, HudArt::CloseButton,
                     CloseOutlineColor, CloseLabel, nullptr, false);
    engine::ui::Button& buy = WindowButton(BuyButtonName, dialog, BuyButtonPosition, DialogButtonSize,
                                           HudArt::LevelUpButton, BuyOutlineColor, BuyLabel, nullptr, false);
    // Above the buy button as its sibling, so that it takes the button's taps while it shows.
    auto& mask =
        Picture(Place(DisableMaskName, dialog, BuyButtonPosition, DialogButtonSize), HudArt::Mask, true);
    mask.SetColor({0.0f, 0.0f, 0.0f, DisableMaskAlpha});
    mask.SetRaycastTarget(true);
    mask.SetEnabled(false);

    auto& view = dialog.AddComponent<LevelUpMenuBuyView>();
    view.SetFields(&icon, {&title, &explanation, &before, &after, &price}, &close, &buy, &mask);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
