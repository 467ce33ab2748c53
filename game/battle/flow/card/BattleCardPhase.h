#pragma once
// Where one battle card stands on its road. The battle flow sets LaneMoving, ReturnDeck and
// NewCardGet; the card's presenter sets Activate, Graveyard, InDeck (after a return) and
// NewCardStay. A deck card cycles InDeck, LaneMoving, Activate, Graveyard, ReturnDeck, InDeck; a
// picked card goes NewCardGet, NewCardStay and is then dispatched like any other.
#include <array>
#include <cstddef>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class BattleCardPhase {
    InDeck,
    LaneMoving,
    Activate,
    Graveyard,
    ReturnDeck,
    NewCardGet,
    NewCardStay,
    Count
};

inline constexpr std::array<std::string_view, 7> BattleCardPhaseNames{
    "InDeck", "LaneMoving", "Activate", "Graveyard", "ReturnDeck", "NewCardGet", "NewCardStay"};
static_assert(BattleCardPhaseNames.size() == static_cast<std::size_t>(BattleCardPhase::Count));

// The phase's name; "" for Count or a value out of range.
constexpr std::string_view BattleCardPhaseName(BattleCardPhase phase) {
    const auto index = static_cast<std::size_t>(phase);
    return index < BattleCardPhaseNames.size() ? BattleCardPhaseNames[index] : std::string_view{};
}

} // namespace Orrin::Game::Quillon::Battle
