#pragma once
// The game's application root as the rest of the game reaches it: static access points that read
// the one live root, so that screens and data classes need no reference to it. The slot is set
// once by the root's start-up and never cleared (a test reset empties it). The root owns its
// master-data manager; the accessors only hand it out. Main thread only.
#include <memory>

#include "game/master/MasterManager.h"

namespace Orrin::Game {

class ApplicationManager {
public:
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    // The stored root, or null before its start-up began; no liveness test.
    static ApplicationManager* Instance();
    // True when the slot holds a live root whose initialized flag is set.
    static bool IsInitialized();
    // The live root's master-data manager; null without a live root or before the root set it.
    static Game::MasterManager* MasterManager();

    // Stores a live root holding `masterManager` (initialized as `initialized` says), in place of
    // the root's start-up, so that the data classes can be tested on their own. The root lives
    // until the next test reset.
    static void InstallForTests(std::shared_ptr<Game::MasterManager> masterManager, bool initialized = true);

private:
    ApplicationManager() = default;

    std::shared_ptr<Game::MasterManager> masterManager_;
    bool initialized_ = false;
    bool alive_ = true;
};

} // namespace Orrin::Game
