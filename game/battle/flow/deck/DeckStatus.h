#pragma once
// Where the deck cycle stands: not started (Stopped), sending cards (Running), every card back in
// the pile after a refill (AllInDeck), or every card in the graveyard (AllInGraveyard).
#include <array>
#include <cstddef>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class DeckStatus { Stopped, Running, AllInDeck, AllInGraveyard, Count };

inline constexpr std::array<std::string_view, 4> DeckStatusNames{"Stopped", "Running", "AllInDeck",
                                                                 "AllInGraveyard"};
static_assert(DeckStatusNames.size() == static_cast<std::size_t>(DeckStatus::Count));

} // namespace Orrin::Game::Quillon::Battle
