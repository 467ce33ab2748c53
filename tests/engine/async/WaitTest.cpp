/*
 * Checks in which frame each wait resumes its coroutine, and how a cancellation or a throwing
 * predicate reaches it. Small coroutines await one kind of wait and then write the current frame
 * number through a pointer into the test's locals; the tests step the engine and compare that
 * number. Because 0 stands for "not ended yet", the waits under test are begun or finished in
 * frame 1 or later. The place within frame 1 where a wait is registered matters as much as the
 * frame, so the tests begin waits before, during and after the update walk.
 */
#include "engine/async/Wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::CancellationToken;
using engine::DelayType;
using engine::Task;
using engine::Time;

constexpr float kFrame60 = 1.0f / 60.0f;
// A power of two, so sums of it are exact in float: sixteen of them make 0.25 with no rounding.
// 1/60 has no exact float form, so its sums can miss a span by a hair and end one frame later.
constexpr float kFrame64 = 1.0f / 64.0f;

// The pointer is written after the wait, long after the call returned, so the variable must
// outlive the coroutine.
Task<void> DelayThenRecord(float seconds, DelayType type, std::int64_t* doneFrame) {
    co_await engine::Delay(seconds, {}, type);
    *doneFrame = Time::FrameCount();
}

Task<void> NextFrameThenRecord(std::int64_t* doneFrame) {
    co_await engine::NextFrame();
    *doneFrame = Time::FrameCount();
}

// The frame a delay begun in frame `began` ends in, from the same float sums the engine keeps:
// nothing is added in the frame it began, then one scaled (or unscaled) delta per frame.
std::int64_t ExpectedDelayFrame(float delta, float scale, float seconds, DelayType type, std::int64_t began) {
    // Only a scaled delay feels the time scale; Unscaled and Realtime are both expected to advance
    // by the plain delta.
    const float perFrame = type == DelayType::Scaled ? delta * scale : delta;
    float sum = 0.0f;
    // Starting one frame after `began` means that even a span of 0 ends in the next frame: begun
    // in frame 1, it ends in frame 2.
    for (std::int64_t frame = began + 1; frame <= began + 1000; ++frame) {
        sum += perFrame;
        // Adding up and comparing as floats, instead of dividing seconds by delta, keeps the same
        // rounding. With 1/64 and 0.25 from frame 1, the sixteenth addition reaches the span, in
        // frame 17.
        if (sum >= seconds) {
            return frame;
        }
    }
    // The span was not reached within 1000 frames, as when scale 0 makes each addition 0.
    return -1;
}

// Where in frame 1 the wait is registered.
enum class Registered { BetweenFrames, BeforeUpdateWalk, AfterUpdateWalk };

class WaitFixture : public enginetest::EngineFixture {
protected:
    // Runs `start` at the chosen point of frame 1 (or right after it), then steps `frames` more.
    void StartInFrameOne(Registered where, std::function<void()> start, float delta) {
        // Set before the step, so that frame 1 already runs at this scale.
        Time::SetTimeScale(scale);
        // Declared outside the branches so that it is still alive when Step runs the handler
        // below.
        engine::Subscription afterWalk;
        if (where == Registered::BeforeUpdateWalk) {
            GetEngine().PostToMainThread(start);
        } else if (where == Registered::AfterUpdateWalk) {
            afterWalk = GetEngine().EveryUpdate().Add([&] {
                if (Time::FrameCount() == 1) {
                    start();
                }
            });
        }
        Step(delta);
        // The frame count is still 1 after the step, so a wait begun here also counts as begun in
        // frame 1. That lets the tests use the same start frame for all three places.
        if (where == Registered::BetweenFrames) {
            start();
        }
    }
    // Set by a test before it calls StartInFrameOne, which hands it to the engine.
    float scale = 1.0f;
};

struct DelayCase {
    float delta;
    float scale;
    float seconds;
    DelayType type;
    Registered where;
};

class DelayBoundary : public WaitFixture, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayBoundary, EndsInTheFrameTheFloatSumReachesTheSpan) {
    const DelayCase& c = GetParam();
    scale = c.scale;
    std::int64_t doneFrame = 0;
    StartInFrameOne(
        c.where, [&] { DelayThenRecord(c.seconds, c.type, &doneFrame).Forget(); }, c.delta);
    // Whichever place the wait was registered in, it began in frame 1, so `where` has no part in
    // the expected frame.
    const std::int64_t expected = ExpectedDelayFrame(c.delta, c.scale, c.seconds, c.type, 1);
    // Stops at the first recorded frame. The limit is for the delays that never end; the longest
    // of the others needs about 90 steps.
    for (int i = 0; i < 300 && doneFrame == 0; ++i) {
        Step(c.delta);
    }
    if (expected < 0) {
        EXPECT_EQ(doneFrame, 0) << "a scaled delay stands still at scale 0";
    } else {
        EXPECT_EQ(doneFrame, expected);
    }
}

