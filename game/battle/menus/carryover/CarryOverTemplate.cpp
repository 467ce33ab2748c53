#include "game/battle/menus/carryover/CarryOverTemplate.h"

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
engine::RectTransform& BuildViewport(engine::SceneObject& root) {
    engine::SceneObject& viewport =
        HudBuilder::Place(Template::ViewportName, root, Template::ViewportPosition, Template::ViewportSize);
    HudBuilder::Picture(viewport, HudArt::ReadCardGrid, true).SetRaycastTarget(true);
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

    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(viewport.GetRectTransform());
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ui::ScrollMovementType::Clamped);
    return contentRect;
}

} // namespace

CarryOverView& CarryOverTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the window hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    engine::SceneObject& root = HudBuilder::Stretched(RootName, parent);
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, root), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, root, {0.0f, 0.0f}, WindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::CarryOverWindow, true);
    engine::SceneObject& header = HudBuilder::Place(HeaderName, window, HeaderPosition, HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    auto& headerText = HudBuilder::Label(HeaderTextName, header, {0.0f, 8.0f}, {HeaderSize.x - 200.0f, 96.0f},
                                         HeaderFontSize, TextColor, HeaderOutlineColor);
    engine::SceneObject& keepCount =
        HudBuilder::Place(KeepCountName, window, KeepCountPosition, KeepCountSize);
    HudBuilder::Picture(keepCount, HudArt::CarryOverCountPlate, true);
    auto& keepCountText = HudBuilder::Label(KeepCountTextName, keepCount, {0.0f, 2.0f},
                                            {KeepCountSize.x - 40.0f, KeepCountSize.y}, KeepCountFontSize,
                                            TextColor, KeepCountOutlineColor);
    engine::RectTransform& cardRoot = BuildViewport(root);

    auto& restart = HudBuilder::FaceButton(RestartButtonName, root, RestartButtonPosition, RestartButtonSize,
                                           HudArt::CarryOverRestartButton, true);
    auto& label = HudBuilder::Label(LabelName, restart.GetSceneObject(), {0.0f, 6.0f},
                                    {RestartButtonSize.x - 30.0f, RestartButtonSize.y - 24.0f},
                                    ButtonFontSize, TextColor, RestartOutlineColor);
    // Drawn over the button as its sibling: it takes the taps while the count is not the required one.
    auto& restartMask = HudBuilder::Blocker(
        HudBuilder::Place(RestartMaskName, root, RestartButtonPosition, RestartButtonSize), HudArt::Mask,
        true, DisableMaskAlpha);
    auto& restartView = restart.GetSceneObject().AddComponent<ButtonView>();
    restartView.SetFields(&restart, &label, &restartMask);

    SortButtonView& sortButton = SortButtonTemplate::Build(root, SortButtonPosition);

    auto& view = root.AddComponent<CarryOverView>();
    view.SetFields(&restartView, &cardRoot, {&headerText, &label, &keepCountText});
    scopeObject.AddComponent<CarryOverLifetimeScope>().SetFields(&view, &sortButton);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
