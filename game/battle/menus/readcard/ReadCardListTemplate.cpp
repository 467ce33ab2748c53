#include "game/battle/menus/readcard/ReadCardListTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/cardsort/SortButtonTemplate.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/readcard/ReadCardListLifetimeScope.h"
#include "game/battle/menus/readcard/ReadCardListView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = ReadCardListTemplate;

// The scrolling grid: the backdrop takes the drags, the viewport clips, the content grows with its
// cells from the top.
constexpr HudBuilder::ScrollGridSettings GridSettings{
    Template::GridName,    Template::GridPosition, Template::GridSize, Template::ViewportName,
    Template::GridInset,   Template::ContentName,  Template::CellSize, Template::CellSpacing,
    Template::ColumnCount, Template::GridPadding};

constexpr HudBuilder::CardWindowSettings WindowSettings{
    Template::ListName,       Template::BackdropName,      Template::BackdropAlpha,  Template::WindowName,
    Template::WindowSize,     Template::PanelName,         HudArt::ReadCardWindow,   Template::HeaderName,
    Template::HeaderPosition, Template::HeaderSize,        Template::HeaderTextName, Template::HeaderFontSize,
    Template::TextColor,      Template::HeaderOutlineColor};

constexpr HudBuilder::LabelledButtonSettings CloseButtonSettings{
    Template::CloseButtonName,   Template::CloseButtonPosition, Template::CloseButtonSize,
    HudArt::ReadCardCloseButton, Template::LabelName,           Template::ButtonFontSize,
    Template::TextColor,         Template::CloseOutlineColor};

} // namespace

ReadCardListView& ReadCardListTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    const HudBuilder::CardWindow frame = HudBuilder::CardWindowFrame(parent, WindowSettings);
    engine::SceneObject& list = *frame.Root;
    engine::SceneObject& window = *frame.Window;
    engine::ui::Text& headerText = *frame.HeaderText;
    engine::RectTransform& cardRoot = *HudBuilder::ScrollingGrid(window, GridSettings).Content;

    // The close button sits on the list itself, so it answers from the opening frame on.
    ButtonView& closeView = HudBuilder::LabelledButton(list, CloseButtonSettings);
    engine::ui::Text& label = *closeView.ButtonText();

    // Beside the header, at the window's top right, answering from the opening frame on like close.
    SortButtonView& sortButton = SortButtonTemplate::Build(list, SortButtonPosition);

    auto& view = list.AddComponent<ReadCardListView>();
    view.SetFields(&closeView, &cardRoot, &window, {&headerText, &label});
    scopeObject.AddComponent<ReadCardListLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
