/*
 * Boots the game headless for three frames on its shipped settings, then inspects the analytics
 * managers through the published context. Evidence comes from two places: the state the managers
 * report, and the journal files the local clients write to disk. The Firebase half depends on a
 * worker thread, so the test waits for that thread and steps the engine by hand before it reads
 * that journal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/LocalFirebaseClient.h"
#include "framework/analytics/LocalGameAnalyticsClient.h"
#include "framework/analytics/MediationManager.h"
#include "framework/analytics/NetworkManager.h"
#include "framework/analytics/PerformanceMonitor.h"
#include "framework/analytics/RemoteConfig.h"
#include "framework/core/Context.h"
#include "game/app/Boot.h"
#include "support/BootFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;

// A read that yields no text falls back to a default string, so callers can search the result
// without checking an optional first.
std::string Journal(std::string_view service) {
    return engine::FileSystem::ReadText(Fw::AnalyticsJournal::PathOf(service)).value_or("");
}

// The shipped settings and the local stand-ins: the hub becomes ready, its start event lands in the
// local journals and the remote configuration reads the shipped file.
TEST(BootAnalytics, TheShippedManagersStartTheHubAndItsStartEventReachesTheLocalJournals) {
    enginetest::TempFolder data;
    // Created before the session, so the error count at the end covers start-up as well as the
    // frames.
    engine::LogCapture capture;
    Orrin::Game::BootSession session(startupflow::Options(data, true, 3));
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(session.Run(), 0);

    Fw::Context* context = Fw::Context::Published();
    ASSERT_NE(context, nullptr);
    Fw::MediationManager* hub = context->MediationManager();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsExistsCMPRequest());
    EXPECT_FALSE(hub->IsInitializeFailed());
    ASSERT_NE(context->PerformanceMonitor(), nullptr);
    ASSERT_NE(context->NetworkManager(), nullptr);
    ASSERT_NE(context->RemoteConfig(), nullptr);
    EXPECT_NE(Journal(Fw::LocalGameAnalyticsClient::kJournal).find("app_start"), std::string::npos);

    // The dependency check answers from a worker thread: wait for it, then let its answer in.
    Fw::FirebaseApp* firebase = context->GetManager<Fw::FirebaseApp>();
    ASSERT_NE(firebase, nullptr);
    // The cast gives null for any other client type, so the check below also proves that the
    // shipped settings picked the local client.
    auto* local = dynamic_cast<Fw::LocalFirebaseClient*>(&firebase->Client());
    ASSERT_NE(local, nullptr);
    local->WaitForDependencyCheck();
    // Run has already returned, but the session still owns a live engine that can be stepped. The
    // journal is read after these frames because the start event may not be in it earlier.
    session.GetEngine().Step(1.0f / 60.0f);
    session.GetEngine().Step(1.0f / 60.0f);
    const std::string firebaseJournal = Journal(Fw::LocalFirebaseClient::kJournal);
    EXPECT_NE(firebaseJournal.find("app_start"), std::string::npos) << firebaseJournal;
    EXPECT_NE(firebaseJournal.find("Production"), std::string::npos);

    Fw::RemoteConfig* remote = context->RemoteConfig();
    EXPECT_TRUE(remote->IsInitialized());
    EXPECT_EQ(remote->GetLong("daily_bonus_coins"), 100);
    EXPECT_EQ(remote->GetBool("daily_bonus_enabled"), true);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
