#pragma once
// How the battle flow and the unit presenters reach the battle screen: the anchor rectangles that
// cards, enemies, the player, attacks, effects and damage numbers are placed under, the title, the
// belt conveyor's pace and the deck button's action. Resolved from the battle scope, where the
// scene's one MainCanvas answers to it.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "game/battle/menus/maincanvas/LocatorType.h"

namespace engine {
class RectTransform;
}

namespace Orrin::Game::Quillon::Battle {

class IMainCanvas {
public:
    virtual ~IMainCanvas() = default;

    // Stores the deck button's action, replacing any earlier one, and completes at once.
    virtual engine::Task<void> SetupAsync(std::function<void()> onClickedDeckButton) = 0;
    // The anchor of that kind; null for a kind the canvas has no entry for (negative ones too) and
    // for an empty entry. Keep the pointer within the current frame.
    virtual engine::RectTransform* GetLocator(LocatorType type) const = 0;
    virtual void SetBattleTitle(std::string text) = 0;
    // The arrows' scroll time, then the gears' speed, from the deck's lane move time in seconds.
    virtual void SetBeltConveyorScrollTime(float laneMoveTime) = 0;
};

} // namespace Orrin::Game::Quillon::Battle
