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

    static std::shared_ptr<const engine::Sprite> Load(std::string_view address);
};

} // namespace Orrin::Game::Quillon::Battle
