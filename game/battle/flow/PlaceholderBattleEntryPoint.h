#pragma once
// The battle scene's flow until the battle itself exists: it waits for the application root, reads
// the saved run, reveals the scene the way the battle will (loading screen off, fade out, input
// mask lifted) and shows the world, stage and wave of the save on its title label. Made and
// started by the scene's scope; the label belongs to the scene.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "game/app/EntryPointBase.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game {
class SaveDataManager;
}

namespace Orrin::Game::Quillon::Battle {

class PlaceholderBattleEntryPoint final : public EntryPointBase {
public:
    using InjectDeps = engine::di::Deps<SaveDataManager, engine::ui::Text>;
    PlaceholderBattleEntryPoint(SaveDataManager& saveData, engine::ui::Text& title);

    engine::Task<void> StartAsync(engine::CancellationToken ct) override;

    // The title for a saved position; the battle will show the same.
    static std::string TitleFor(int worldId, int stageId, int waveNo);

private:
    SaveDataManager& saveData_;
    engine::ui::Text& title_;
};

} // namespace Orrin::Game::Quillon::Battle
