#pragma once
// Builds the battle's heads-up canvas: a world-space canvas of the reference size placed so that its
// full height is 10 world units, carrying MainCanvas with its 17 locators, the lane panel with the
// belt conveyor (turning gears, an arrow strip scrolling left), the battle title top centre, the
// money box top left, the speed button top right (carrying BattleSpeedView) with the settings
// button under it, and the deck button bottom left. Drawn back to front: the background, the enemy
// area, the player, attacks, effects, damage numbers, the lane with its cards, the HUD (the coins
// fly over it), then the windows' container with the level-up menu and its buy dialog, each active
// until it hides itself before its first frame. The canvas belongs to the parent given
// (or, as a root, to the active scene); it is also a template under Address.
#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/battle/menus/maincanvas/LocatorType.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class MainCanvas;

class MainCanvasTemplate {
public:
    static constexpr std::string_view Address = "battle/MainCanvas";

    // Names of the canvas's objects; the locators are named as their LocatorType.
    static constexpr std::string_view CanvasName = "MainCanvas";
    static constexpr std::string_view BattleBgName = "BattleBg";
    static constexpr std::string_view EnemyAreaName = "EnemyArea";
    static constexpr std::string_view LaneName = "Lane";
    static constexpr std::string_view LanePanelName = "LanePanel";
    static constexpr std::string_view DeckSlotName = "DeckSlot";
    static constexpr std::string_view GraveyardSlotName = "GraveyardSlot";
    static constexpr std::string_view BeltConveyorName = "BeltConveyor";
    static constexpr std::string_view BeltBodyName = "BeltBody";
    static constexpr std::string_view ArrowWindowName = "ArrowWindow";
    static constexpr std::string_view ArrowStripName = "ArrowStrip";
    static constexpr std::string_view GearLeftName = "GearLeft";
    static constexpr std::string_view GearRightName = "GearRight";
    static constexpr std::string_view BattleTitleName = "BattleTitle";
    static constexpr std::string_view TitleTextName = "TitleText";
    static constexpr std::string_view SpeedButtonName = "SpeedButton";
    static constexpr std::string_view SpeedTextName = "SpeedText";
    static constexpr std::string_view DeckButtonName = "DeckButton";
    static constexpr std::string_view DeckTextName = "DeckText";
    static constexpr std::string_view IconName = "Icon";
    static constexpr std::string_view WindowsName = "Windows";
    static constexpr std::string_view SettingsButtonName = "SettingsButton";
    static constexpr std::string_view DeckButtonLabel = "DECK";

    // Canvas units (reference pixels, y up, from the centre) and the world placement.
    static constexpr engine::Vector2 ReferenceSize{1080.0f, 1920.0f};
    static constexpr float WorldHeight = 10.0f;
    static constexpr float CanvasScale = WorldHeight / ReferenceSize.y; // world units per canvas unit
    static constexpr int SortingOrder = 0;

    // Where each locator sits, by LocatorType; Effect and DamageText are stretched over the canvas.
    static constexpr std::array<engine::Vector2, LocatorTypeCount> LocatorPositions{{
        {-420.0f, -600.0f}, // CardDeck
        {-420.0f, -400.0f}, // NewCard
        {-300.0f, -600.0f}, // CardLaneStart
        {300.0f, -600.0f},  // CardLaneEnd
        {300.0f, -420.0f},  // CardActivate
        {440.0f, -600.0f},  // CardGraveyard
        {-330.0f, 250.0f},  // Player
        {-260.0f, 330.0f},  // PlayerAttack
        {800.0f, 0.0f},     // EnemyRoot
        {800.0f, 0.0f},     // EnemyStart
        {-120.0f, 0.0f},    // EnemyEnd
        {0.0f, 330.0f},     // EnemyGroundTop
        {0.0f, 180.0f},     // EnemyGroundBottom
        {0.0f, 700.0f},     // EnemySkyTop
        {0.0f, 520.0f},     // EnemySkyBottom
        {0.0f, 0.0f},       // Effect
        {0.0f, 0.0f},       // DamageText
    }};
    static constexpr engine::Vector2 CardLocatorSize{200.0f, 280.0f};
    static constexpr engine::Vector2 PointLocatorSize{100.0f, 100.0f};

    // The background fills the battlefield from under the lane panel's top to the canvas's top.
    static constexpr engine::Vector2 BattleBgPosition{0.0f, 315.0f};
    static constexpr float BattleBgHeight = 1290.0f;
    // The money box top left; its coins bounce down to the drop line's height on the battlefield.
    static constexpr engine::Vector2 MoneyBoxPosition{-380.0f, 900.0f};
    static constexpr float DropLineY = 250.0f;

    static constexpr engine::Vector2 BattleTitlePosition{0.0f, 900.0f};
    static constexpr engine::Vector2 BattleTitleSize{540.0f, 110.0f};
    static constexpr engine::Vector2 SpeedButtonPosition{420.0f, 900.0f};
    static constexpr engine::Vector2 SpeedButtonSize{180.0f, 100.0f};
    static constexpr engine::Vector2 DeckButtonPosition{-430.0f, -850.0f};
    static constexpr engine::Vector2 DeckButtonSize{190.0f, 116.0f};
    static constexpr engine::Vector2 SettingsButtonPosition{460.0f, 785.0f}; // under the speed button
    static constexpr engine::Vector2 SettingsButtonSize{104.0f, 104.0f};
    static constexpr engine::Vector2 SettingsIconSize{68.0f, 68.0f};

    // The lane panel covers the canvas's foot up to this height.
    static constexpr float LanePanelHeight = 640.0f;
    static constexpr engine::Vector2 BeltPosition{0.0f, -768.0f}; // the cards stand on its upper edge
    static constexpr engine::Vector2 BeltSize{720.0f, 116.0f};
    static constexpr engine::Vector2 GearSize{110.0f, 110.0f};
    static constexpr float GearOffsetX = 303.0f; // each gear this far from the belt's centre
    // The arrows scroll in a window between the gears; each arrow cell is the strip's step (no
    // spacing, so one cell's step back is seamless), and the strip is one cell longer than the window.
    static constexpr engine::Vector2 ArrowWindowSize{500.0f, 56.0f};
    static constexpr engine::Vector2 ArrowCellSize{100.0f, 60.0f};
    static constexpr int ArrowCount = 7;
    static constexpr float ArrowStartSpeed = -100.0f; // until the deck's lane move time is known
    // The gears roll with the belt: at the strip's speed (its length x 0.75 per lane move time) a rim
    // of the gear's radius turns (that / radius) radians a second, which is 1.5 / laneMoveTime x this.
    static constexpr float GearAngleSpeedScale = 364.0f;
    static constexpr std::string_view SpeedTextAtStart = "x1"; // until the speed presenter shows the speed

    static constexpr engine::Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color LabelOutlineColor{0.12f, 0.07f, 0.04f, 1.0f};
    static constexpr engine::Color TitleOutlineColor{0.08f, 0.05f, 0.16f, 1.0f};
    static constexpr engine::Color ArrowTint{1.0f, 1.0f, 1.0f, 0.85f};

    // Builds the canvas under `parent` (a root of the active scene when null) and answers its
    // MainCanvas. The tree is complete before any of it wakes.
    static MainCanvas& Build(engine::SceneObject* parent);
    static engine::SceneObject& Build(engine::TemplateContext& context);
    // Adds the template to the catalogue under Address.
    static void Register();

private:
    static MainCanvas& Populate(engine::SceneObject& canvasObject);
};

} // namespace Orrin::Game::Quillon::Battle
