#pragma once
// The generated sprites the HUD draws (assets/art/hud_*.json), by catalogue address, and the one way
// the HUD builders load them: at once, with the magenta placeholder (and the load's log line) for a
// sprite that cannot be loaded, so a missing file shows instead of stopping a build.
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Orrin::Game::Quillon::Battle {

class HudArt {
public:
    static constexpr std::string_view LanePanel = "art/hud_lane_panel";
    static constexpr std::string_view Belt = "art/hud_belt";
    static constexpr std::string_view Gear = "art/hud_gear";
    static constexpr std::string_view BeltArrow = "art/hud_belt_arrow";
    static constexpr std::string_view CardSlot = "art/hud_card_slot";
    static constexpr std::string_view DeckButton = "art/hud_button_deck";
    static constexpr std::string_view SpeedButton = "art/hud_button_speed";
    static constexpr std::string_view DeckIcon = "art/hud_icon_deck";
    static constexpr std::string_view SpeedIcon = "art/hud_icon_speed";
    static constexpr std::string_view TitlePlate = "art/hud_title_plate";
    static constexpr std::string_view GaugeFrame = "art/hud_gauge_frame";
    static constexpr std::string_view GaugeBar = "art/hud_gauge_bar";
    // White shapes tinted where they are used: a window's backdrop and a button's disable mask.
    static constexpr std::string_view Backdrop = "art/hud_backdrop";
    static constexpr std::string_view Mask = "art/hud_mask";
    static constexpr std::string_view SettingsButton = "art/hud_button_settings";
    static constexpr std::string_view SettingsIcon = "art/hud_icon_settings";
    // The deck card list: its window frame, grid backdrop and close button.
    static constexpr std::string_view ReadCardWindow = "art/readcard_window";
    static constexpr std::string_view ReadCardGrid = "art/readcard_grid";
    static constexpr std::string_view ReadCardCloseButton = "art/readcard_button_close";
    // The carry-over window: its window frame, the kept count's plate and the restart button.
    static constexpr std::string_view CarryOverWindow = "art/carryover_window";
    static constexpr std::string_view CarryOverCountPlate = "art/carryover_count_plate";
    static constexpr std::string_view CarryOverRestartButton = "art/carryover_button_restart";
    // The level-up shop and its buy dialog.
    static constexpr std::string_view Window = "art/levelup_window";
    static constexpr std::string_view WindowHeader = "art/levelup_header";
    static constexpr std::string_view LevelUpRow = "art/levelup_row";
    static constexpr std::string_view IconFrame = "art/levelup_icon_frame";
    static constexpr std::string_view HpIcon = "art/levelup_icon_hp";
    static constexpr std::string_view CardSpeedIcon = "art/levelup_icon_speed";
    static constexpr std::string_view CarryOverIcon = "art/levelup_icon_carryover";
    static constexpr std::string_view LevelUpButton = "art/levelup_button";
    static constexpr std::string_view StartButton = "art/levelup_button_start";
    static constexpr std::string_view CloseButton = "art/levelup_button_close";
    // The card list windows' sort button and its icon per order.
    static constexpr std::string_view SortButton = "art/sort_button";
    static constexpr std::string_view SortAscendingIcon = "art/sort_icon_ascending";
    static constexpr std::string_view SortDescendingIcon = "art/sort_icon_descending";
    // The card pickup popup: its window, its OK button and its deck list button.
    static constexpr std::string_view PickupWindow = "art/pickup_window";
    static constexpr std::string_view PickupOkButton = "art/pickup_button_ok";
    static constexpr std::string_view PickupListButton = "art/pickup_button_list";
    // The merge card list's window frame and the merge tutorial's picture.
    static constexpr std::string_view MergeListWindow = "art/mergelist_window";
    static constexpr std::string_view MergeTutorialPicture = "art/mergetutorial_picture";
    // The merge card cell: the cyan glow of a cell with a merge partner, the white burst and the
    // rising "LV UP" of a merge.
    static constexpr std::string_view MergeCardGlow = "art/mergecard_glow";
    static constexpr std::string_view MergeCardBurst = "art/mergecard_burst";
    static constexpr std::string_view MergeCardLevelUp = "art/mergecard_levelup";
    // The game-over panel: the ribbon across the screen and the broken heart over it.
    static constexpr std::string_view GameOverBand = "art/gameover_band";
    static constexpr std::string_view GameOverEmblem = "art/gameover_emblem";

    static std::shared_ptr<const engine::Sprite> Load(std::string_view address);
};

} // namespace Orrin::Game::Quillon::Battle
