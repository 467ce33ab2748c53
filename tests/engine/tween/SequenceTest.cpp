/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them as
 * time advances. Each test builds a sequence over float members, advances the fixture's clock or
 * steps the sequence by hand, and reads the members and callback records. Most times are fractions
 * with a power of two below, which floats hold exactly, so values can be compared without a
 * tolerance. The later tests cover ending early, callbacks that change the sequence while it runs,
 * and steps that are refused.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelfReplacingCallback.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::UpdateType;
namespace Tweens = engine::Tweens;

class SequenceTest : public enginetest::EngineFixture {
protected:
    // A linear tween of `property` to `end`.
    static Tween Move(float& property, float end, float duration, Ease ease = Ease::Linear) {
        // Both closures hold the property by reference, so it must outlive the tween. The getter
        // lets the start value be read when the tween begins and not when it is built.
        return Tweens::To<float>([&property] { return property; },
                                 [&property](const float& v) { property = v; }, end, duration)
            .SetEase(ease);
    }

    // GoogleTest builds a new fixture for each test, so these targets start from 0 every time.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

// The enemy swing: pull back over 0.3 s, spring back over 0.15 s, hit inserted at 0.375 s, stepped
// by hand like the unit clock does.
class SequenceSwing : public SequenceTest, public testing::WithParamInterface<float> {};

TEST_P(SequenceSwing, InsertedCallbackFiresOnceOnTheFirstStepThatReachesItsTime) {
    const float step = GetParam();
    struct Hit {
        float before; // the clock before the step that fired it
        float after;
        float position;
    };
    std::vector<Hit> hits;
    float before = 0.0f;
    float elapsed = 0.0f;
    Sequence swing = Sequence::Create()
                         .Append(Move(a, -100.0f, 0.3f, engine::DefaultEase))
                         .Append(Move(a, 0.0f, 0.15f, Ease::OutBounce))
                         .InsertCallback(0.375f,
                                         [&] {
                                             hits.push_back({before, elapsed, a});
                                         })
                         .SetUpdate(UpdateType::Manual);
    // 0.3 and 0.15 have no exact float form, so their sum is compared with a rounding allowance.
    EXPECT_FLOAT_EQ(swing.Duration(), 0.45f);
    int steps = 0;
    // The cap of 100 steps ends the loop if the sequence never completes.
    while (swing.IsActive() && !swing.IsComplete() && steps < 100) {
        // Both clock values are set before the update because the callback reads them by reference
        // while ManualUpdate runs.
        before = elapsed;
        elapsed += step;
        swing.ManualUpdate(step, step);
        Step(kFrame64); // the engine's own clock must not move it
        ++steps;
    }
    // The checks below index the first hit, so the test must stop if there is none.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_LT(hits[0].before, 0.375f);
    // Equality counts as reached: with steps of 1/64 s, step 24 lands exactly on 0.375 s after a
    // clock of 23/64.
    EXPECT_GE(hits[0].after, 0.375f);
    // During the spring back: between the pulled-back point and home.
    EXPECT_GT(hits[0].position, -100.0f);
    // At 0.375 s the spring back is half done, where OutBounce gives about 0.766, so a is near
    // -23.
    EXPECT_LT(hits[0].position, 0.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(swing.IsComplete());
    // The sequence must finish on the first step that reaches its length. At 1/64 s that is step
    // 29, since 28/64 = 0.4375 falls short of 0.45.
    EXPECT_LT(before, swing.Duration());
    EXPECT_GE(elapsed, swing.Duration());
}

INSTANTIATE_TEST_SUITE_P(StepSizes, SequenceSwing, testing::Values(0.05f, 1.0f / 64.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             // Test names may not contain the dot of a float, so the name is
                             // chosen by index and must follow the order of the values above.
                             return info.index == 0 ? std::string("Step50ms") : std::string("Step64th");
                         });

TEST_F(SequenceTest, HandSteppedSequenceNeverMovesOnTheEngineClock) {
    int calls = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Move(a, 1.0f, 0.25f))
                            .InsertCallback(0.0f, [&] { ++calls; })
                            .SetUpdate(UpdateType::Manual);
    // 120 frames are 1.875 s, far beyond the 0.25 s length, so any link to the engine clock would
    // have finished it.
    Steps(120, kFrame64);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(Tweens::Count(), 1u); // the sequence; its step is its own
    sequence.ManualUpdate(kFrame64, kFrame64);
    // One frame of 1/64 s is 1/16 of a 0.25 s tween. The callback at time 0 also waits for this
    // first manual step.
    EXPECT_EQ(a, 1.0f / 16.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, JoinedTweenStartsWithThePreviousStepAndAppendedOneAfterIt) {
    Sequence sequence = Sequence::Create()
                            .Append(Move(a, 1.0f, 0.25f))
                            .Join(Move(b, 1.0f, 0.25f))
                            .Append(Move(c, 1.0f, 0.25f));
    // The joined tween shares the first 0.25 s, so only the appended one adds to the length.
    EXPECT_EQ(sequence.Duration(), 0.5f);
    // 3/64 s does not divide 0.25 s evenly, so a later step crosses the boundary partway and has
    // time left over to pass on.
    Step(3.0f / 64.0f);
    EXPECT_EQ(a, 3.0f / 16.0f);
    EXPECT_EQ(b, 3.0f / 16.0f);
    EXPECT_EQ(c, 0.0f);
    Steps(5, 3.0f / 64.0f); // 18/64 s: the first two ended 2/64 s ago, handing that to the third
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 2.0f / 16.0f);
}

TEST_F(SequenceTest, EachStepReadsItsStartWhenItBegins) {
    Sequence sequence = Sequence::Create().Append(Move(a, 10.0f, 0.25f)).Append(Move(a, 20.0f, 0.25f));
    Steps(24, kFrame64); // halfway through the second step
    // The second tween runs from 10, where the first left a, to 20. Had it read its start when it
    // was built, it would go from 0 and show 10 here.
    EXPECT_EQ(a, 15.0f);
    Steps(8, kFrame64);
    EXPECT_EQ(a, 20.0f);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, InsertAndIntervalsPlaceStepsInTime) {
    std::vector<std::string> calls;
    // Before the prepend, a runs from 0.25 to 0.5 s, b from 0.125 to 0.25 s, and the callback sits
    // at 0.5 s. PrependInterval then shifts all of them by 0.25 s.
    Sequence sequence = Sequence::Create()
                            .AppendInterval(0.25f)
                            .Append(Move(a, 1.0f, 0.25f))
                            .Insert(0.125f, Move(b, 1.0f, 0.125f))
                            .AppendCallback([&] { calls.push_back("appended"); })
                            .PrependInterval(0.25f);
    EXPECT_EQ(sequence.Duration(), 0.75f);
    Steps(24, kFrame64); // 0.375 s: b (from 0.375 s) about to begin, a (from 0.5 s) waiting
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Steps(8, kFrame64); // 0.5 s: b done, a begins
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(calls.empty());
    Steps(16, kFrame64);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"appended"});
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, ABigStepRunsEveryStepAndCallbackInOrder) {
    std::vector<std::string> calls;
    Sequence sequence = Sequence::Create()
                            .Append(Move(a, 1.0f, 0.25f).OnComplete([&] { calls.push_back("a done"); }))
                            .AppendCallback([&] { calls.push_back("between"); })
                            .Append(Move(a, 3.0f, 0.25f))
                            .OnComplete([&] { calls.push_back("sequence done"); });
    // A single step twice the sequence's length still has to pass through each boundary in time
    // order. Both "a done" and "between" fall at 0.25 s, and the tween's own completion comes
    // first.
    Step(1.0f);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a done", "between", "sequence done"}));
}