// The cases pair exact sums with rounded ones and cover a scale of 0, where only the scaled delay
// stands still. At 1/64 and scale 1.5 a frame adds 0.0234375: 0.75 takes exactly 32 additions and
// ends in frame 33, while 0.1 falls between the fourth and fifth and ends in frame 6.
INSTANTIATE_TEST_SUITE_P(
    Wait, DelayBoundary,
    testing::Values(DelayCase{kFrame64, 1.0f, 0.25f, DelayType::Scaled, Registered::BetweenFrames},
                    DelayCase{kFrame64, 1.0f, 0.25f, DelayType::Scaled, Registered::BeforeUpdateWalk},
                    DelayCase{kFrame64, 1.0f, 0.25f, DelayType::Scaled, Registered::AfterUpdateWalk},
                    DelayCase{kFrame64, 1.5f, 0.75f, DelayType::Scaled, Registered::BetweenFrames},
                    DelayCase{kFrame64, 1.5f, 0.1f, DelayType::Scaled, Registered::AfterUpdateWalk},
                    DelayCase{kFrame64, 0.0f, 0.25f, DelayType::Scaled, Registered::BetweenFrames},
                    DelayCase{kFrame64, 0.0f, 0.25f, DelayType::Unscaled, Registered::BetweenFrames},
                    DelayCase{kFrame60, 1.0f, 1.0f, DelayType::Scaled, Registered::BeforeUpdateWalk},
                    DelayCase{kFrame60, 1.0f, 0.05f, DelayType::Scaled, Registered::AfterUpdateWalk},
                    DelayCase{kFrame60, 1.5f, 1.5f, DelayType::Scaled, Registered::BetweenFrames},
                    DelayCase{kFrame60, 1.5f, 1.5f, DelayType::Unscaled, Registered::BetweenFrames},
                    DelayCase{kFrame60, 0.0f, 0.5f, DelayType::Realtime, Registered::AfterUpdateWalk},
                    DelayCase{kFrame60, 0.0f, 0.5f, DelayType::Scaled, Registered::AfterUpdateWalk},
                    DelayCase{kFrame60, 1.0f, 0.0f, DelayType::Scaled, Registered::BeforeUpdateWalk}));

TEST(WaitSums, DelayOfOneAndAHalfAtScaleOneAndAHalfEndsSixtyOneFramesLater) {
    // The documented anchor for the sums above: 60 steps of 0.025f fall just short of 1.5.
    EXPECT_EQ(ExpectedDelayFrame(kFrame60, 1.5f, 1.5f, DelayType::Scaled, 0), 61);
    // The exact counterpart: no rounding, so no extra frame.
    EXPECT_EQ(ExpectedDelayFrame(kFrame64, 1.0f, 0.25f, DelayType::Scaled, 0), 16);
}

class NextFrameBoundary : public WaitFixture, public testing::WithParamInterface<Registered> {};

TEST_P(NextFrameBoundary, EndsInTheNextFramesUpdateWalkNeverThisOne) {
    std::int64_t doneFrame = 0;
    // The hard case is BeforeUpdateWalk: the wait is already registered when frame 1's walk comes
    // by, and that walk must pass it over.
    StartInFrameOne(
        GetParam(), [&] { NextFrameThenRecord(&doneFrame).Forget(); }, kFrame60);
    EXPECT_EQ(doneFrame, 0);
    // Two steps, though one should do: a wait that ended a frame late would then record 3 instead
    // of staying at 0.
    Steps(2);
    EXPECT_EQ(doneFrame, 2);
}

INSTANTIATE_TEST_SUITE_P(Wait, NextFrameBoundary,
                         testing::Values(Registered::BetweenFrames, Registered::BeforeUpdateWalk,
                                         Registered::AfterUpdateWalk));

Task<void> UntilThenRecord(std::function<bool()> predicate, std::int64_t* doneFrame) {
    // The predicate is moved into the wait, but what it captures by reference still belongs to the
    // caller.
    co_await engine::WaitUntil(std::move(predicate));
    *doneFrame = Time::FrameCount();
}

TEST_F(WaitFixture, WaitUntilTestsAtEachUpdateWalkNeverAtTheCall) {
    int calls = 0;
    bool ready = true;
    std::int64_t doneFrame = 0;
    Task<void> task = UntilThenRecord(
        [&] {
            ++calls;
            // True from the third call on: frames 1 and 2 answer false and frame 3 ends the wait.
            // A final count of 3 also shows one test per frame.
            return ready && calls > 2;
        },
        &doneFrame);
    EXPECT_EQ(calls, 0) << "already true, still not tested at the call";
    Steps(2);
    EXPECT_EQ(doneFrame, 0);
    Step();
    EXPECT_EQ(doneFrame, 3);
    EXPECT_EQ(calls, 3);
}

Task<void> UntilThrows(std::string* caught) {
    try {
        // The throw happens inside the engine's update walk, yet it must surface here at the
        // co_await, where the coroutine can catch it.
        co_await engine::WaitUntil([]() -> bool { throw engine::Error("the predicate broke"); });
    } catch (const engine::Error& error) {
        *caught = error.what();
    }
}

