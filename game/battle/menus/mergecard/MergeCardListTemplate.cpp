/*
 * Assembles the merge card list's scene objects from shared HUD builders and wires them together.
 * The constants of the header are packed into settings, the builders return the parts they made,
 * and Build passes those parts as pointers to the view and then to the window's scope. The scope
 * comes to life on its own and makes the logic that drives the view, so nothing here starts the
 * list.
 */
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/cardsort/SortButtonTemplate.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/mergecard/MergeCardListLifetimeScope.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = MergeCardListTemplate;

// The scroll view: its backdrop takes the drags that begin between cells, it clips what it holds
// (a lifted cell too), and its content grows with its cells from the top.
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

// Filled by position, so the values must keep the order of the settings' fields. Neighbours such
// as the header's position and size share a type, and swapping them would still compile.
constexpr HudBuilder::CardWindowSettings WindowSettings{
    Template::ListName,       Template::BackdropName,      Template::BackdropAlpha,  Template::WindowName,
    Template::WindowSize,     Template::PanelName,         HudArt::MergeListWindow,  Template::HeaderName,
    Template::HeaderPosition, Template::HeaderSize,        Template::HeaderTextName, Template::HeaderFontSize,
    Template::TextColor,      Template::HeaderOutlineColor};

constexpr HudBuilder::LabelledButtonSettings OkButtonSettings{
    Template::OkButtonName, Template::OkButtonPosition, Template::OkButtonSize, HudArt::PickupOkButton,
    Template::LabelName,    Template::ButtonFontSize,   Template::TextColor,    Template::OkOutlineColor};

} // namespace

MergeCardListView& MergeCardListTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    const HudBuilder::CardWindow frame = HudBuilder::CardWindowFrame(parent, WindowSettings);
    engine::SceneObject& list = *frame.Root;
    engine::SceneObject& window = *frame.Window;
    engine::ui::Text& headerText = *frame.HeaderText;
    // Four columns take 4 x 200 + 3 x 12 = 836 units, or 876 with a padding of 20 on both sides,
    // within the viewport's 900. Three rows need 880 and fit its height of 1060; a fourth makes
    // 1180, so a thirteenth cell is what makes the list scroll. Changing the cell size, spacing or
    // column count means redoing this sum.
    const HudBuilder::ScrollGrid grid = HudBuilder::ScrollingGrid(list, GridSettings);
    engine::RectTransform* viewport = grid.Viewport;
    engine::RectTransform& cardRoot = *grid.Content;

    ButtonView& okView = HudBuilder::LabelledButton(list, OkButtonSettings);
    engine::ui::Text& label = *okView.ButtonText();

    SortButtonView& sortButton = SortButtonTemplate::Build(list, SortButtonPosition);

    auto& view = list.AddComponent<MergeCardListView>();
    view.SetFields(&okView, &cardRoot, &window, {&headerText, &label}, viewport);
    // Comes last because it needs both finished views: the scope's Configure throws when either is
    // missing, so they must be set before the scope builds.
    scopeObject.AddComponent<MergeCardListLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
