#include "game/battle/menus/readcard/ReadCardListTemplate.h"

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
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
engine::RectTransform& BuildGrid(engine::SceneObject& window) {
    engine::SceneObject& grid =
        HudBuilder::Place(Template::GridName, window, Template::GridPosition, Template::GridSize);
    HudBuilder::Picture(grid, HudArt::ReadCardGrid, true).SetRaycastTarget(true);
    engine::SceneObject& viewport = HudBuilder::Stretched(Template::ViewportName, grid, Template::GridInset);
    viewport.AddComponent<engine::ui::RectMask2D>();

    engine::SceneObject& content =
        engine::SceneObject::CreateUI(std::string(Template::ContentName), &viewport);
    engine::RectTransform& contentRect = *content.GetRectTransform();
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& layout = content.AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize(Template::CellSize);
    layout.SetSpacing(Template::CellSpacing);
    layout.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(Template::ColumnCount);
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    layout.SetPadding(
        {Template::GridPadding, Template::GridPadding, Template::GridPadding, Template::GridPadding});
    auto& fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);

    auto& scroll = grid.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(viewport.GetRectTransform());
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ui::ScrollMovementType::Clamped);
    return contentRect;
}

} // namespace

ReadCardListView& ReadCardListTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    engine::SceneObject& list = HudBuilder::Stretched(ListName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, list), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, list, {0.0f, 0.0f}, WindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::ReadCardWindow, true);
    engine::SceneObject& header = HudBuilder::Place(HeaderName, window, HeaderPosition, HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    auto& headerText = HudBuilder::Label(HeaderTextName, header, {0.0f, 8.0f}, {HeaderSize.x - 200.0f, 96.0f},
                                         HeaderFontSize, TextColor, HeaderOutlineColor);
    engine::RectTransform& cardRoot = BuildGrid(window);

    // The close button sits on the list itself, so it answers from the opening frame on.
    auto& close = HudBuilder::FaceButton(CloseButtonName, list, CloseButtonPosition, CloseButtonSize,
                                         HudArt::ReadCardCloseButton, true);
    auto& label = HudBuilder::Label(LabelName, close.GetSceneObject(), {0.0f, 6.0f},
                                    {CloseButtonSize.x - 30.0f, CloseButtonSize.y - 24.0f}, ButtonFontSize,
                                    TextColor, CloseOutlineColor);
    auto& closeView = close.GetSceneObject().AddComponent<ButtonView>();
    closeView.SetFields(&close, &label, nullptr);

    // Beside the header, at the window's top right, answering from the opening frame on like close.
    SortButtonView& sortButton = SortButtonTemplate::Build(list, SortButtonPosition);

    auto& view = list.AddComponent<ReadCardListView>();
    view.SetFields(&closeView, &cardRoot, &window, {&headerText, &label});
    scopeObject.AddComponent<ReadCardListLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
