#pragma once
// Builds an HP gauge (HpGaugeView and its parts) into a view's tree: a dark frame, and inside it,
// clipped, the pale-yellow damage bar behind the current bar (green for the player, red for
// enemies), with the HP number in white with a dark outline over them. The player's and the enemy
// templates call it; the gauge belongs to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class HpGaugeView;

class HpGaugeTemplate {
public:
    enum class Kind { Player, Enemy };

    static constexpr std::string_view GaugeName = "HpGauge";
    static constexpr std::string_view FrameName = "Frame";
    static constexpr std::string_view BarsName = "Bars";
    static constexpr std::string_view DamageBarName = "DamageBar";
    static constexpr std::string_view CurrentBarName = "CurrentBar";
    static constexpr std::string_view HpTextName = "HpText";

    static constexpr engine::Vector2 PlayerSize{220.0f, 24.0f};
    static constexpr engine::Vector2 EnemySize{160.0f, 20.0f};
    static constexpr float FrameInset = 3.0f; // the bars sit this far inside the frame
    static constexpr engine::Color PlayerBarColor{0.36f, 0.84f, 0.33f, 1.0f};
    static constexpr engine::Color EnemyBarColor{0.92f, 0.27f, 0.27f, 1.0f};
    static constexpr engine::Color DamageBarColor{1.0f, 0.95f, 0.62f, 1.0f};
    static constexpr engine::Color HpTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HpTextOutlineColor{0.08f, 0.06f, 0.12f, 1.0f};

    // A gauge of the kind's size centred `position` from the parent's centre.
    static HpGaugeView& Build(engine::SceneObject& parent, Kind kind, engine::Vector2 position,
                              bool isAlwaysVisible);
};

} // namespace Orrin::Game::Quillon::Battle
