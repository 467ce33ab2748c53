#include "game/app/AdsManager.h"

namespace Orrin::Game {

// The hub is taken so that ad placements can reach it later; nothing needs it yet.
AdsManager::AdsManager(KestrelFramework::Fw::MediationManager* hub) {
    (void)hub;
}

} // namespace Orrin::Game
