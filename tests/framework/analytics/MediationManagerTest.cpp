/*
 * Checks the hub that starts attribution and analytics and then sends each event to the
 * destinations chosen by a target's bits. StartUp boots a context from the fixture's settings, so
 * a test changes settings before calling it, then steps frames until the hub reports ready. The
 * fake clients write into one shared list of lines, which lets tests compare the order between
 * destinations as well as the content. Once ready, the hub sends a start event and runs a routine
 * that sends performance figures at an interval of scaled time. Pause and focus notifications move
 * the start of the foreground period which those figures report.
 */
#include "framework/analytics/MediationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/PerformanceMonitor.h"
#include "support/AnalyticsTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using Lines = std::vector<std::string>;
using Target = Fw::AnalyticsTarget;

using analyticstest::FakeAdjustClient;
using analyticstest::FakeGameAnalyticsClient;

// A real context over FirebaseApp (fake client), optionally a PerformanceMonitor, and the hub with
// fake GameAnalytics and Adjust clients; every destination records into one list of lines.
class MediationManagerTest : public analyticstest::ContextFixture {
protected:
    // The value of `key` in a recorded "name k=v k=v" line.
    static std::string Value(const std::string& line, const std::string& key) {
        // The leading space keeps a short key from matching the end of a longer one, as
        // "frame_time" would inside "cpu_frame_time".
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) {
            return "<missing>";
        }
        // Skips the space, the key and the equals sign. In "ga performance fps=60" the space
        // before fps is at 14, so the value starts at 14 + 3 + 2 = 19.
        const std::size_t start = at + key.size() + 2;
        // For the last value on a line find gives npos; npos minus start is still larger than the
        // rest of the line, so substr runs to its end.
        return line.substr(start, line.find(' ', start) - start);
    }

    MediationManagerTest() {
        // This fake is built without a log and is given the shared one here, while the other two
        // take it in their constructors.
        firebase->log = log;
        settings->adjustAppToken = "app-token";
        settings->adjustEventLogColumnSeparate = true;
        // Adjust lines carry the mapped token in place of the event name, so "evt" shows up there
        // as "tok-evt".
        settings->adjustEventTokens["evt"] = "tok-evt";
        settings->adjustEventTokens["performance"] = "tok-perf";
    }

    // Boots the context with the wanted managers and returns the hub, usually not ready yet.
    // Leaving out Firebase or the monitor lets a test see how the hub copes without them.
    Fw::MediationManager& StartUp(bool withFirebase = true, bool withMonitor = true) {
        if (withFirebase) {
            AddManager<Fw::FirebaseApp>("firebase",
                                        [this](Fw::FirebaseApp& app) { app.SetClient(firebase); });
        }
        if (withMonitor) {
            AddManager<Fw::PerformanceMonitor>("monitor");
        }
        // Local copies let the template's factory capture the shared pointers by value, so it
        // holds the clients itself and does not reach them through the fixture.
        auto gaClient = gameAnalytics;
        auto adjustClient = adjust;
        engine::Assets::RegisterTemplate(
            "test/hub", "hub",
            [gaClient, adjustClient](engine::TemplateContext& context) -> engine::SceneObject& {
                engine::SceneObject& root = context.CreateRoot("MediationManager");
                root.AddComponent<Fw::MediationManager>(gaClient, adjustClient);
                return root;
            });
        // The hub's entry is added after the optional managers have been set up.
        settings->managerSettings._managers.emplace_back(Fw::ManagerSettings::Entry::value_type("hub"));
        // The settings are put to use from here on, so the interval, tokens and log switch have to
        // be set by now.
        Fw::Context& context = Boot();
        hub = context.MediationManager();
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns one.
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    // Steps at most ten frames until the hub's ready flag is set, and fails if it is not.
    void StepUntilReady() {
        for (int frame = 0; frame < 10 && !hub->IsExistsCMPRequest(); ++frame) {
            Step(kFrame64);
        }
        // A fatal failure leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(hub->IsExistsCMPRequest());
    }
    // Hands out the lines so far and empties the list in place. The clients hold the same vector,
    // so it must be cleared, not replaced.
    Lines Take() {
        Lines lines = *log;
        log->clear();
        return lines;
    }
    int CountStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const auto& line : *log) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Declared before the GameAnalytics and Adjust clients because their initializers below
    // already use it.
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    std::shared_ptr<analyticstest::FakeFirebaseClient> firebase =
        std::make_shared<analyticstest::FakeFirebaseClient>();
    std::shared_ptr<FakeGameAnalyticsClient> gameAnalytics = std::make_shared<FakeGameAnalyticsClient>(log);
    std::shared_ptr<FakeAdjustClient> adjust = std::make_shared<FakeAdjustClient>(log);
    Fw::MediationManager* hub = nullptr;
};

