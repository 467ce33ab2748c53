/*
 * Steps a countdown frame by frame and checks which rates it reports, on which frames, and whether
 * it completes. The fixture starts the timer with a cancellation token and a Recorder whose
 * callbacks note each report. The rate is the elapsed share of the duration, and the time comes
 * from the frame delta or from a delta source given by the test. IsRunning is cleared only by
 * completion, so a loop that was cancelled or ended by an exception still reads as running.
 */
#include "game/time/CountdownTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

// Records what a timer reports, with the frame of each report.
struct Recorder {
    std::vector<float> rates;
    std::vector<std::int64_t> rateFrames;
    int completions = 0;
    // Stays at -1 until a completion is recorded, which no real frame number can match.
    std::int64_t completeFrame = -1;
    // Starts as true, so a check for false passes only if the completion callback has run and seen
    // the flag cleared.
    bool runningAtCompletion = true;
    CountdownTimer* timer = nullptr;

    // The callbacks capture this Recorder by address, so it must stay in place for as long as a
    // timer may still report to it.
    CountdownTimer::ProgressCallback Progress() {
        return [this](float rate) {
            rates.push_back(rate);
            rateFrames.push_back(engine::Time::FrameCount());
        };
    }
    CountdownTimer::CompleteCallback Complete() {
        return [this] {
            ++completions;
            completeFrame = engine::Time::FrameCount();
            runningAtCompletion = timer != nullptr && timer->IsRunning();
        };
    }
};

class CountdownTimerTest : public enginetest::EngineFixture {
protected:
    CountdownTimer Start(float duration, CountdownTimer::DeltaTimeSource source = {}) {
        timer_ =
            CountdownTimer::StartNew(duration, cancel_.Token(), log_.Progress(), log_.Complete(), source);
        // Set after StartNew, which is early enough because the timer reports nothing before its
        // first step. Completion then asks timer_ for its running state.
        log_.timer = &timer_;
        return timer_;
    }

    engine::CancellationTokenSource cancel_;
    Recorder log_;
    CountdownTimer timer_;
};

TEST_F(CountdownTimerTest, QuarterSecondStepsReportOnConsecutiveFramesAndCompleteWithTheLast) {
    Start(0.5f);
    EXPECT_TRUE(timer_.IsRunning()) << "running as soon as it is returned";
    EXPECT_TRUE(log_.rates.empty()) << "no report at the start";
    // Four steps of 0.125 s use up the 0.5 s, each adding 0.25 to the rate. The two extra steps
    // show that nothing is reported after completion.
    Steps(6, 0.125f);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(log_.rateFrames, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(log_.completions, 1);
    EXPECT_EQ(log_.completeFrame, 4);
    EXPECT_FALSE(log_.runningAtCompletion) << "IsRunning is cleared before the completion callback";
    EXPECT_FALSE(timer_.IsRunning());
}

TEST_F(CountdownTimerTest, TenthSecondStepsLeaveAFloatRemainderAndTakeASixthStep) {
    Start(0.5f);
    Steps(8, 0.1f);
    // Fatal on purpose: the checks below index up to rates[5], which would read past the end of a
    // shorter vector.
    ASSERT_EQ(log_.rates.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(log_.rates[i], 0.2f * static_cast<float>(i + 1), 1e-6f) << i;
        EXPECT_LT(log_.rates[i], log_.rates[i + 1]);
    }
    // About 1.5e-8 s is left after the fifth step: the rate already rounds to 1, yet it runs on.
    EXPECT_EQ(log_.rates[4], 1.0f);
    EXPECT_EQ(log_.rates[5], 1.0f);
    EXPECT_EQ(log_.rateFrames[5], 6);
    EXPECT_EQ(log_.completeFrame, 6);
    EXPECT_EQ(log_.completions, 1);
}

TEST_F(CountdownTimerTest, AnOvershootingLastStepReportsExactlyOne) {
    Start(0.5f);
    Steps(3, 0.3f);
    ASSERT_EQ(log_.rates.size(), 2u);
    // The first step gives 0.3 / 0.5 = 0.6. The second would give 1.2, but the rate is capped at
    // exactly 1 and the timer completes.
    EXPECT_FLOAT_EQ(log_.rates[0], 0.6f);
    EXPECT_EQ(log_.rates[1], 1.0f);
    EXPECT_EQ(log_.completions, 1);
}

TEST_F(CountdownTimerTest, TheDeltaSourceIsCalledOncePerStepInPlaceOfTheFrameDelta) {
    int calls = 0;
    Start(0.5f, [&calls] {
        ++calls;
        return 0.25f;
    });
    // The frame delta of 1/64 s would need 32 frames for 0.5 s, so finishing on frame 2 shows that
    // only the source's 0.25 s counts. The call count stays at 2 because a completed loop no
    // longer asks.
    Steps(4, kFrame64);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(log_.completeFrame, 2);
}

TEST_F(CountdownTimerTest, AZeroDeltaSourceNeverCompletesAndRepeatsItsRate) {
    float delta = 0.125f;
    // Captured by reference, so the test can change the delta while the loop runs.
    Start(1.0f, [&delta] { return delta; });
    Step();
    delta = 0.0f;
    Steps(5);
    // One step of 0.125 and five of zero give six equal reports: a zero delta still reports but
    // takes nothing off the remaining 0.875 s.
    EXPECT_EQ(log_.rates, (std::vector<float>(6, 0.125f)));
    EXPECT_EQ(log_.completions, 0);
    EXPECT_TRUE(timer_.IsRunning());
}

TEST_F(CountdownTimerTest, NoStepAtAllWhileTheTimeScaleIsZeroWhateverTheSource) {
    int calls = 0;
    Start(0.5f, [&calls] {
        ++calls;
        return 0.25f;
    });
    GameTime::SetTimeScale(0.0f);
    Steps(10, 0.125f);
    // The source is not even asked while the scale is zero, so a source with its own clock cannot
    // get past a pause. Once the scale is back, the full 0.5 s still has to run.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log_.rates.empty());
    EXPECT_EQ(log_.completions, 0);
    GameTime::SetTimeScale(1.0f);
    Steps(2, 0.125f);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(log_.completions, 1);
}

TEST_F(CountdownTimerTest, CancellingBetweenStepsEndsItSilentlyAndLeavesItRunning) {
    Start(0.5f);
    Steps(2, 0.125f);
    cancel_.Cancel();
    Steps(6, 0.125f);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(log_.completions, 0);
    // Cancelling is not completing, so the flag stays set although no further step happens.
    EXPECT_TRUE(timer_.IsRunning());
}

TEST_F(CountdownTimerTest, CancellingInsideAStepSkipsThatStepsReports) {
    // Cancelled by the delta source on the finishing step: neither the last rate nor the completion come.
    int calls = 0;
    Start(0.5f, [this, &calls] {
        // The second call returns the delta that would use up the 0.5 s, so the token has to be
        // looked at again after the source was called and before anything is reported.
        if (++calls == 2) {
            cancel_.Cancel();
        }
        return 0.25f;
    });
    engine::LogCapture capture;
    Steps(4);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.5f}));
    EXPECT_EQ(log_.completions, 0);
    EXPECT_TRUE(timer_.IsRunning());
    EXPECT_TRUE(capture.Entries().empty()) << "a cancellation is silent";
}