TEST_F(SequenceTest, LoopsReplayStepsAndCallbacksEachPass) {
    int restartCalls = 0;
    int yoyoCalls = 0;
    Sequence restart = Sequence::Create()
                           .Append(Move(a, 1.0f, 0.25f))
                           .InsertCallback(0.125f, [&] { ++restartCalls; })
                           .SetLoops(2, LoopType::Restart);
    Sequence yoyo = Sequence::Create()
                        .Append(Move(b, 1.0f, 0.125f))
                        .Append(Move(b, 5.0f, 0.125f))
                        .InsertCallback(0.0625f, [&] { ++yoyoCalls; })
                        .SetLoops(2, LoopType::Yoyo);
    Steps(20, kFrame64); // 20/64 s: 4/64 s into the second pass
    // The second pass restarts from 0, so 4 of its 16 frames give 0.25.
    EXPECT_EQ(a, 0.25f);
    // Four frames back from the end is 12/64 s on the forward timeline, halfway through the tween
    // from 1 to 5, hence 3.
    EXPECT_EQ(b, 3.0f); // backward through the second step
    Steps(12, kFrame64);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(restartCalls, 2);
    // The yoyo callback fires once in each direction, at 4/64 s going forward and at 28/64 s
    // coming back.
    EXPECT_EQ(yoyoCalls, 2);
    EXPECT_TRUE(restart.IsComplete());
    EXPECT_TRUE(yoyo.IsComplete());
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackStopsThere) {
    Sequence sequence;
    // The handle is declared first and assigned here because the callback captures it by reference
    // and kills through it later.
    sequence = Sequence::Create()
                   .Append(Move(a, 1.0f, 0.25f))
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(Move(b, 1.0f, 0.25f));
    // The step goes 0.125 s past the callback, which would bring b to 0.5 if the kill did not stop
    // the rest of the same step.
    Step(0.375f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
    Steps(20, kFrame64);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, CompleteWritesEveryEndValueWithoutUnreachedCallbacks) {
    int inner = 0;
    int completions = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Move(a, 1.0f, 0.25f))
                            .Append(Move(a, 4.0f, 0.25f))
                            .Join(Move(b, 2.0f, 0.25f))
                            .InsertCallback(0.4f, [&] { ++inner; })
                            .OnComplete([&] { ++completions; });
    Step(kFrame64);
    // Completing jumps over the remaining time: the second tween's end value of 4 must win over
    // the first one's 1, and the callback at 0.4 s is skipped while OnComplete still runs.
    sequence.Complete();
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completions, 1);
    // More frames than the sequence is long show that a completed sequence does not complete
    // again.
    Steps(40, kFrame64);
    EXPECT_EQ(completions, 1);
}

