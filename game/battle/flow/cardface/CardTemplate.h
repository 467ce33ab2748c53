#pragma once
// The card face assets, one per card level under Address(level): a 200 x 280 face whose frame takes
// the level's colour, with the icon well, the level plate or the MAX badge, the damage band, the
// keep badge, the selling-price tag (a coin and the price) and the yellow focus frame. Levels above
// TopLevel reuse the top look, so every level the factory warms up (1 to 9) exists. Registered by
// RegisterBattleAssets(); the sprites come from assets/art (card_face_*), read once per
// registration and shared by every face.
#include <string>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

class CardTemplate {
public:
    static constexpr int TopLevel = 5;         // the highest level with a look of its own
    static constexpr int RegisteredLevels = 9; // faces registered for levels 1 to 9
    static constexpr float Width = 200.0f;
    static constexpr float Height = 280.0f;

    static constexpr std::string_view RootName = "Root";
    static constexpr std::string_view FrontName = "Front";
    static constexpr std::string_view IconName = "Icon";
    static constexpr std::string_view LevelName = "Level";
    static constexpr std::string_view LevelMaxName = "LevelMax";
    static constexpr std::string_view DamageName = "Damage";
    static constexpr std::string_view KeepName = "Keep";
    static constexpr std::string_view SellingPriceName = "SellingPrice";
    static constexpr std::string_view FocusFrameName = "FocusFrame";

    // "battle/CardFace_<level>": the face label format, and the warm-up label format too.
    static std::string Address(int level);
    // The frame's sprite for a level (levels above TopLevel take TopLevel's, below 1 take 1's).
    static std::string FrameSpriteAddress(int level);

    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle
