/*
 * Exercises PlatformServices against the desktop bridge, a bridge that records calls and hands out
 * numbered handles, and a review manager whose steps wait a scripted number of frames. The API
 * level and the vibration handles are cached on first use, so a test that needs its own bridge
 * installs it before asking for either. The bridge tests check caching, retry after a failure and
 * the release of class handles. The review tests step frames by hand and compare the script's call
 * list with the state of the returned task.
 */
#include "framework/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/platform/DesktopAndroidBridge.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;
using KestrelFramework::Fw::AndroidNames;
using KestrelFramework::Fw::BridgeHandle;
using KestrelFramework::Fw::DesktopAndroidBridge;
using KestrelFramework::Fw::IAndroidBridge;
using KestrelFramework::Fw::IReviewManager;
using KestrelFramework::Fw::PlatformServices;
using KestrelFramework::Fw::ReviewFlowRequest;
using KestrelFramework::Fw::ReviewInfo;

// Answers like a device of the given API level and records every call; can fail the next level reads.
class RecordingBridge final : public IAndroidBridge {
public:
    explicit RecordingBridge(int apiLevel) : apiLevel(apiLevel) {}

    BridgeHandle OpenClass(const std::string& className) override {
        calls.push_back("open " + className);
        // Class handles count up from 1 and are not reused, so 0 stays free to mean no handle and
        // a release can be traced to its own open.
        const BridgeHandle handle = next++;
        classNames[handle] = className;
        ++openClasses;
        return handle;
    }
    void ReleaseClass(BridgeHandle javaClass) override {
        // A handle that was never opened would be recorded with an empty name and push openClasses
        // off balance, so a stray release does not go unnoticed in the counts.
        calls.push_back("release " + classNames[javaClass]);
        --openClasses;
    }
    int GetStaticInt(BridgeHandle javaClass, const std::string& field) override {
        calls.push_back("int " + classNames[javaClass] + "." + field);
        if (field == AndroidNames::SdkLevelField) {
            // The read is already recorded at this point, so failed reads count as reads. One
            // failure is used up per throw, and the read after the last one succeeds.
            if (levelFailures > 0) {
                --levelFailures;
                throw engine::Error("no such class");
            }
            return apiLevel;
        }
        // Other fields answer -1; the vibration test looks only at whether an amplitude is
        // present, not at its number.
        return -1;
    }
    BridgeHandle GetStaticObject(BridgeHandle javaClass, const std::string& field) override {
        calls.push_back("object " + classNames[javaClass] + "." + field);
        return activity;
    }
    BridgeHandle CallObjectMethod(BridgeHandle object, const std::string& method,
                                  const std::string& argument) override {
        calls.push_back("call " + method + "(" + argument + ")");
        // Only the object handed out by GetStaticObject leads to the vibrator, so a Vibrator() of
        // 2000 proves that the activity was the target of the call.
        return object == activity ? vibrator : 0;
    }

    // Matches whole lines, so class, field and argument must all agree. kLevelRead below is put
    // together in the format that GetStaticInt records.
    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& c : calls) {
            count += c == call ? 1 : 0;
        }
        return count;
    }

    // Object handles sit far above the class handles counted from 1, so the two kinds do not get
    // mixed up in these short tests.
    static constexpr BridgeHandle activity = 1000;
    static constexpr BridgeHandle vibrator = 2000;
    int apiLevel;
    int levelFailures = 0;
    int openClasses = 0;
    BridgeHandle next = 1;
    std::map<BridgeHandle, std::string> classNames;
    std::vector<std::string> calls;
};

const std::string kLevelRead =
    std::string("int ") + AndroidNames::BuildVersionClass + "." + AndroidNames::SdkLevelField;

class PlatformServicesTest : public enginetest::EngineFixture {
protected:
    // Hands the bridge back so that the test can change its answers and read its log after
    // PlatformServices has taken it.
    std::shared_ptr<RecordingBridge> InstallBridge(int apiLevel) {
        auto bridge = std::make_shared<RecordingBridge>(apiLevel);
        PlatformServices::SetBridge(bridge);
        return bridge;
    }
};

TEST_F(PlatformServicesTest, DesktopStandInAnswersWithoutThrowing) {
    engine::LogCapture capture;
    EXPECT_EQ(PlatformServices::GetSdkLevel(), DesktopAndroidBridge::DefaultApiLevel);
    const auto& vibration = PlatformServices::Vibration();
    EXPECT_TRUE(vibration.Enabled());
    EXPECT_NE(vibration.Vibrator(), 0u);
    EXPECT_NE(vibration.EffectClass(), 0u);
    EXPECT_EQ(vibration.DefaultAmplitude(), DesktopAndroidBridge::DefaultAmplitude);
    EXPECT_EQ(capture.Count(LogLevel::Info, "vibration is a no-op"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    // Only the kept effect class stays open.
    EXPECT_EQ(static_cast<DesktopAndroidBridge&>(PlatformServices::Bridge()).OpenClassCount(), 1u);

    // A separate bridge, not the installed one: unknown classes, objects and handles must give
    // zero or be ignored instead of throwing.
    DesktopAndroidBridge bridge(21);
    EXPECT_EQ(bridge.GetStaticInt(bridge.OpenClass("no.such.Class"), "FIELD"), 0);
    EXPECT_EQ(bridge.CallObjectMethod(12345, "anything", "x"), 0u);
    EXPECT_NO_THROW(bridge.ReleaseClass(999));
}

TEST_F(PlatformServicesTest, SdkLevelIsAskedOnceAndCached) {
    auto bridge = InstallBridge(30);
    EXPECT_EQ(PlatformServices::GetSdkLevel(), 30);
    bridge->apiLevel = 31; // a second read would see this
    EXPECT_EQ(PlatformServices::GetSdkLevel(), 30);
    EXPECT_EQ(PlatformServices::GetSdkLevel(), 30);
    EXPECT_EQ(bridge->Count(kLevelRead), 1);
    // The version class is needed only for the read, so its one release goes with the one read.
    EXPECT_EQ(bridge->Count(std::string("release ") + AndroidNames::BuildVersionClass), 1);
}

TEST_F(PlatformServicesTest, FailedLevelReadReleasesTheClassCachesNothingAndIsRetried) {
    auto bridge = InstallBridge(29);
    bridge->levelFailures = 1;
    // The error reaches the caller, yet the class opened for the read must be released on this
    // path too, or openClasses would stay at 1.
    EXPECT_THROW(PlatformServices::GetSdkLevel(), engine::Error);
    EXPECT_EQ(bridge->Count(std::string("release ") + AndroidNames::BuildVersionClass), 1);
    EXPECT_EQ(bridge->openClasses, 0);

    EXPECT_EQ(PlatformServices::GetSdkLevel(), 29);
    EXPECT_EQ(PlatformServices::GetSdkLevel(), 29);
    EXPECT_EQ(bridge->Count(kLevelRead), 2); // the failed read, then one that was cached
    EXPECT_EQ(PlatformServices::Vibration().Vibrator(), RecordingBridge::vibrator);
}

class VibrationHandlesTest : public PlatformServicesTest, public testing::WithParamInterface<int> {};

TEST_P(VibrationHandlesTest, EffectClassIsHeldFromLevel26On) {
    const int level = GetParam();
    auto bridge = InstallBridge(level);
    const auto& vibration = PlatformServices::Vibration();
    const bool hasEffect = level >= 26;
    EXPECT_TRUE(vibration.Enabled());
    EXPECT_EQ(vibration.Vibrator(), RecordingBridge::vibrator);
    EXPECT_EQ(vibration.EffectClass() != 0, hasEffect);
    EXPECT_EQ(vibration.DefaultAmplitude().has_value(), hasEffect);
    // The accessors above return kept values, so the system service was looked up just once.
    EXPECT_EQ(bridge->Count(std::string("call ") + AndroidNames::SystemServiceMethod + "(" +
                            AndroidNames::VibratorService + ")"),
              1);
    EXPECT_EQ(bridge->Count(std::string("open ") + AndroidNames::VibrationEffectClass), hasEffect ? 1 : 0);
    EXPECT_EQ(bridge->openClasses, hasEffect ? 1 : 0); // the effect class is kept, the rest released
    // Compared by address: a later call must return the same object, not an equal one built again.
    EXPECT_EQ(&PlatformServices::Vibration(), &vibration);
}

// 25 and 26 lie on either side of the boundary. At 25 the effect class is not opened, there is no
// amplitude and no class stays open; at 26 and 34 one class stays open and the amplitude is there.
INSTANTIATE_TEST_SUITE_P(ApiLevels, VibrationHandlesTest, testing::Values(25, 26, 34));

TEST_F(PlatformServicesTest, ConsentAnswersOnceBeforeReturningWithNoText) {
    std::vector<std::pair<std::string, bool>> answers;
    bool returned = false;
    // A callback that came late would either find returned already true or leave answers empty for
    // the size check below.
    PlatformServices::RequestConsent([&](const std::string& message, bool granted) {
        EXPECT_FALSE(returned);
        answers.emplace_back(message, granted);
    });
    returned = true;
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, "");
    EXPECT_FALSE(answers[0].second);

    engine::LogCapture capture;
    // A null callback must end in one logged error, not in a call through it.
    PlatformServices::RequestConsent(nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "RequestConsent"), 1u);
}

