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
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = LevelUpMenuTemplate;

// A window button: its face takes the pointer and tints when pressed, its caption centred on it;
// it clicks with the button sound through its ButtonView unless `withSound` is false (the owning
// view plays its own).
engine::ui::Button& WindowButton(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                                 engine::Vector2 size, std::string_view face, const engine::Color& outline,
                                 std::string_view caption, engine::ui::Text** label, bool withSound) {
    auto& button = HudBuilder::FaceButton(name, parent, position, size, face, true);
    engine::SceneObject& object = button.GetSceneObject();
    auto& text =
        HudBuilder::Label(Template::LabelName, object, {0.0f, 6.0f}, {size.x - 30.0f, size.y - 24.0f},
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

// Pinned to an edge of its parent (anchor y 1 for the top, 0 for the foot), `fromEdge` inside it.
void PinToEdge(engine::SceneObject& object, float anchorY, float fromEdge) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.5f, anchorY});
    rect.SetAnchorMax({0.5f, anchorY});
    rect.SetAnchoredPosition({0.0f, anchorY > 0.5f ? -fromEdge : fromEdge});
}

engine::ui::Text& Header(engine::SceneObject& window, engine::Vector2 position) {
    engine::SceneObject& header =
        HudBuilder::Place(Template::HeaderName, window, position, Template::HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    return HudBuilder::Label(Template::HeaderTextName, header, {0.0f, 8.0f},
                             {Template::HeaderSize.x - 200.0f, 96.0f}, Template::HeaderFontSize,
                             Template::TextColor, Template::HeaderOutlineColor);
}

} // namespace

LevelUpMenuView& LevelUpMenuTemplate::BuildMenu(engine::SceneObject& parent) {
    engine::SceneObject& menu = HudBuilder::Stretched(MenuName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, menu), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, menu, {0.0f, 0.0f}, MenuWindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::Window, true);
    engine::ui::Text& header = Header(window, MenuHeaderPosition);
    engine::ui::Text* startLabel = nullptr;
    // Every button of the battle canvas clicks with the button sound; the menu view plays none.
    engine::ui::Button& start = WindowButton(StartButtonName, window, StartButtonPosition, StartButtonSize,
                                             HudArt::StartButton, StartOutlineColor, "", &startLabel, true);
    // Both follow the window's edges when a first run shrinks it.
    PinToEdge(*header.GetSceneObject().Parent(), 1.0f, HeaderFromTop); // the ribbon
    PinToEdge(start.GetSceneObject(), 0.0f, StartButtonFromFoot);

    // The rows sit over the window, top to bottom; the root is also the part hidden for a first run.
    engine::SceneObject& itemRoot = HudBuilder::Place(ItemRootName, menu, ItemRootPosition, ItemRootSize);
    auto& layout = itemRoot.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(ItemSpacing);
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    auto& view = menu.AddComponent<LevelUpMenuView>();
    view.SetFields(&start, itemRoot.GetRectTransform(), &window, &itemRoot, {&header, startLabel});
    view.SetWindowSizes(MenuWindowSize, StartOnlyWindowSize);
    return view;
}

LevelUpMenuBuyView& LevelUpMenuTemplate::BuildBuyDialog(engine::SceneObject& parent) {
    engine::SceneObject& dialog = HudBuilder::Stretched(BuyName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, dialog), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, dialog, BuyWindowPosition, BuyWindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::Window, true);
    engine::ui::Text& title = Header(window, BuyHeaderPosition);
    engine::SceneObject& frame = HudBuilder::Place(IconFrameName, window, BuyIconPosition, BuyIconFrameSize);
    HudBuilder::Picture(frame, HudArt::IconFrame, false);
    auto& icon = HudBuilder::Picture(HudBuilder::Place(IconName, frame, {0.0f, 0.0f}, BuyIconSize),
                                     HudArt::HpIcon, false);
    icon.SetPreserveAspect(true);
    auto& explanation = HudBuilder::Label(ExplanationName, window, ExplanationPosition, ExplanationSize,
                                          ExplanationFontSize, TextColor, TextOutlineColor);
    explanation.SetWordWrap(true);
    auto& before = HudBuilder::Label(BeforeName, window, BeforePosition, StatusSize, StatusFontSize,
                                     TextColor, TextOutlineColor);
    HudBuilder::Picture(HudBuilder::Place(ArrowName, window, {0.0f, BeforePosition.y}, ArrowSize),
                        HudArt::SpeedIcon, false);
    auto& after = HudBuilder::Label(AfterName, window, AfterPosition, StatusSize, StatusFontSize, AfterColor,
                                    TextOutlineColor);
    HudBuilder::Picture(HudBuilder::Place(CoinName, window, CoinPosition, CoinSize), CoinArt, false);
    auto& price = HudBuilder::Label(PriceName, window, PricePosition, PriceSize, StatusFontSize, PriceColor,
                                    TextOutlineColor);
    price.SetAlignment(engine::ui::TextAnchor::MiddleLeft);

    // The dialog's view plays the close and buy sounds itself.
    engine::ui::Button& close =
        WindowButton(CloseButtonName, dialog, CloseButtonPosition, DialogButtonSize, HudArt::CloseButton,
                     CloseOutlineColor, CloseLabel, nullptr, false);
    engine::ui::Button& buy = WindowButton(BuyButtonName, dialog, BuyButtonPosition, DialogButtonSize,
                                           HudArt::LevelUpButton, BuyOutlineColor, BuyLabel, nullptr, false);
    // Above the buy button as its sibling, so that it takes the button's taps while it shows.
    auto& mask =
        HudBuilder::Blocker(HudBuilder::Place(DisableMaskName, dialog, BuyButtonPosition, DialogButtonSize),
                            HudArt::Mask, true, DisableMaskAlpha);
    mask.SetEnabled(false);

    auto& view = dialog.AddComponent<LevelUpMenuBuyView>();
    view.SetFields(&icon, {&title, &explanation, &before, &after, &price}, &close, &buy, &mask);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
