/*
 * Steps an engine with chosen frame deltas and checks how tweens keep time, end, and run their
 * callbacks. The tests build a tween through the fixture's Counted, which moves the shared `value`
 * and counts in `writes`, or through Tweens::To on a local variable; Step and Steps then run
 * frames, and the value, the handle's state and Tweens::Count() are compared. Time deltas are
 * binary fractions such as 1/64 s, so their sums are exact and floats can be compared with
 * EXPECT_EQ. A tween starts from the value it reads when built, so any change to `value` has to
 * come before that.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <vector>

#include "CountedTweenFixture.h"
#include "SelfReplacingCallback.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::UpdateType;
using enginetest::SelfReplacingCallback;
namespace Tweens = engine::Tweens;

using TweenTest = enginetest::CountedTweenFixture;

TEST_F(TweenTest, BuiltBetweenFramesAdvancesByTheNextFramesWholeDelta) {
    Tween tween = Counted(1.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    Step(kFrame64);
    EXPECT_EQ(value, 1.0f / 64.0f);
    Step(kFrame64);
    EXPECT_EQ(value, 2.0f / 64.0f);
}

// The callback runs inside the third frame, so the tween must be picked up by the tween step of
// the frame that built it. The two earlier frames show the handle still empty, which converts to
// false.
TEST_F(TweenTest, BuiltDuringTheUpdateAdvancesInTheSameFrame) {
    Tween tween;
    auto subscription = GetEngine().EveryUpdate().Add([&] {
        if (engine::Time::FrameCount() == 3) {
            tween = Counted(1.0f, 1.0f);
        }
    });
    Steps(2, kFrame64);
    EXPECT_FALSE(tween);
    Step(kFrame64);
    ASSERT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 1.0f / 64.0f);
}

// A quarter of the way from 2 to 4 is 2.5. Had the start been read at the first advance, the
// result would be 100 + (4 - 100) * 0.25 = 76.
TEST_F(TweenTest, StartValueIsReadWhenBuilt) {
    value = 2.0f;
    Tween tween = Counted(4.0f, 1.0f);
    value = 100.0f; // moved by someone else before the first advance
    Step(0.25f);
    EXPECT_EQ(value, 2.5f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Built without SetEase. At half time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear
    // ease would give 0.5.
    Tween tween =
        Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// Even with no duration, building the tween writes nothing and leaves it active; the single write
// and the completion both belong to the first advance. The three further frames prove that neither
// repeats.
TEST_F(TweenTest, ZeroDurationWritesTheEndAtTheFirstAdvance) {
    int completions = 0;
    Tween tween = Counted(5.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    Step(kFrame64);
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    Steps(3, kFrame64);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(writes, 1);
}

TEST_F(TweenTest, EndsExactlyOnItsEndValueAndCompletesOnce) {
    int completions = 0;
    value = 0.1f;
    // 0.25 s is 16 frames, so the tween is still active after 15. OutBack overshoots, and 0.1 and
    // 0.7 have no exact binary form, so the exact comparison below holds only if the last write
    // lands on the end value without rounding error.
    Tween tween = Counted(0.7f, 0.25f).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    Steps(15, kFrame64);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    Step(kFrame64);
    EXPECT_EQ(value, 0.7f);
    EXPECT_TRUE(tween.IsComplete());
    Steps(5, kFrame64);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheValueThenHandsOverItsLeftover) {
    // The delay is 16/64 s and is no multiple of the 3/64 s frames, so the sixth frame straddles
    // its end. The 2/64 s left over is 2/16 of the duration; dropping it would leave the value at
    // 0.
    Tween tween = Counted(1.0f, 0.25f).SetDelay(0.25f);
    Steps(5, 3.0f / 64.0f); // 15/64 s: still waiting
    EXPECT_EQ(writes, 0);
    Step(3.0f / 64.0f); // 18/64 s: 2/64 s into the tween
    EXPECT_EQ(value, 2.0f / 16.0f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float afterFirstPass; // 18/64 s: 2/64 s into the second pass
    float atEnd;          // after three passes of 0.25 s
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const LoopCase& row, std::ostream* out) {
    *out << row.name;
}

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, HandEachPassTheLeftoverOfThePrevious) {
    const LoopCase& row = GetParam();
    int completions = 0;
    Tween tween = Counted(1.0f, 0.25f).SetLoops(3, row.type).OnComplete([&] { ++completions; });
    // Each pass lasts 16/64 s, which 3/64 s frames do not divide, so the first two pass boundaries
    // fall inside a frame. Losing either leftover would also delay the completion checked at 48/64
    // s.
    Steps(6, 3.0f / 64.0f);
    EXPECT_EQ(value, row.afterFirstPass);
    Steps(9, 3.0f / 64.0f); // 45/64 s
    EXPECT_TRUE(tween.IsActive());
    Step(3.0f / 64.0f); // 48/64 s = 0.75 s
    EXPECT_EQ(value, row.atEnd);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(completions, 1);
}

// The second pass is 2/16 = 0.125 done at the first check: Restart reads 0.125, Yoyo runs
// backwards to 1 - 0.125 = 0.875, and Incremental builds on the first pass with 1.125. After three
// passes Yoyo has gone up, down and up, so it ends at 1, while Incremental has added 1 three
// times.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         testing::Values(LoopCase{"Restart", LoopType::Restart, 0.125f, 1.0f},
                                         LoopCase{"Yoyo", LoopType::Yoyo, 0.875f, 1.0f},
                                         LoopCase{"Incremental", LoopType::Incremental, 1.125f, 3.0f}),
                         [](const testing::TestParamInfo<LoopCase>& info) {
                             // GoogleTest appends this to the test name, so the row names must be
                             // unique and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(TweenTest, YoyoWithAnEvenCountEndsAtTheStart) {
    value = 3.0f;
    Tween tween = Counted(1.0f, 0.25f).SetLoops(2, LoopType::Yoyo);
    Steps(32, kFrame64);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    // A count of -1 loops without end. On an exact pass boundary the value already belongs to the
    // next pass, hence 0 and not 1 after 192 frames.
    Tween tween = Counted(1.0f, 0.25f).SetLoops(-1, LoopType::Restart);
    Steps(192, kFrame64);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f); // 3 s is twelve whole passes: the thirteenth just began
    Step(kFrame64);
    EXPECT_EQ(value, 1.0f / 16.0f);
    // Complete still has an end to jump to on an endless tween: the end value of a pass.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, KillLeavesTheValueWhereItWas) {
    int completions = 0;
    Tween tween = Counted(1.0f, 1.0f).OnComplete([&] { ++completions; });
    Steps(8, kFrame64);
    const float where = value;
    tween.Kill();
    // 80 more frames run well past the 64 the tween would have needed, so a tween that was still
    // being stepped would show up in `value`, `writes` or `completions`.
    Steps(80, kFrame64);
    EXPECT_EQ(value, where);
    EXPECT_EQ(writes, 8);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEndAndFireOnce) {
    // Both tweens share this counter, so 2 means one call each, despite the second Complete and
    // the frames that follow.
    int completions = 0;
    Tween killed = Counted(1.0f, 1.0f).OnComplete([&] { ++completions; });
    float other = 0.0f;
    Tween completed = Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 2.0f, 1.0f)
                          .OnComplete([&] { ++completions; });
    Step(kFrame64);
    killed.Kill(true);
    completed.Complete();
    completed.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 2.0f);
    Steps(3, kFrame64);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(killed.IsComplete());
}

// OnComplete runs after the tween reads complete, so completing it again from there is a no-op
// (nothing fires or is written again), however it ended.
TEST_F(TweenTest, OnCompleteThatCompletesItsOwnTweenSeesItCompleteAndRunsOnce) {
    enum class EndBy { Play, Complete, KillWithComplete };
    for (EndBy end : {EndBy::Play, EndBy::Complete, EndBy::KillWithComplete}) {
        SCOPED_TRACE(static_cast<int>(end));
        int completions = 0;
        bool sawComplete = false;
        int writesByTheInnerComplete = 0;
        // Declared before the assignment because the callback captures the handle by reference and
        // uses it while the tween is ending.
        Tween tween;
        tween = Counted(1.0f, 0.25f).OnComplete([&] {
            ++completions;
            sawComplete = tween.IsComplete();
            // `writes` keeps counting across the three rounds, so only the difference around the
            // inner Complete is meaningful.
            const int before = writes;
            tween.Complete();
            writesByTheInnerComplete = writes - before;
        });
        Step(kFrame64);
        if (end == EndBy::Play) {
            Step(0.25f);
        } else if (end == EndBy::Complete) {
            tween.Complete();
        } else {
            tween.Kill(true);
        }
        Steps(3, kFrame64);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(sawComplete);
        EXPECT_EQ(writesByTheInnerComplete, 0);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_EQ(value, 1.0f);
        // The next round's tween reads its start here; left at 1 it would run from 1 to 1 and
        // prove nothing about the end value.
        value = 0.0f;
    }
}

class TweenSelfReplacing : public TweenTest,
                           public testing::WithParamInterface<SelfReplacingCallback::Slot> {};

// Replacing a callback from inside itself must not destroy the closure that is still running. The
// two steps fill the 0.5 s: an OnUpdate replacement gets the second step and runs once, while an
// OnComplete replacement comes too late for the only completion and runs zero times.
TEST_P(TweenSelfReplacing, CallbackThatReplacesItselfRunsToItsEndOnALiveClosure) {
    Tween tween = Counted(1.0f, 0.5f);
    SelfReplacingCallback::Install(tween, GetParam());
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(SelfReplacingCallback::runs, 1);
    EXPECT_TRUE(SelfReplacingCallback::capturedAlive);
    EXPECT_EQ(SelfReplacingCallback::usedAfterReplacing, SelfReplacingCallback::kLabel);
    EXPECT_EQ(SelfReplacingCallback::replacementRuns,
              GetParam() == SelfReplacingCallback::Slot::OnUpdate ? 1 : 0);
    EXPECT_TRUE(tween.IsComplete());
}

INSTANTIATE_TEST_SUITE_P(Slots, TweenSelfReplacing,
                         testing::Values(SelfReplacingCallback::Slot::OnUpdate,
                                         SelfReplacingCallback::Slot::OnComplete),
                         [](const testing::TestParamInfo<SelfReplacingCallback::Slot>& info) {
                             return SelfReplacingCallback::SlotName(info.param);
                         });

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
    float unscaledValue = 0.0f;
    Tween scaled = Counted(1.0f, 1.0f);
    Tween unscaled = Tweens::To<float>([&] { return unscaledValue; },
                                       [&](const float& v) { unscaledValue = v; }, 1.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetUpdate(UpdateType::Unscaled);
    // At half speed a 0.25 s step is 0.125 s of scaled time, and both tweens last 1 s, so the
    // values equal the time each has seen.
    engine::Time::SetTimeScale(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0.125f);
    EXPECT_EQ(unscaledValue, 0.25f);
}

TEST_F(TweenTest, HandSteppedTweenMovesOnlyThroughManualUpdate) {
    engine::LogCapture capture;
    Tween manual = Counted(1.0f, 1.0f).SetUpdate(UpdateType::Manual);
    float other = 0.0f;
    Tween unscaledManual =
        Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual, true);
    Steps(60, kFrame64);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(other, 0.0f);
    // ManualUpdate takes the scaled delta first and the unscaled one second. The two differ here
    // so that the values reveal which one each tween used; the `true` passed to SetUpdate selects
    // the second.
    manual.ManualUpdate(0.25f, 0.5f);
    unscaledManual.ManualUpdate(0.25f, 0.5f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(other, 0.5f);
    EXPECT_EQ(Tweens::Count(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    Tween engineStepped = Counted(1.0f, 1.0f);
    // Calling ManualUpdate on a tween that the engine steps logs one error and moves nothing, so
    // `value` stays at 0.25.
    engineStepped.ManualUpdate(0.5f, 0.5f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "ManualUpdate"), 1u);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
    Tween tween = Counted(1.0f, 1.0f);
    Step(kFrame64);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Time spent paused is not saved up: after Play the next frame brings the value to 2/64, not
    // 12/64.
    Steps(10, kFrame64);
    EXPECT_EQ(value, 1.0f / 64.0f);
    tween.Play();
    Step(kFrame64);
    EXPECT_EQ(value, 2.0f / 64.0f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, AnExceptionInACallbackIsLoggedAndOtherTweensGoOn) {
    engine::LogCapture capture;
    // Both tweens have zero duration and so finish in the same frame. The exception must be caught
    // around the callback, or it would leave Step and could keep `next` from its write.
    Tween failing = Counted(1.0f, 0.0f).OnComplete([] { throw std::runtime_error("broken callback"); });
    float other = 0.0f;
    Tween next = Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.0f);
    Step(kFrame64);
    EXPECT_TRUE(capture.Contains("broken callback"));
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, FollowsTheEngineWhenItIsRecreated) {
    Tween first = Counted(1.0f, 1.0f);
    Step(kFrame64);
    Shutdown();
    EXPECT_FALSE(first.IsActive()); // its world is gone
    engine_ = std::make_unique<engine::Engine>();
    Tween second = Counted(2.0f, 1.0f);
    Step(0.25f);
    // The first tween left `value` at 1/64, so the second starts there and covers a quarter of the
    // way to 2. The count of 1 shows that the old engine's tween was not carried over.
    EXPECT_EQ(value, 1.0f / 64.0f + (2.0f - 1.0f / 64.0f) * 0.25f);
    EXPECT_EQ(Tweens::Count(), 1u);
}

} // namespace
