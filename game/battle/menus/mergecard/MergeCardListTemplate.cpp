#include "game/battle/menus/mergecard/MergeCardListTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

} // namespace

MergeCardListView& MergeCardListTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    engine::SceneObject& list = HudBuilder::Stretched(ListName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, list), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, list, {0.0f, 0.0f}, WindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::MergeListWindow, true);
    engine::SceneObject& header = HudBuilder::Place(HeaderName, window, HeaderPosition, HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    auto& headerText = HudBuilder::Label(HeaderTextName, header, {0.0f, 8.0f}, {HeaderSize.x - 200.0f, 96.0f},
                                         HeaderFontSize, TextColor, HeaderOutlineColor);
    const HudBuilder::ScrollGrid grid = HudBuilder::ScrollingGrid(list, GridSettings);
    engine::RectTransform* viewport = grid.Viewport;
    engine::RectTransform& cardRoot = *grid.Content;

    auto& ok = HudBuilder::FaceButton(OkButtonName, list, OkButtonPosition, OkButtonSize,
                                      HudArt::PickupOkButton, true);
    auto& label = HudBuilder::Label(LabelName, ok.GetSceneObject(), {0.0f, 6.0f},
                                    {OkButtonSize.x - 30.0f, OkButtonSize.y - 24.0f}, ButtonFontSize,
                                    TextColor, OkOutlineColor);
    auto& okView = ok.GetSceneObject().AddComponent<ButtonView>();
    okView.SetFields(&ok, &label, nullptr);

    SortButtonView& sortButton = SortButtonTemplate::Build(list, SortButtonPosition);

    auto& view = list.AddComponent<MergeCardListView>();
    view.SetFields(&okView, &cardRoot, &window, {&headerText, &label}, viewport);
    scopeObject.AddComponent<MergeCardListLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
