#pragma once
// Save tests run against a temporary store and a live application root whose master data is either
// the shipped tables or a small fixture given as table texts. Everything is loaded through the real
// master-data manager, headless, with fixed frames.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/platform/FileSystem.h"
#include "framework/storage/LocalPrefs.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/master/MasterTableAsset.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Orrin::Game {

class SaveTestFixture : public enginetest::EngineFixture {
protected:
    using LocalPrefs = KestrelFramework::Fw::LocalPrefs;

    SaveTestFixture() {
        engine::FileSystem::SetPersistentDataPath(folder_.Path());
        LocalPrefs::Init();
        RegisterGameAssets();
    }

    // The shipped tables of assets/master.
    void UseShippedMaster() {
        ASSERT_TRUE(engine::Assets::LoadCatalog());
        Load();
    }

    // Every table empty except those given ({"Rows": [...]} texts keyed by table name).
    void UseFixtureMaster(const std::map<std::string, std::string>& tables) {
        for (std::size_t i = 0; i < MasterTypeNames.size(); ++i) {
            const std::string name(MasterTypeNames[i]);
            const auto found = tables.find(name);
            const std::string text = found != tables.end() ? found->second : std::string(R"({"Rows":[]})");
            engine::Assets::RegisterCode(MasterManager::MasterAddresses()[i],
                                         std::string(MasterTableAsset::kType),
                                         [text] { return std::make_shared<MasterTableAsset>(text); });
        }
        Load();
    }

    // Three level-1 cards to deal from, one level-2 card, two worlds of two and one stages.
    void UseSmallMaster(const std::string& settingsRows = R"([{"ID":1,"InitialCardCount":4}])") {
        UseFixtureMaster({
            {"BattleSettingsMaster", R"({"Rows":)" + settingsRows + "}"},
            {"CardMaster", R"({"Rows":[{"ID":11,"Level":1},{"ID":12,"Level":1},{"ID":13,"Level":1},)"
                           R"({"ID":21,"Level":2}]})"},
            {"BattleStageMaster", R"({"Rows":[{"ID":1,"WorldId":1,"StageId":1,"WaveNo":1},)"
                                  R"({"ID":2,"WorldId":1,"StageId":1,"WaveNo":2},)"
                                  R"({"ID":3,"WorldId":1,"StageId":2,"WaveNo":1},)"
                                  R"({"ID":4,"WorldId":2,"StageId":1,"WaveNo":1}]})"},
        });
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    void Load() {
        auto manager = std::make_shared<MasterManager>();
        ApplicationManager::InstallForTests(manager);
        auto load = manager->LoadAllAsync();
        for (int frame = 0; frame < 60 && !load.IsDone(); ++frame) {
            Step();
        }
        ASSERT_TRUE(load.IsDone());
        ASSERT_FALSE(load.IsFaulted());
        ASSERT_TRUE(CardData::BuildAll());
    }

    enginetest::TempFolder folder_;
};

} // namespace Orrin::Game
