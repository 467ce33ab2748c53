#pragma once
// The object layers the battle's assets use, as named in assets/settings/engine.json. The trigger
// matrix there keeps the two sides apart: a player attack meets only enemies, an enemy attack only
// the player; attacks never meet their own side or each other. The hit components do not tell sides
// apart, so every character and attack asset must sit on its layer.
#include <array>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

struct BattleLayers {
    static constexpr int Default = 0;
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int PlayerAttack = 10;
    static constexpr int EnemyAttack = 11;
    static constexpr int DragObject = 12;
};

// The layer numbers above beside their names in the engine settings, for checks against the file.
struct BattleLayerName {
    int Layer;
    std::string_view Name;
};
inline constexpr auto BattleLayerNames = std::to_array<BattleLayerName>({
    {BattleLayers::Default, "Default"},
    {BattleLayers::Player, "Player"},
    {BattleLayers::Enemy, "Enemy"},
    {BattleLayers::PlayerAttack, "PlayerAttack"},
    {BattleLayers::EnemyAttack, "EnemyAttack"},
    {BattleLayers::DragObject, "DragObject"},
});

} // namespace Orrin::Game::Quillon::Battle
