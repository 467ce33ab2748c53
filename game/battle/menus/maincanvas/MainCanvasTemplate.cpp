/*
 * Assembles the whole battle canvas in code. Both Build overloads obtain a canvas object and hand
 * it to Populate, which creates the scenery, lane, HUD and windows through the local helpers and
 * the other templates, then adds MainCanvas and gives it pointers to the pieces it works with.
 * Creation order is drawing order: a sibling made later covers the earlier ones, so moving a call
 * in Populate changes what hides what. Positions are in canvas units, and the scale on the root
 * turns them into world units.
 */
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/menus/carryover/CarryOverTemplate.h"
#include "game/battle/menus/gameover/GameOverTemplate.h"
#include "game/battle/menus/hud/BattleTitleView.h"
#include "game/battle/menus/hud/BeltConveyorView.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/hud/UIObjectScroll.h"
#include "game/battle/menus/levelup/LevelUpMenuTemplate.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/SettingsScreenOpener.h"
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/battle/menus/pickup/CardPickupTemplate.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListTemplate.h"
#include "game/battle/units/background/BattleBgTemplate.h"
#include "game/battle/units/moneybox/MoneyBoxTemplate.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = MainCanvasTemplate;

// The background's object name is declared in two classes; the build stops here if one is changed
// without the other.
static_assert(Template::BattleBgName == BattleBgTemplate::Name);

// A HUD button: its face takes the pointer and tints when pressed; an icon sits at its left.
engine::ui::Button& HudButton(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                              engine::Vector2 size, std::string_view face, std::string_view icon,
                              engine::Vector2 iconSize) {
    auto& button = HudBuilder::FaceButton(name, parent, position, size, face, true);
    engine::SceneObject& object = button.GetSceneObject();
    // Puts the icon's left edge 14 units inside the button's left edge, whatever the two widths
    // are. For the speed button, 180 wide with a 44-wide icon, that gives -90 + 14 + 22 = -54, so
    // the icon spans -76 to -32 and the label's box starts just right of it at -29.
    const float iconX = -size.x / 2.0f + 14.0f + iconSize.x / 2.0f;
    HudBuilder::Picture(HudBuilder::Place(Template::IconName, object, {iconX, 4.0f}, iconSize), icon, false);
    return button;
}

// Creates the empty object that marks one LocatorType and returns its rect. The enum value indexes
// both the name table and LocatorPositions, so the enum and those tables must keep the same order.
// Effect and DamageText leave early because they cover their whole parent, and their entries in
// LocatorPositions are not read here.
engine::RectTransform* Locator(LocatorType type, engine::SceneObject& parent) {
    const auto index = static_cast<std::size_t>(type);
    const std::string_view name = LocatorTypeNames[index];
    if (type == LocatorType::Effect || type == LocatorType::DamageText) {
        return HudBuilder::Stretched(name, parent).GetRectTransform();
    }
    // A range test rather than a list: it holds only while the card locators come first in the
    // enum, ending with CardGraveyard. A card locator added after that one would get the 100 x 100
    // point size instead of 200 x 280.
    const bool card = index <= static_cast<std::size_t>(LocatorType::CardGraveyard);
    const engine::Vector2 size = card ? Template::CardLocatorSize : Template::PointLocatorSize;
    return HudBuilder::Place(name, parent, Template::LocatorPositions[index], size).GetRectTransform();
}

