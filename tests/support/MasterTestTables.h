#pragma once
// Installs a live application root whose master data is the shipped tables, with any table
// replaced by a given JSON text, loaded through the catalogue at once (no frames). For the tests
// of the classes that read the master data through the root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/master/MasterManager.h"
#include "game/master/MasterType.h"
#include "support/TempFolder.h"

namespace gametest {

inline std::shared_ptr<Orrin::Game::MasterManager>
InstallMasterTables(const std::map<std::string, std::string>& replaced = {}) {
    Orrin::Game::RegisterGameAssets();
    engine::Assets::SetLatencyFrames(0);
    // The catalogue takes files under its root only, so the tables are copied into a root of
    // their own.
    const std::filesystem::path shipped = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / "master";
    // One folder for the process, removed when it ends; each call rewrites the tables in it.
    static const enginetest::TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    std::filesystem::create_directories(root / "master");
    engine::Assets::SetRoot(root);
    for (const std::string_view name : Orrin::Game::MasterTypeNames) {
        const std::string table(name);
        const std::filesystem::path file = root / "master" / (table + ".json");
        if (const auto text = replaced.find(table); text != replaced.end()) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text->second;
        } else {
            std::filesystem::copy_file(shipped / (table + ".json"), file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const std::string address = "master/" + table;
        if (!engine::Assets::Contains(address)) { // listed by an earlier call of the same test
            EXPECT_TRUE(engine::Assets::AddFile(address, "master-table", address + ".json"));
        }
    }
    // The card list is built from the root's manager, so the root holds it before the load.
    auto manager = std::make_shared<Orrin::Game::MasterManager>();
    Orrin::Game::ApplicationManager::InstallForTests(manager);
    auto load = manager->LoadAllAsync();
    EXPECT_TRUE(load.IsDone() && !load.IsFaulted());
    return manager;
}

} // namespace gametest