TEST_F(MediationManagerTest, StartUpStartsAttributionWaitsForGameAnalyticsThenBecomesReady) {
    Fw::MediationManager& manager = StartUp();
    EXPECT_FALSE(manager.IsExistsCMPRequest());
    EXPECT_EQ(adjust->appTokens, (Lines{"app-token"})) << "consent answered inside Initialize";
    // The GameAnalytics client waits for its service object, which takes frames to load, so it
    // cannot have started inside StartUp.
    EXPECT_EQ(gameAnalytics->starts, 0);
    StepUntilReady();
    EXPECT_EQ(gameAnalytics->starts, 1);
    EXPECT_FALSE(manager.IsInitializeFailed());
    // Comparing addresses shows that the hub works with the injected clients and has not put its
    // own in their place.
    EXPECT_EQ(&manager.Adjust().Client(), adjust.get());
    EXPECT_EQ(&manager.GameAnalytics().Client(), gameAnalytics.get());
}

TEST_F(MediationManagerTest, TargetBitsChooseTheDestinationsInFirebaseGameAnalyticsAdjustOrder) {
    StartUp();
    StepUntilReady();
    // Drops the start event's lines so that the table below compares only what it sends.
    Take();
    struct Case {
        int target;
        Lines expected;
    };
    // By this table bit 2 is Firebase, 4 is GameAnalytics and 8 is Adjust; 1 and 16 choose nothing
    // and must not disturb the others. So 6 = 2 + 4 gives two lines, and 255 gives all three in
    // the fixed order.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {}},
        {2, {"firebase evt a=1 b=x"}},
        {4, {"ga evt a=1 b=x"}},
        {8, {"adjust tok-evt a=1 b=x"}},
        {6, {"firebase evt a=1 b=x", "ga evt a=1 b=x"}},
        {1 | 8, {"adjust tok-evt a=1 b=x"}},
        {16 | 8, {"adjust tok-evt a=1 b=x"}},
        {255, {"firebase evt a=1 b=x", "ga evt a=1 b=x", "adjust tok-evt a=1 b=x"}},
    };
    Fw::MediationManager::Parameters parameters;
    parameters.Add("a", "1");
    parameters.Add("b", "x");
    for (const Case& c : cases) {
        // The cast from int lets through values that need not have an enumerator of their own.
        hub->SendEvent("evt", parameters, static_cast<Target>(c.target));
        EXPECT_EQ(Take(), c.expected) << "target " << c.target;
        hub->SendEvent("evt", "a", "1", static_cast<Target>(c.target));
        Lines single;
        for (std::string line : c.expected) {
            // Cuts the four characters of " b=x", so "ga evt a=1 b=x" becomes "ga evt a=1", the
            // line expected when only the first parameter is sent.
            single.push_back(line.substr(0, line.size() - 4));
        }
        EXPECT_EQ(Take(), single) << "single-parameter form, target " << c.target;
    }
}

