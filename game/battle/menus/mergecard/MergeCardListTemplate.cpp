#include "game/battle/menus/mergecard/MergeCardListTemplate.h"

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
#include "game/battle/menus/mergecard/MergeCardListLifetimeScope.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = MergeCardListTemplate;

// The scroll view: its backdrop takes the drags that begin between cells, it clips what it holds
// (a lifted cell too), and its content grows with its cells from the top.
engine::RectTransform& BuildViewport(engine::SceneObject& list, engine::RectTransform*& viewportRect) {
    engine::SceneObject& viewport =
        HudBuilder::Place(Template::ViewportName, list, Template::ViewportPosition, Template::ViewportSize);
    HudBuilder::Picture(viewport, HudArt::ReadCardGrid, true).SetRaycastTarget(true);
    viewport.AddComponent<engine::ui::RectMask2D>();
    viewportRect = viewport.GetRectTransform();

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
    scroll.SetViewport(viewportRect);
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ui::ScrollMovementType::Clamped);
    return contentRect;
}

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
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform& cardRoot = BuildViewport(list, viewport);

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
