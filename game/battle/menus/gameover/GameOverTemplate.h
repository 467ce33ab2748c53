#pragma once
// Builds the game-over panel into the battle canvas's window container, active and filling it: the
// panel's scope on its own object, then the panel with a black backdrop (alpha 0.6) that takes every
// tap beneath, a dark red ribbon across the screen edged in gold, a broken heart over the ribbon and
// the game-over line on it. It has no button: the merge card list and the carry-over window open
// over it. The objects belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class GameOverView;

class GameOverTemplate {
public:
    // Object names; tests and tools find the panel by them.
    static constexpr std::string_view ScopeName = "GameOverScope";
    static constexpr std::string_view PanelName = "GameOver";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view BandName = "Band";
    static constexpr std::string_view EmblemName = "Emblem";
    static constexpr std::string_view TextName = "GameOverText";

    // Canvas units, from the canvas's centre; the ribbon spans the canvas's width.
    static constexpr engine::Vector2 BandPosition{0.0f, 60.0f};
    static constexpr engine::Vector2 BandSize{1080.0f, 380.0f};
    static constexpr engine::Vector2 EmblemPosition{0.0f, 270.0f};
    static constexpr engine::Vector2 EmblemSize{220.0f, 220.0f};
    static constexpr engine::Vector2 TextPosition{0.0f, 10.0f};
    static constexpr engine::Vector2 TextSize{1000.0f, 170.0f};

    static constexpr int TextFontSize = 120;
    static constexpr float BackdropAlpha = 0.6f;
    static constexpr engine::Color TextColor{1.0f, 0.94f, 0.82f, 1.0f};
    static constexpr engine::Color TextOutlineColor{0.24f, 0.02f, 0.06f, 1.0f};

    static GameOverView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle
