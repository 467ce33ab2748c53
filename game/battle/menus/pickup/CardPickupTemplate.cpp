/*
 * Assembles the popup's object tree from HudBuilder parts, back to front: backdrop, window, card
 * root, buttons and block mask, so a later sibling lies over an earlier one. Both buttons get a
 * ButtonView, but only OK's is given a label and a disable mask. The CardPickupView goes onto the
 * popup object last, once the parts it points to exist.
 */
#include "game/battle/menus/pickup/CardPickupTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/pickup/CardPickupView.h"

namespace Orrin::Game::Quillon::Battle {

CardPickupView& CardPickupTemplate::Build(engine::SceneObject& parent) {
    engine::SceneObject& popup = HudBuilder::Stretched(PopupName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, popup), HudArt::Backdrop, false, BackdropAlpha);

    // Only the panel and the header hang under the window object. The card root, the buttons and
    // the masks are the popup's own children, so the view can switch the window off for a frame
    // without touching them.
    engine::SceneObject& window = HudBuilder::Place(WindowName, popup, {0.0f, 0.0f}, WindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::PickupWindow, true);
    engine::SceneObject& header = HudBuilder::Place(HeaderName, window, HeaderPosition, HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    engine::ui::Text& headerText =
        HudBuilder::Label(HeaderTextName, header, {0.0f, 8.0f}, {HeaderSize.x - 200.0f, 96.0f},
                          HeaderFontSize, TextColor, HeaderOutlineColor);

    engine::SceneObject& cardRoot = HudBuilder::Place(CardRootName, popup, CardRootPosition, CardRootSize);
    auto& layout = cardRoot.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The spacing counts unscaled cells: a step is 200 + 110 = 310 units while a cell draws 300
    // wide, which leaves the gap of 10.
    layout.SetSpacing(CellSpacing);
    layout.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Without expansion the cells keep that step; the spare 900 - 3 x 200 - 2 x 110 = 80 units
    // stay outside the row.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    // The list button clicks with the button sound; the deck list opens over the popup.
    engine::ui::Button& list = HudBuilder::FaceButton(CardListButtonName, popup, CardListButtonPosition,
                                                      CardListButtonSize, HudArt::PickupListButton, true);
    engine::SceneObject& listObject = list.GetSceneObject();
    HudBuilder::Picture(HudBuilder::Place(IconName, listObject, {0.0f, 4.0f}, CardListIconSize),
                        HudArt::DeckIcon, false);
    listObject.AddComponent<ButtonView>().SetFields(&list, nullptr, nullptr);

    engine::ui::Button& ok = HudBuilder::FaceButton(OkButtonName, popup, OkButtonPosition, OkButtonSize,
                                                    HudArt::PickupOkButton, true);
    engine::SceneObject& okObject = ok.GetSceneObject();
    auto& okLabel =
        HudBuilder::Label(LabelName, okObject, {0.0f, 6.0f}, {OkButtonSize.x - 30.0f, OkButtonSize.y - 24.0f},
                          ButtonFontSize, TextColor, OkOutlineColor);
    // Above OK as its sibling, so that it takes OK's taps while it shows.
    auto& okMask = HudBuilder::Blocker(HudBuilder::Place(OkMaskName, popup, OkButtonPosition, OkButtonSize),
                                       HudArt::Mask, true, DisableMaskAlpha);
    auto& okView = okObject.AddComponent<ButtonView>();
    okView.SetFields(&ok, &okLabel, &okMask);

    engine::SceneObject& blockObject = HudBuilder::Stretched(BlockMaskName, popup);
    auto& blockMask = HudBuilder::Blocker(blockObject, HudArt::Backdrop, false, BlockMaskAlpha);
    // Must start inactive, or it would take the popup's taps; the view switches it on once a pick
    // is accepted.
    blockObject.SetActive(false);

    auto& view = popup.AddComponent<CardPickupView>();
    // The two texts must stand in CardPickupTextSlot order, HeaderTitle then Button, because the
    // view looks them up by slot number. The fields have to be set before the view's OnStart,
    // which subscribes the buttons a single time and passes over a part that is null.
    view.SetFields(&okView, &list, cardRoot.GetRectTransform(), &blockMask, &window, {&headerText, &okLabel});
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
