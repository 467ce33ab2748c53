#include <gtest/gtest.h>

#include <memory>

#include "engine/core/TestReset.h"
#include "game/app/ApplicationManager.h"

namespace {

using Orrin::Game::ApplicationManager;
using Orrin::Game::MasterManager;

TEST(ApplicationManager, AnswersNullUntilARootIsInstalledAndAgainAfterAReset) {
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
    EXPECT_FALSE(ApplicationManager::IsInitialized());
    EXPECT_EQ(ApplicationManager::MasterManager(), nullptr);

    // While the tables load, the manager already answers but the root is not initialized.
    auto loading = std::make_shared<MasterManager>();
    ApplicationManager::InstallForTests(loading, false);
    ASSERT_NE(ApplicationManager::Instance(), nullptr);
    EXPECT_EQ(ApplicationManager::MasterManager(), loading.get());
    EXPECT_FALSE(ApplicationManager::IsInitialized());

    auto ready = std::make_shared<MasterManager>();
    ApplicationManager::InstallForTests(ready);
    EXPECT_EQ(ApplicationManager::MasterManager(), ready.get());
    EXPECT_TRUE(ApplicationManager::IsInitialized());

    engine::TestReset::RunAll();
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
    EXPECT_FALSE(ApplicationManager::IsInitialized());
    EXPECT_EQ(ApplicationManager::MasterManager(), nullptr);
}

} // namespace