// A review service whose steps take some frames and whose answers the test chooses.
class RecordingReviewManager final : public IReviewManager {
public:
    // Shared by the test, the factory and each manager made, so the record outlives a manager and
    // the test can change the answers between flows.
    struct Script {
        int frames = 2;
        std::string requestError;
        bool launchThrows = false;
        std::vector<std::string> calls;
        int made = 0;
    };
    explicit RecordingReviewManager(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    engine::Task<ReviewFlowRequest> RequestReviewFlowAsync(engine::CancellationToken token) override {
        return Request(script_, token);
    }
    engine::Task<void> LaunchReviewFlowAsync(ReviewInfo info, engine::CancellationToken token) override {
        return Launch(script_, info, token);
    }

private:
    // A static coroutine that takes the script by value: its frame owns what it needs and does not
    // touch the manager after a suspension, so the manager may be gone while the task still waits.
    static engine::Task<ReviewFlowRequest> Request(std::shared_ptr<Script> script,
                                                   engine::CancellationToken token) {
        script->calls.push_back("request");
        // Each pass waits one frame, so with frames = 2 the answer comes on the second step. The
        // token goes into the wait, which is where a cancellation gets in.
        for (int i = 0; i < script->frames; ++i) {
            co_await engine::NextFrame(token);
        }
        // The info is filled in even when there is an error, so a flow that overlooked the error
        // would give itself away with a "launch 77" line.
        co_return ReviewFlowRequest{script->requestError, ReviewInfo{77}};
    }
    static engine::Task<void> Launch(std::shared_ptr<Script> script, ReviewInfo info,
                                     engine::CancellationToken token) {
        script->calls.push_back("launch " + std::to_string(info.handle));
        for (int i = 0; i < script->frames; ++i) {
            co_await engine::NextFrame(token);
        }
        // Thrown only after the waiting frames, so the error reaches a flow that is already
        // suspended on the launch, and "launched" is not recorded.
        if (script->launchThrows) {
            throw engine::Error("launch failed");
        }
        script->calls.push_back("launched");
    }
    std::shared_ptr<Script> script_;
};

class ReviewFlowTest : public PlatformServicesTest {
protected:
    ReviewFlowTest() : script(std::make_shared<RecordingReviewManager::Script>()) {
        // The factory captures this copy and not the fixture itself, so it stays valid even if it
        // is kept longer than the fixture lives.
        auto shared = script;
        PlatformServices::SetReviewManagerFactory([shared] {
            ++shared->made;
            return std::make_unique<RecordingReviewManager>(shared);
        });
    }
    static bool Succeeded(const engine::Task<void>& task) { return task.IsDone() && !task.IsFaulted(); }
    std::shared_ptr<RecordingReviewManager::Script> script;
};

TEST_F(ReviewFlowTest, DesktopReviewEndsQuietlyAtOnce) {
    // Takes out the fixture's factory, which leaves the desktop path: the task is done without a
    // single frame being stepped.
    PlatformServices::SetReviewManagerFactory(nullptr);
    engine::LogCapture capture;
    auto review = PlatformServices::RequestReviewAsync();
    EXPECT_TRUE(Succeeded(review));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

TEST_F(ReviewFlowTest, SuccessfulRequestLaunchesTheFlowWithItsInfo) {
    auto review = PlatformServices::RequestReviewAsync();
    // The second frame ends the request and starts the launch in the same step, so the launch is
    // listed while the flow still waits. Two more frames end it.
    Steps(2);
    EXPECT_FALSE(review.IsDone());
    EXPECT_EQ(script->calls, (std::vector<std::string>{"request", "launch 77"}));
    Steps(2);
    EXPECT_TRUE(Succeeded(review));
    EXPECT_EQ(script->calls.back(), "launched");
    EXPECT_EQ(script->made, 1);
}

TEST_F(ReviewFlowTest, RequestErrorFinishesWithoutLaunching) {
    script->requestError = "quota";
    engine::LogCapture capture;
    auto review = PlatformServices::RequestReviewAsync();
    // Two frames bring the answer, and the third leaves room for a launch that must not come. An
    // error answer is a normal end: the task succeeds and nothing is logged as a warning or error.
    Steps(3);
    EXPECT_TRUE(Succeeded(review));
    EXPECT_EQ(script->calls, std::vector<std::string>{"request"});
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

TEST_F(ReviewFlowTest, CancellationAndFailuresFailTheFlow) {
    engine::CancellationTokenSource before;
    // Canceled before the call, the flow must end before it asks the factory for a manager, so
    // made stays 0.
    before.Cancel();
    auto early = PlatformServices::RequestReviewAsync(before.Token());
    EXPECT_TRUE(early.IsCanceled());
    EXPECT_EQ(script->made, 0);

    engine::CancellationTokenSource during;
    auto waiting = PlatformServices::RequestReviewAsync(during.Token());
    // One of the request's two frames has passed when the cancel comes, so the flow ends inside
    // the request and does not reach the launch.
    Step();
    during.Cancel();
    Steps(2);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(script->calls, std::vector<std::string>{"request"});

    script->calls.clear();
    script->launchThrows = true;
    auto failing = PlatformServices::RequestReviewAsync();
    // Two frames for the request and two for the launch, which throws at its end.
    Steps(4);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    // Result rethrows the launch's own error, so the caller can tell a failure from a
    // cancellation.
    EXPECT_THROW(failing.Result(), engine::Error);
}

} // namespace