// Adds the belt's children back to front: body, arrow window, gears. The window reaches 250 units
// to each side of its centre, while a gear's inner edge lies at 303 - 55 = 248, so the gears cover
// the ends where the arrows are cut off.
BeltConveyorView& BuildBelt(engine::SceneObject& lane) {
    engine::SceneObject& belt =
        HudBuilder::Place(Template::BeltConveyorName, lane, Template::BeltPosition, Template::BeltSize);
    HudBuilder::Picture(HudBuilder::Stretched(Template::BeltBodyName, belt), HudArt::Belt, true);

    // The strip starts at the window's left edge and runs one cell past its right edge.
    engine::SceneObject& window =
        HudBuilder::Place(Template::ArrowWindowName, belt, {0.0f, 2.0f}, Template::ArrowWindowSize);
    // The strip scrolls toward its own decreasing x; its window is turned half a turn so that on
    // screen the arrows point and run with the cards, from the lane's start on the left to its end.
    window.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    window.AddComponent<engine::ui::RectMask2D>();
    // Seven cells of 100 units make a strip 700 wide. The width is set by hand and matches the row
    // of arrows exactly, as the layout adds no spacing.
    const float stripWidth = Template::ArrowCellSize.x * static_cast<float>(Template::ArrowCount);
    engine::SceneObject& strip =
        engine::SceneObject::CreateUI(std::string(Template::ArrowStripName), &window);
    engine::RectTransform& stripRect = *strip.GetRectTransform();
    // Anchor and pivot both sit at the middle of the left edge, so an anchored x of 0 lines the
    // strip's start up with the window's own left edge. Because the window is turned by 180
    // degrees, that start appears at the right on screen.
    stripRect.SetAnchorMin({0.0f, 0.5f});
    stripRect.SetAnchorMax({0.0f, 0.5f});
    stripRect.SetPivot({0.0f, 0.5f});
    stripRect.SetSizeDelta({stripWidth, Template::ArrowCellSize.y});
    stripRect.SetAnchoredPosition({0.0f, 0.0f});
    // The layout group sets the arrows side by side, which is why each of them can be placed at
    // {0, 0} below. With forced expansion off, the cells are not spread out to fill spare room and
    // the step from arrow to arrow stays one cell.
    auto& layout = strip.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(0.0f);
    layout.SetChildAlignment(engine::ui::TextAnchor::MiddleLeft);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < Template::ArrowCount; ++i) {
        auto& arrow = HudBuilder::Picture(
            HudBuilder::Place("Arrow" + std::to_string(i), strip, {0.0f, 0.0f}, Template::ArrowCellSize),
            HudArt::BeltArrow, false);
        arrow.SetColor(Template::ArrowTint);
    }
    auto& scroll = strip.AddComponent<UIObjectScroll>();
    scroll.SetFields(&layout, Template::ArrowStartSpeed);

    // The gears are the belt's rollers, over its rounded ends.
    std::vector<engine::RectTransform*> gears;
    // The sign of x puts the same gear at either end. A gear's outer edge is at 303 + 55 = 358,
    // just inside the belt's half width of 360. The vector holds left, then right.
    for (const auto& [name, x] : {std::pair{Template::GearLeftName, -Template::GearOffsetX},
                                  std::pair{Template::GearRightName, Template::GearOffsetX}}) {
        engine::SceneObject& gear = HudBuilder::Place(name, belt, {x, 2.0f}, Template::GearSize);
        HudBuilder::Picture(gear, HudArt::Gear, false);
        // Mirrored, so the view's counter-clockwise angle turns the rollers clockwise on screen,
        // the way a belt running to the right turns them.
        gear.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        gears.push_back(gear.GetRectTransform());
    }
    auto& view = belt.AddComponent<BeltConveyorView>();
    // The scale ties the gears to the strip. In one lane move time the strip runs 700 x 0.75 = 525
    // units; on a gear of radius 55 that is about 9.55 radians, or 547 degrees, and 1.5 x 364 =
    // 546. Changing the arrow count, the cell width or the gear size calls for a new scale, or the
    // rollers will seem to slip.
    view.SetFields(&scroll, gears, Template::GearAngleSpeedScale);
    return view;
}

BattleTitleView& BuildTitle(engine::SceneObject& canvas) {
    engine::SceneObject& plate = HudBuilder::Place(Template::BattleTitleName, canvas,
                                                   Template::BattleTitlePosition, Template::BattleTitleSize);
    HudBuilder::Picture(plate, HudArt::TitlePlate, true);
    // The text box is smaller than the plate, 430 x 90 inside 540 x 110, which keeps 55 units free
    // at each side.
    auto& text =
        HudBuilder::Label(Template::TitleTextName, plate, {0.0f, 4.0f},
                          {Template::BattleTitleSize.x - 110.0f, Template::BattleTitleSize.y - 20.0f}, 34,
                          Template::LabelColor, Template::TitleOutlineColor);
    auto& view = plate.AddComponent<BattleTitleView>();
    view.SetFields(&text);
    return view;
}

BattleSpeedView& BuildSpeedButton(engine::SceneObject& canvas) {
    auto& button =
        HudButton(Template::SpeedButtonName, canvas, Template::SpeedButtonPosition, Template::SpeedButtonSize,
                  HudArt::SpeedButton, HudArt::SpeedIcon, {44.0f, 36.0f});
    auto& text = HudBuilder::Label(Template::SpeedTextName, button.GetSceneObject(), {26.0f, 4.0f},
                                   {110.0f, 80.0f}, 40, Template::LabelColor, {0.03f, 0.16f, 0.28f, 1.0f});
    // Gives the label a value to show before the speed presenter first writes to it.
    text.SetText(std::string(Template::SpeedTextAtStart));
    auto& view = button.GetSceneObject().AddComponent<BattleSpeedView>();
    view.SetFields(button, text);
    // Every button of the battle canvas clicks with the button sound; the speed view plays none.
    button.GetSceneObject().AddComponent<ButtonView>().SetFields(&button, &text, nullptr);
    return view;
}