// The sequence's own callbacks and those of its steps may replace themselves while they run.
struct SelfReplacingCase {
    bool onStep; // a tween placed in the sequence, or the sequence itself
    enginetest::SelfReplacingCallback::Slot slot;
};

class SequenceSelfReplacing : public SequenceTest, public testing::WithParamInterface<SelfReplacingCase> {};

TEST_P(SequenceSelfReplacing, CallbackThatReplacesItselfRunsToItsEndOnALiveClosure) {
    using enginetest::SelfReplacingCallback;
    // Both handles live until the test ends, because the installed callback keeps a reference to
    // the one it replaces itself on.
    Tween step = Move(a, 1.0f, 0.25f);
    Sequence sequence = Sequence::Create();
    if (GetParam().onStep) {
        SelfReplacingCallback::Install(step, GetParam().slot);
    } else {
        SelfReplacingCallback::Install(sequence, GetParam().slot);
    }
    sequence.Append(step).Append(Move(b, 1.0f, 0.25f));
    // The first step stops inside the first tween, so an OnUpdate callback runs and replaces
    // itself there. The second passes the whole 0.5 s, which is where OnComplete fires.
    Step(0.125f);
    Step(0.5f);
    // Install resets these static counters, so each case counts from zero.
    EXPECT_EQ(SelfReplacingCallback::runs, 1);
    EXPECT_TRUE(SelfReplacingCallback::capturedAlive);
    EXPECT_EQ(SelfReplacingCallback::usedAfterReplacing, SelfReplacingCallback::kLabel);
    // An OnUpdate replacement gets the second step's update. An OnComplete replacement is set when
    // completion is already under way, so it never runs.
    EXPECT_EQ(SelfReplacingCallback::replacementRuns,
              GetParam().slot == SelfReplacingCallback::Slot::OnUpdate ? 1 : 0);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(b, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, SequenceSelfReplacing,
    testing::Values(SelfReplacingCase{true, enginetest::SelfReplacingCallback::Slot::OnUpdate},
                    SelfReplacingCase{true, enginetest::SelfReplacingCallback::Slot::OnComplete},
                    SelfReplacingCase{false, enginetest::SelfReplacingCallback::Slot::OnUpdate},
                    SelfReplacingCase{false, enginetest::SelfReplacingCallback::Slot::OnComplete}),
    [](const testing::TestParamInfo<SelfReplacingCase>& info) {
        // SlotName returns a std::string, which makes the + a string concatenation and gives names
        // such as StepOnUpdate.
        return (info.param.onStep ? "Step" : "Sequence") +
               enginetest::SelfReplacingCallback::SlotName(info.param.slot);
    });

TEST_F(SequenceTest, RefusesStepsThatCannotBelongToIt) {
    // Has to exist before the first refusal, as the counts below add up over the whole test.
    engine::LogCapture capture;
    Tween played = Move(a, 1.0f, 1.0f);
    // Starts the tween on its own, and a tween that has already played is refused: the length
    // stays 0 and one error is logged.
    Step(kFrame64);
    Sequence sequence = Sequence::Create().Append(played);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Sequence"), 1u);

    // An endless step would leave the sequence without an end, so it is accepted but cut to one
    // pass of 0.25 s, with an error.
    Tween forever = Move(b, 1.0f, 0.25f).SetLoops(-1);
    sequence.Append(forever);
    EXPECT_EQ(sequence.Duration(), 0.25f); // plays once
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "forever"), 1u);

    Tween other = Move(c, 1.0f, 0.25f);
    // The other sequence's handle is dropped at once, yet the tween still counts as taken.
    Sequence::Create().Append(other);
    sequence.Append(other); // already in another sequence
    Step(kFrame64);
    sequence.Append(Move(c, 1.0f, 0.25f)); // the sequence has started
    EXPECT_EQ(sequence.Duration(), 0.25f);
    // The four are the played tween, the endless one, the one already taken and the late append.
    // The last two leave the length at 0.25 s.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Sequence"), 4u);
}

} // namespace