TEST_F(CountdownTimerTest, ATimerWithoutCallbacksStillCountsDown) {
    // No progress callback and an empty completion one, so finishing must not try to call either.
    CountdownTimer timer = CountdownTimer::StartNew(0.25f, {}, CountdownTimer::CompleteCallback{});
    Step(0.125f);
    EXPECT_TRUE(timer.IsRunning());
    Step(0.125f);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(CountdownTimerTest, ADurationOfZeroOrLessReportsOneOnItsFirstStepAndCompletes) {
    // With the frame delta, and with a negative delta that would otherwise push the remainder up.
    const CountdownTimer::DeltaTimeSource sources[] = {{}, [] { return -1.0f; }};
    // NaN makes any ordered comparison false, so a plain test for duration <= 0 would let it
    // through and the loop would not end.
    for (float duration : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        for (const CountdownTimer::DeltaTimeSource& source : sources) {
            SCOPED_TRACE(testing::Message() << duration << (source ? " negative source" : " frame delta"));
            // Assigned in place, which keeps the address held by the callbacks and clears the
            // counts of the previous case.
            log_ = Recorder{};
            Start(duration, source);
            EXPECT_TRUE(timer_.IsRunning());
            Steps(3);
            EXPECT_EQ(log_.rates, (std::vector<float>{1.0f}));
            EXPECT_EQ(log_.completions, 1);
            EXPECT_FALSE(timer_.IsRunning());
        }
    }
}

TEST_F(CountdownTimerTest, SetRemainingRetargetsARunningLoop) {
    Start(1.0f);
    Step(0.25f);
    // The first step leaves 0.75 s. Cut down to 0.125 s, the next 0.25 s step overshoots and
    // reports 1, where it would otherwise have reported 0.5.
    timer_.SetRemaining(0.125f);
    Step(0.25f);
    EXPECT_EQ(log_.rates, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(log_.completions, 1);
}

TEST_F(CountdownTimerTest, AThrowingCallbackEndsTheLoopAndIsLoggedOnce) {
    int reports = 0;
    bool completed = false;
    CountdownTimer timer = CountdownTimer::StartNew(
        0.5f, {},
        [&reports](float) {
            ++reports;
            throw std::runtime_error("progress handler broke");
        },
        [&completed] { completed = true; });
    engine::LogCapture capture;
    // Four steps would have finished the countdown, so a single report after six shows that the
    // first exception ended the loop for good.
    Steps(6, 0.125f);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "progress handler broke"), 1u);
}

TEST_F(CountdownTimerTest, ARunningLoopKeepsItsTimerAliveWithoutAHandle) {
    // The returned handle is dropped at once, so only the loop itself can keep the timer's state
    // alive over the two steps.
    bool completed = false;
    (void)CountdownTimer::StartNew(0.25f, {}, [&completed] { completed = true; });
    Steps(2, 0.125f);
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace Orrin::Game