TEST_F(WaitFixture, ThrowingPredicateEndsTheWaitWithItsError) {
    std::string caught;
    Task<void> task = UntilThrows(&caught);
    Step();
    EXPECT_EQ(caught, "the predicate broke");
}

Task<void> EndOfFrameTwice(std::vector<std::int64_t>* frames) {
    co_await engine::WaitEndOfFrame();
    frames->push_back(Time::FrameCount());
    // Registered during the end-of-frame walk: the next frame's.
    co_await engine::WaitEndOfFrame();
    frames->push_back(Time::FrameCount());
}

TEST_F(WaitFixture, WaitEndOfFrameEndsThisFramesWalkOrTheNextWhenCalledDuringIt) {
    std::vector<std::int64_t> frames;
    // The update handlers run before the end-of-frame walk, so the first wait can still end in
    // frame 1.
    auto sub = GetEngine().EveryUpdate().Add([&] {
        if (Time::FrameCount() == 1) {
            EndOfFrameTwice(&frames).Forget();
        }
    });
    // The second wait should end in frame 2; the third step would expose one that ended late.
    Steps(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

enum class WaitKind { NextFrame, Delay, Until, EndOfFrame };
enum class CancelAt { BeforeTheCall, RightAfterRegistering, InALaterFrame };

Task<void> AwaitKind(WaitKind kind, CancellationToken token, std::int64_t* canceledFrame) {
    try {
        if (kind == WaitKind::NextFrame) {
            co_await engine::NextFrame(token);
        } else if (kind == WaitKind::Delay) {
            co_await engine::Delay(10.0f, token);
        } else if (kind == WaitKind::Until) {
            // Never true, so only the token can end this wait.
            co_await engine::WaitUntil([] { return false; }, token);
        } else {
            co_await engine::WaitEndOfFrame(token);
        }
    } catch (const engine::OperationCanceled&) {
        *canceledFrame = Time::FrameCount();
    }
}

struct CancelCase {
    WaitKind kind;
    CancelAt at;
    std::int64_t expectedFrame; // the frame the catch runs in; 0: not canceled (it ended first)
};

class WaitCancellation : public WaitFixture, public testing::WithParamInterface<CancelCase> {};

// Registered in frame 1 after OnUpdate; a cancellation is noticed at the wait's next check.
TEST_P(WaitCancellation, ResumesWithOperationCanceledAtTheNextCheck) {
    const CancelCase& c = GetParam();
    engine::CancellationTokenSource source;
    std::int64_t canceledFrame = 0;
    bool startedSynchronously = false;
    auto sub = GetEngine().EveryUpdate().Add([&] {
        if (Time::FrameCount() == 1) {
            if (c.at == CancelAt::BeforeTheCall) {
                source.Cancel();
            }
            AwaitKind(c.kind, source.Token(), &canceledFrame).Forget();
            // The coroutine runs inside the call up to its first suspension, so if the token made
            // the wait throw at once, the catch has already written frame 1 by now.
            startedSynchronously = canceledFrame == 1;
            if (c.at == CancelAt::RightAfterRegistering) {
                source.Cancel();
            }
        }
        // Frame 4's update walk is over when this handler runs, so a delay or WaitUntil notices
        // the cancellation in frame 5.
        if (Time::FrameCount() == 4 && c.at == CancelAt::InALaterFrame) {
            source.Cancel();
        }
    });
    Steps(6);
    EXPECT_EQ(canceledFrame, c.expectedFrame);
    if (c.at == CancelAt::BeforeTheCall) {
        // The frame number alone would not prove this: an end-of-frame wait canceled after
        // registering is also caught in frame 1, but later, in that frame's closing walk.
        EXPECT_TRUE(startedSynchronously) << "a cancelled token throws at the call";
    }
}

// After registration in frame 1, the update-walk waits are next checked in frame 2, the
// end-of-frame wait still in frame 1. By frame 4 the end-of-frame wait has long ended normally,
// hence its 0.
INSTANTIATE_TEST_SUITE_P(Wait, WaitCancellation,
                         testing::Values(CancelCase{WaitKind::NextFrame, CancelAt::BeforeTheCall, 1},
                                         CancelCase{WaitKind::NextFrame, CancelAt::RightAfterRegistering, 2},
                                         CancelCase{WaitKind::Delay, CancelAt::BeforeTheCall, 1},
                                         CancelCase{WaitKind::Delay, CancelAt::RightAfterRegistering, 2},
                                         CancelCase{WaitKind::Delay, CancelAt::InALaterFrame, 5},
                                         CancelCase{WaitKind::Until, CancelAt::BeforeTheCall, 1},
                                         CancelCase{WaitKind::Until, CancelAt::RightAfterRegistering, 2},
                                         CancelCase{WaitKind::Until, CancelAt::InALaterFrame, 5},
                                         CancelCase{WaitKind::EndOfFrame, CancelAt::BeforeTheCall, 1},
                                         CancelCase{WaitKind::EndOfFrame, CancelAt::RightAfterRegistering, 1},
                                         CancelCase{WaitKind::EndOfFrame, CancelAt::InALaterFrame, 0}));

} // namespace