TEST_F(MediationManagerTest, EveryDestinationGetsItsOwnCopyOfTheParameters) {
    firebase->answerAtOnce = false; // Firebase reads its map only after the check has answered
    StartUp();
    StepUntilReady();
    Take();
    Fw::MediationManager::Parameters parameters;
    parameters.Add("a", "1");
    hub->SendEvent("evt", parameters, Target::All);
    // Changed after sending but before Firebase answers. Were the map shared and not copied, the
    // Firebase line would read a=changed.
    parameters["a"] = "changed";
    firebase->Answer();
    Step(kFrame64);
    EXPECT_EQ(CountStartingWith("firebase evt a=1"), 1);
    // The start event was held back by the same unanswered check, so it also appears now, and just
    // once.
    EXPECT_EQ(CountStartingWith("firebase app_start"), 1);
}

TEST_F(MediationManagerTest, TheStartEventCarriesBuildMemoryAndQualityInOrder) {
    StartUp();
    StepUntilReady();
    Step(kFrame64);
    ASSERT_GE(log->size(), 2u);
    const std::string& first = (*log)[0];
    ASSERT_EQ(first.rfind("firebase app_start build_environment=Production system_memory_mb=", 0), 0u)
        << first;
    EXPECT_NE(first.find(" graphics_quality=0"), std::string::npos);
    EXPECT_LT(first.find("system_memory_mb="), first.find("graphics_quality="));
    // 17 is the length of "system_memory_mb=", so the text starts at the number, and stol stops at
    // the space behind it.
    const std::string memory = first.substr(first.find("system_memory_mb=") + 17);
    EXPECT_GT(std::stol(memory), 0);
    EXPECT_EQ((*log)[1].rfind("ga app_start build_environment=Production", 0), 0u);
}

TEST_F(MediationManagerTest, WithTheLogOffNothingIsSentAndTheHubIsStillReady) {
    settings->enabledLog = false;
    settings->logIntervalSeconds = 1.0f;
    StartUp();
    StepUntilReady();
    // Five seconds at an interval of one second would give several performance events if the
    // switch were ignored. The list was not emptied first, so it would show a start event too.
    Steps(64 * 5, kFrame64);
    EXPECT_TRUE(log->empty());
}

TEST_F(MediationManagerTest, PerformanceEventsGoOutEveryIntervalOfScaledTimeAndNoneAtScaleZero) {
    settings->logIntervalSeconds = 2.0f;
    StartUp();
    StepUntilReady();
    Take();
    // The routine began in the ready frame; its wait counts from the next one.
    Steps(127, kFrame64);
    // 127 frames are one short of the 128 that make up 2 s.
    EXPECT_EQ(CountStartingWith("firebase performance"), 0);
    Step(kFrame64);
    EXPECT_EQ(CountStartingWith("firebase performance"), 1);
    EXPECT_EQ(CountStartingWith("adjust tok-perf"), 1);

    engine::Time::SetTimeScale(0.0f);
    Steps(64 * 10, kFrame64);
    // At scale zero no scaled time passes, so ten seconds of frames add nothing to the wait.
    EXPECT_EQ(CountStartingWith("firebase performance"), 1);

    engine::Time::SetTimeScale(2.0f);
    Step(kFrame64); // the scale takes effect from this frame on
    // At scale 2 each frame counts 1/32 s, so the interval of 2 s takes 64 frames; these 128
    // frames add two events to the one already there.
    Steps(64 * 2, kFrame64);
    EXPECT_EQ(CountStartingWith("firebase performance"), 3) << "twice as often in real time";
    // The time scale is static engine state and is put back to normal before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MediationManagerTest,
       ThePerformanceEventAddsTimesToTheMonitorsFiguresAndTheForegroundLengthStartsAtZero) {
    settings->logIntervalSeconds = 1.0f;
    StartUp();
    StepUntilReady();
    Take();
    Steps(64, kFrame64);
    ASSERT_EQ(CountStartingWith("ga performance"), 1);
    std::string line;
    for (const auto& entry : *log) {
        if (entry.rfind("ga performance", 0) == 0) {
            line = entry;
        }
    }
    const Lines keys = {"fps=",
                        "cpu_frame_time=",
                        "gpu_frame_time=",
                        "average_frame_time=",
                        "used_memory=",
                        "unused_memory=",
                        "time_since_start=",
                        "foreground_start_unix_time=",
                        "foreground_time="};
    std::size_t at = 0;
    for (const auto& key : keys) {
        // Each search starts behind the previous match, so a key that exists but comes too early
        // is not found. The space also keeps "used_memory=" from matching inside "unused_memory=".
        const std::size_t found = line.find(" " + key, at);
        ASSERT_NE(found, std::string::npos) << key << " in order in " << line;
        at = found + 1;
    }
    EXPECT_EQ(Value(line, "time_since_start"), "1.015625"); // frame 65 of 1/64 s begins at 64/64 + 1/64
    // No pause has happened, so the foreground period began at time zero and its length equals the
    // time since the start.
    EXPECT_EQ(Value(line, "foreground_time"), Value(line, "time_since_start"));
    EXPECT_EQ(Value(line, "foreground_start_unix_time"), std::to_string(hub->ForegroundStartUnixTime()));
}

