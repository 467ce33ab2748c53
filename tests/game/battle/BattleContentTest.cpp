// The shipped content names an enemy template per enemy row and an attack template per card; the
// battle must register every one, or a wave or a throw of the shipped game would fail to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/GameAssets.h"
#include "game/master/ContentValidator.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::ContentReport;
using Orrin::Game::ContentValidator;

class BattleContent : public enginetest::EngineFixture {};

TEST_F(BattleContent, EveryTemplateTheShippedTablesNameIsRegistered) {
    Orrin::Game::RegisterGameAssets();
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    std::vector<std::string> readProblems;
    const ContentValidator::Tables tables = ContentValidator::ReadFolder(
        std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / "master", readProblems);
    ASSERT_TRUE(readProblems.empty());

    const ContentReport report = ContentValidator::Validate(
        tables, [](const std::string& address) { return engine::Assets::Contains(address); },
        [](const std::string& address) { return engine::Assets::Contains(address); });
    EXPECT_FALSE(report.enemyTemplates.empty());
    EXPECT_FALSE(report.attackTemplates.empty());
    EXPECT_TRUE(report.Ok()) << report.problems.front();
}

} // namespace
