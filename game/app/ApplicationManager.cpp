#include "game/app/ApplicationManager.h"

#include "engine/core/TestReset.h"

namespace Orrin::Game {

namespace {

// The slot and, for a root installed by a test, its owner. The running game's root is owned by
// its scene; the slot never owns it.
ApplicationManager* instance = nullptr;
std::unique_ptr<ApplicationManager> installed;

engine::TestResetEntry resetEntry{"Orrin::Game::ApplicationManager", [] {
                                      instance = nullptr;
                                      installed.reset();
                                  }};

} // namespace

ApplicationManager* ApplicationManager::Instance() {
    return instance;
}

bool ApplicationManager::IsInitialized() {
    return instance != nullptr && instance->alive_ && instance->initialized_;
}

Game::MasterManager* ApplicationManager::MasterManager() {
    if (instance == nullptr || !instance->alive_) {
        return nullptr;
    }
    return instance->masterManager_.get();
}

void ApplicationManager::InstallForTests(std::shared_ptr<Game::MasterManager> masterManager,
                                         bool initialized) {
    auto root = std::unique_ptr<ApplicationManager>(new ApplicationManager());
    root->masterManager_ = std::move(masterManager);
    root->initialized_ = initialized;
    instance = root.get();
    installed = std::move(root);
}

} // namespace Orrin::Game