TEST_F(MediationManagerTest, APauseAndResumeBeginsAPeriodAtTheResumption) {
    StartUp();
    StepUntilReady();
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), 0.0f);
    Steps(10, kFrame64);
    GetEngine().PostApplicationPause(true);
    Steps(10, kFrame64);
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), 0.0f) << "a pause begins nothing";
    const std::int64_t before = hub->ForegroundStartUnixTime();
    // Notifications arrive at the start of a frame, before its time is advanced.
    const float resumedAt = engine::Time::TimeSinceStart();
    GetEngine().PostApplicationPause(false);
    Step(kFrame64);
    // Rules out a trivial pass: the start time was 0 before the resume, so the new one has to
    // differ from it.
    EXPECT_GT(resumedAt, 0.0f);
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), resumedAt);
    // Equality is allowed, since the wall clock may not have moved on between the two readings.
    EXPECT_GE(hub->ForegroundStartUnixTime(), before);
}

TEST_F(MediationManagerTest, FocusLossThenPauseThenResumeThenFocusBeginsExactlyOnePeriod) {
    StartUp();
    StepUntilReady();
    GetEngine().PostApplicationFocus(false);
    Steps(5, kFrame64);
    GetEngine().PostApplicationPause(true);
    Steps(5, kFrame64);
    // Neither losing focus nor pausing begins a period; the start still stands at the launch.
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), 0.0f);
    const float resumed = engine::Time::TimeSinceStart();
    GetEngine().PostApplicationPause(false);
    Step(kFrame64);
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), resumed);
    Steps(5, kFrame64);
    // Focus returns five frames after the resume, late enough that a second period would have a
    // visibly different start time.
    GetEngine().PostApplicationFocus(true);
    Step(kFrame64);
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), resumed) << "regained focus is the same transition";
}

TEST_F(MediationManagerTest, ACustomCallbackReplacesThePerformanceMap) {
    settings->logIntervalSeconds = 1.0f;
    StartUp();
    // Set before the hub is ready, because the performance routine begins in the ready frame. The
    // callback receives the finished map, and what it returns is sent in its place.
    hub->SetScheduleCustomCallback([](const Fw::MediationManager::Parameters& made) {
        Fw::MediationManager::Parameters replaced;
        // The made map holds nine entries, the same nine keys the performance test above looks for
        // in order.
        replaced.Add("entries", std::to_string(made.Count()));
        return replaced;
    });
    StepUntilReady();
    Take();
    // The first event is due after 64 frames and the second after 128, so 65 frames hold exactly
    // one round.
    Steps(65, kFrame64);
    EXPECT_EQ(Take(), (Lines{"firebase performance entries=9", "ga performance entries=9",
                             "adjust tok-perf entries=9"}));
}

TEST_F(MediationManagerTest, WithoutFirebaseTheFirebaseBitIsSkippedWithOneErrorLine) {
    // Opened before StartUp, so an error line caused by the start event would be counted as well.
    engine::LogCapture capture;
    StartUp(false);
    StepUntilReady();
    Take();
    hub->SendEvent("evt", "a", "1", Target::All);
    hub->SendEvent("evt", "a", "2", Target::FirebaseApp);
    EXPECT_EQ(Take(), (Lines{"ga evt a=1", "adjust tok-evt a=1"}));
    // The start event and both sends here address Firebase, yet the missing manager is reported
    // once and not for each event.
    EXPECT_EQ(capture.Count(LogLevel::Error, "no FirebaseApp"), 1u);
}

