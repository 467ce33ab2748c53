/*
 * Assembles the window's object tree from the header's constants through HudBuilder, then hangs
 * the two components that run it. The objects come first and the components last, because the view
 * and the scope are handed pointers to parts that must already exist. No part is looked up by name
 * here; the builder's return values are passed straight on.
 */
#include "game/battle/menus/carryover/CarryOverTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/cardsort/SortButtonTemplate.h"
#include "game/battle/menus/carryover/CarryOverLifetimeScope.h"
#include "game/battle/menus/carryover/CarryOverView.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = CarryOverTemplate;

// The scroll view: its backdrop takes the drags that begin between cells, it clips its cells, and
// its content grows with them from the top.
constexpr HudBuilder::ScrollGridSettings GridSettings{Template::ViewportName,
                                                      Template::ViewportPosition,
                                                      Template::ViewportSize,
                                                      {},
                                                      0.0f,
                                                      Template::ContentName,
                                                      Template::CellSize,
                                                      Template::CellSpacing,
                                                      Template::ColumnCount,
                                                      Template::GridPadding};

// Values are matched by position, and neighbours such as HeaderPosition and HeaderSize share a
// type, so a swapped pair would still compile.
constexpr HudBuilder::CardWindowSettings WindowSettings{
    Template::RootName,       Template::BackdropName,      Template::BackdropAlpha,  Template::WindowName,
    Template::WindowSize,     Template::PanelName,         HudArt::CarryOverWindow,  Template::HeaderName,
    Template::HeaderPosition, Template::HeaderSize,        Template::HeaderTextName, Template::HeaderFontSize,
    Template::TextColor,      Template::HeaderOutlineColor};

constexpr HudBuilder::LabelledButtonSettings RestartButtonSettings{
    Template::RestartButtonName, Template::RestartButtonPosition,
    Template::RestartButtonSize, HudArt::CarryOverRestartButton,
    Template::LabelName,         Template::ButtonFontSize,
    Template::TextColor,         Template::RestartOutlineColor,
    Template::RestartMaskName,   Template::DisableMaskAlpha};

} // namespace

CarryOverView& CarryOverTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    // All three pointers of the frame are dereferenced unchecked below, so CardWindowFrame has to
    // fill each of them.
    const HudBuilder::CardWindow frame = HudBuilder::CardWindowFrame(parent, WindowSettings);
    engine::SceneObject& root = *frame.Root;
    engine::SceneObject& window = *frame.Window;
    engine::ui::Text& headerText = *frame.HeaderText;
    engine::SceneObject& keepCount =
        HudBuilder::Place(KeepCountName, window, KeepCountPosition, KeepCountSize);
    HudBuilder::Picture(keepCount, HudArt::CarryOverCountPlate, true);
    // The text box is 360 wide on the 400-wide plate, so 40 units of the plate's width stay
    // outside it.
    auto& keepCountText = HudBuilder::Label(KeepCountTextName, keepCount, {0.0f, 2.0f},
                                            {KeepCountSize.x - 40.0f, KeepCountSize.y}, KeepCountFontSize,
                                            TextColor, KeepCountOutlineColor);
    // Four cells of 200 with three gaps of 12 take 836 of the viewport's 900 units, leaving 64 for
    // a padding of 20 at either side; a fifth column would need 1048.
    engine::RectTransform& cardRoot = *HudBuilder::ScrollingGrid(root, GridSettings).Content;

    // Its mask takes the taps while the count is not the required one.
    ButtonView& restartView = HudBuilder::LabelledButton(root, RestartButtonSettings);
    engine::ui::Text& label = *restartView.ButtonText();

    SortButtonView& sortButton = SortButtonTemplate::Build(root, SortButtonPosition);

    // The view sits on the root because it shows and hides its own object, and backdrop, grid and
    // buttons have to go with it.
    auto& view = root.AddComponent<CarryOverView>();
    // The texts must follow CarryOverTextSlot's order (HeaderTitle, Button, KeepCount); all are
    // plain Text pointers, so the compiler would accept another order and the count would land in
    // the wrong label.
    view.SetFields(&restartView, &cardRoot, {&headerText, &label, &keepCountText});
    scopeObject.AddComponent<CarryOverLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