engine::ui::Button& BuildDeckButton(engine::SceneObject& canvas) {
    auto& button = HudButton(Template::DeckButtonName, canvas, Template::DeckButtonPosition,
                             Template::DeckButtonSize, HudArt::DeckButton, HudArt::DeckIcon, {64.0f, 64.0f});
    auto& text = HudBuilder::Label(Template::DeckTextName, button.GetSceneObject(), {30.0f, 4.0f},
                                   {110.0f, 80.0f}, 36, Template::LabelColor, Template::LabelOutlineColor);
    text.SetText(std::string(Template::DeckButtonLabel));
    return button;
}

// A round button with the gear icon; a click sounds, then opens the settings screen over the battle.
void BuildSettingsButton(engine::SceneObject& canvas) {
    // With its centre at y 785 and a height of 104, the button's top is at 837, which leaves 13
    // units below the speed button's lower edge at 850.
    auto& button =
        HudBuilder::FaceButton(Template::SettingsButtonName, canvas, Template::SettingsButtonPosition,
                               Template::SettingsButtonSize, HudArt::SettingsButton, false);
    engine::SceneObject& object = button.GetSceneObject();
    HudBuilder::Picture(
        HudBuilder::Place(Template::IconName, object, {0.0f, 4.0f}, Template::SettingsIconSize),
        HudArt::SettingsIcon, false);
    object.AddComponent<ButtonView>().SetFields(&button, nullptr, nullptr);
    object.AddComponent<SettingsScreenOpener>().SetFields(&button);
}

} // namespace