TEST_F(MediationManagerTest, WithoutAPerformanceMonitorTheRoutineLogsOnceAndSendsNothing) {
    settings->logIntervalSeconds = 1.0f;
    engine::LogCapture capture;
    StartUp(true, false);
    StepUntilReady();
    Take();
    // Three intervals pass, so a line logged per interval would be counted three times.
    Steps(64 * 3 + 1, kFrame64);
    EXPECT_EQ(CountStartingWith("firebase performance"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no PerformanceMonitor"), 1u);
}

TEST_F(MediationManagerTest, InitAgainRepeatsTheStartUpAndRunsASecondRoutine) {
    settings->logIntervalSeconds = 1.0f;
    StartUp();
    StepUntilReady();
    Steps(30, kFrame64);
    GetEngine().PostApplicationPause(true);
    Step(kFrame64);
    GetEngine().PostApplicationPause(false);
    Step(kFrame64);
    // Makes sure the period really has moved, so that the return to zero after Init means
    // something.
    ASSERT_GT(hub->ForegroundStartTime(), 0.0f);
    Take();
    hub->Init("", false);
    EXPECT_FLOAT_EQ(hub->ForegroundStartTime(), 0.0f);
    EXPECT_EQ(adjust->appTokens.size(), 2u);
    // Reached without a frame in between: the service object is already loaded, so the second
    // start finishes inside Init.
    EXPECT_EQ(gameAnalytics->starts, 2);
    EXPECT_EQ(CountStartingWith("firebase app_start"), 1);
    Take();
    // The first routine is 32 frames into its wait of 64 and sends after 32 and 96 more frames;
    // the second began with Init and sends after 64 and 128. That makes four events in 128 frames.
    Steps(64 * 2, kFrame64);
    EXPECT_EQ(CountStartingWith("firebase performance"), 4) << "two routines, two events each";
}

TEST_F(MediationManagerTest, AServiceObjectThatFailsToLoadEndsTheStartUpAsFailed) {
    // Replaces the service object's template with one that throws when built. It has to be
    // registered before StartUp, which begins the load.
    engine::Assets::RegisterTemplate(std::string(Fw::FrameworkAssets::kGameAnalyticsAddress),
                                     std::string(Fw::FrameworkAssets::kGameAnalyticsGuid),
                                     [](engine::TemplateContext&) -> engine::SceneObject& {
                                         throw std::runtime_error("no service object here");
                                     });
    engine::LogCapture capture;
    StartUp();
    Steps(5, kFrame64);
    EXPECT_TRUE(hub->IsInitializeFailed());
    // Failed and ready exclude each other: after a failed start the ready flag stays false, so
    // code waiting for it alone would wait on.
    EXPECT_FALSE(hub->IsExistsCMPRequest());
    EXPECT_EQ(gameAnalytics->starts, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "MediationManager initialization"), 1u);
    EXPECT_TRUE(log->empty()) << "no start event";
}

TEST_F(MediationManagerTest, DestroyingTheHubWhileItWaitsIsLoggedAsAFailedStartUp) {
    // A longer load keeps the hub waiting when it is destroyed in the next steps; otherwise the
    // start-up could finish first.
    engine::Assets::SetLatencyFrames(5);
    engine::LogCapture capture;
    StartUp();
    // The hub pointer must not be used after this; the checks below look only at the capture and
    // the client.
    engine::SceneObject::Destroy(hub->GetSceneObject());
    Steps(10, kFrame64);
    EXPECT_EQ(capture.Count(LogLevel::Error, "MediationManager initialization"), 1u);
    EXPECT_EQ(gameAnalytics->starts, 0);
    // The latency is static engine state, so it is put back for the tests that follow.
    engine::Assets::SetLatencyFrames(1);
}

} // namespace
