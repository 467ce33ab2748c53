#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "framework/FrameworkAssets.h"
#include "game/app/AdsManager.h"
#include "game/app/ApplicationManager.h"
#include "game/app/EventLogManager.h"
#include "support/BootFixture.h"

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

// A test root gets its event log only when handed one, and loses it again when handed none.
TEST(ApplicationManager, ATestRootHoldsTheEventLogItIsHanded) {
    ApplicationManager::InstallEventLogForTests(std::make_unique<Orrin::Game::EventLogManager>(
        static_cast<KestrelFramework::Fw::MediationManager*>(nullptr)));
    EXPECT_EQ(ApplicationManager::EventLogManager(), nullptr) << "no root to hold it";
    ApplicationManager::InstallForTests(std::make_shared<MasterManager>());
    EXPECT_EQ(ApplicationManager::EventLogManager(), nullptr);
    auto events = std::make_unique<Orrin::Game::EventLogManager>(
        static_cast<KestrelFramework::Fw::MediationManager*>(nullptr));
    Orrin::Game::EventLogManager* handed = events.get();
    ApplicationManager::InstallEventLogForTests(std::move(events));
    EXPECT_EQ(ApplicationManager::EventLogManager(), handed);
    ApplicationManager::InstallEventLogForTests(nullptr);
    EXPECT_EQ(ApplicationManager::EventLogManager(), nullptr);
    engine::TestReset::RunAll();
}

// Without an analytics hub in the manager list the root stores the missing hub as it is, makes the
// event log and the ads facade over it, and ends its start-up at the login it cannot send: one
// error line, and the root never reports itself initialized.
TEST(ApplicationManager, WithoutAHubTheStartUpMakesTheEventLogAndAdsAndEndsAtTheLogin) {
    namespace Fw = KestrelFramework::Fw;
    startupflow::StartupAssets assets("", "", [](nlohmann::ordered_json& settings) {
        auto& managers = settings["managerSettings"]["_managers"];
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (const auto& entry : managers) {
            if (entry != Fw::FrameworkAssets::kMediationManagerGuid) {
                kept.push_back(entry);
            }
        }
        managers = kept;
    });
    enginetest::TempFolder data;
    engine::LogCapture capture;
    Orrin::Game::BootSession session(startupflow::Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    for (int frame = 0; frame < 120; ++frame) {
        session.GetEngine().Step(startupflow::kFrame);
    }

    ASSERT_NE(Fw::Context::Published(), nullptr);
    EXPECT_EQ(Fw::Context::Published()->MediationManager(), nullptr);
    ASSERT_NE(ApplicationManager::Instance(), nullptr);
    EXPECT_NE(ApplicationManager::MasterManager(), nullptr);
    EXPECT_NE(ApplicationManager::SoundManager(), nullptr);
    EXPECT_NE(ApplicationManager::EventLogManager(), nullptr);
    EXPECT_NE(ApplicationManager::AdsManager(), nullptr);
    EXPECT_FALSE(ApplicationManager::IsInitialized());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "ApplicationManager"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "login"), 1u);
}

} // namespace