MainCanvas& MainCanvasTemplate::Populate(engine::SceneObject& canvasObject) {
    engine::RectTransform& rect = *canvasObject.GetRectTransform();
    // The scale is uniform, so 1920 units become 10 world units of height and 1080 become 5.625 of
    // width.
    rect.SetSizeDelta(ReferenceSize);
    rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
    rect.SetLocalScale({CanvasScale, CanvasScale, CanvasScale});
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas.SetSortingOrder(SortingOrder);

    // Back to front, as the battle draws.
    Battle::BattleBgView& background =
        BattleBgTemplate::Build(canvasObject, BattleBgPosition, BattleBgHeight);
    // One slot for each LocatorType, indexed by its value and null until filled. The three loops
    // below fill 7, 4 and 6 slots, 17 in all. A type added to the enum must also join one of these
    // loops, or MainCanvas receives a null pointer for it.
    std::vector<engine::RectTransform*> locators(LocatorTypeCount, nullptr);
    auto at = [&locators](LocatorType type) -> engine::RectTransform*& {
        return locators[static_cast<std::size_t>(type)];
    };
    engine::SceneObject& enemyArea = HudBuilder::Stretched(EnemyAreaName, canvasObject);
    // EnemyStart and EnemyRoot both sit at x 800, beyond the canvas's right edge at 540, while
    // EnemyEnd is at -120.
    for (LocatorType type : {LocatorType::EnemyStart, LocatorType::EnemyEnd, LocatorType::EnemyGroundTop,
                             LocatorType::EnemyGroundBottom, LocatorType::EnemySkyTop,
                             LocatorType::EnemySkyBottom, LocatorType::EnemyRoot}) {
        at(type) = Locator(type, enemyArea);
    }
    for (LocatorType type :
         {LocatorType::Player, LocatorType::PlayerAttack, LocatorType::Effect, LocatorType::DamageText}) {
        at(type) = Locator(type, canvasObject);
    }

    engine::SceneObject& lane = HudBuilder::Stretched(LaneName, canvasObject);
    engine::SceneObject& panel = engine::SceneObject::CreateUI(std::string(LanePanelName), &lane);
    engine::RectTransform& panelRect = *panel.GetRectTransform();
    panelRect.SetAnchorMin({0.0f, 0.0f});
    panelRect.SetAnchorMax({1.0f, 0.0f});
    panelRect.SetPivot({0.5f, 0.0f});
    // Anchored to the canvas's foot at -960, the panel reaches up to -320. The background's lower
    // edge is at 315 - 645 = -330, so it runs 10 units under the panel and no gap shows between
    // them.
    panelRect.SetSizeDelta({0.0f, LanePanelHeight});
    panelRect.SetAnchoredPosition({0.0f, 0.0f});
    HudBuilder::Picture(panel, HudArt::LanePanel, true);
    // The slot pictures are separate objects from the locators, but take position and size from
    // the same constants and so stay aligned with them. They are made before the belt and the card
    // locators, which puts them behind the cards.
    for (const auto& [name, type] : {std::pair{DeckSlotName, LocatorType::CardDeck},
                                     std::pair{GraveyardSlotName, LocatorType::CardGraveyard}}) {
        HudBuilder::Picture(
            HudBuilder::Place(name, lane, LocatorPositions[static_cast<std::size_t>(type)], CardLocatorSize),
            HudArt::CardSlot, true);
    }
    BeltConveyorView& belt = BuildBelt(lane);
    // Made after the belt, so that cards placed under these locators draw over it.
    for (LocatorType type :
         {LocatorType::CardDeck, LocatorType::NewCard, LocatorType::CardLaneStart, LocatorType::CardLaneEnd,
          LocatorType::CardActivate, LocatorType::CardGraveyard}) {
        at(type) = Locator(type, lane);
    }

    BattleTitleView& title = BuildTitle(canvasObject);
    Battle::MoneyBoxView& moneyBox = MoneyBoxTemplate::Build(canvasObject, MoneyBoxPosition, DropLineY);
    BattleSpeedView& speed = BuildSpeedButton(canvasObject);
    engine::ui::Button& deckButton = BuildDeckButton(canvasObject);
    BuildSettingsButton(canvasObject);
    // The windows of the battle, above the HUD, each over the one before.
    engine::SceneObject& windows = HudBuilder::Stretched(WindowsName, canvasObject);
    LevelUpMenuView& levelUpMenu = LevelUpMenuTemplate::BuildMenu(windows);
    LevelUpMenuBuyView& levelUpMenuBuy = LevelUpMenuTemplate::BuildBuyDialog(windows);
    CardPickupView& cardPickup = CardPickupTemplate::Build(windows);
    // The game-over panel comes before the merge card list, which opens over it after a game over.
    GameOverTemplate::Build(windows);
    MergeCardListTemplate::Build(windows);
    // Over the merge card list, whose drags it stops while it shows.
    MergeTutorialView& mergeTutorial = MergeTutorialTemplate::Build(windows);
    // The carry-over window opens after the game-over merge list, under the deck card list.
    CarryOverTemplate::Build(windows);
    // The deck card list stays last: it opens over every other window.
    Battle::ReadCardListView& readCardList = ReadCardListTemplate::Build(windows);

    // Added last, when each view it is given already exists.
    auto& mainCanvas = canvasObject.AddComponent<MainCanvas>();
    mainCanvas.SetFields(locators, &title, &belt, &deckButton);
    mainCanvas.SetBattleSpeedView(&speed);
    mainCanvas.SetMoneyBoxView(&moneyBox);
    mainCanvas.SetBattleBgView(&background);
    mainCanvas.SetLevelUpMenuView(&levelUpMenu);
    mainCanvas.SetLevelUpMenuBuyView(&levelUpMenuBuy);
    mainCanvas.SetReadCardListView(&readCardList);
    mainCanvas.SetCardPickupView(&cardPickup);
    mainCanvas.SetMergeTutorialView(&mergeTutorial);
    return mainCanvas;
}

MainCanvas& MainCanvasTemplate::Build(engine::SceneObject* parent) {
    // Built asleep, so that every part wakes with its fields set.
    engine::SceneObject& canvasObject = engine::SceneObject::CreateUI(std::string(CanvasName), parent, false);
    // Must come before SetActive. SettingsScreenOpener, for one, subscribes to its button in
    // OnStart and silently skips a null one, so waking the tree before its fields are set could
    // leave a button that does nothing.
    MainCanvas& mainCanvas = Populate(canvasObject);
    canvasObject.SetActive(true);
    return mainCanvas;
}

// The template path: the context supplies the root, and this overload leaves its active state as
// the context made it.
engine::SceneObject& MainCanvasTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& canvasObject = context.CreateUIRoot(std::string(CanvasName));
    Populate(canvasObject);
    return canvasObject;
}

void MainCanvasTemplate::Register() {
    // The lambda selects the overload that takes a TemplateContext, and it captures nothing that
    // would have to outlive this call.
    engine::Assets::RegisterTemplate(
        std::string(Address),
        [](engine::TemplateContext& context) -> engine::SceneObject& { return Build(context); });
}

} // namespace Orrin::Game::Quillon::Battle
