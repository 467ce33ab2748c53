/*
 * Drives delayed calls frame by frame and checks when the action runs and how its task ends. Each
 * test starts a call, steps the engine by fixed frames and then reads the call counter or the task
 * state. The outcomes covered are normal completion, waiting at time scale zero, cancellation
 * through a destroyed owner and a fault from a throwing action.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/CancellationToken.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/util/DelayedCall.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using KestrelFramework::Fw::DelayedCall;

class DelayedCallTest : public enginetest::EngineFixture {
protected:
    // Actions capture this and count here; gtest builds a new fixture for each test, so the count
    // starts at zero.
    int calls = 0;
};

// 1/64 s frames sum exactly: the action runs in the 64th frame after the call, not before.
TEST_F(DelayedCallTest, ActionRunsOnceAfterTheSpanOfScaledTime) {
    auto task = DelayedCall::DelayCall(
        engine::CancellationToken(), [this] { ++calls; }, 1.0f);
    // 63 frames make 0.984375 s, just short of the 1 s delay.
    Steps(63, kFrame64);
    EXPECT_EQ(calls, 0);
    Step(kFrame64);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(DelayedCallTest, StandsStillWhileTheTimeScaleIsZero) {
    auto task = DelayedCall::DelayCall(
        engine::CancellationToken(), [this] { ++calls; }, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    // These 100 frames last over 1.5 s unscaled but add nothing to the delay, so the full 32
    // frames (0.5 s) are still needed afterwards.
    Steps(100, kFrame64);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    Steps(32, kFrame64);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, DestroyingTheOwnerHalfWayCancelsAndTheActionNeverRuns) {
    SceneObject& owner = SceneObject::Create("Owner");
    auto byComponent = DelayedCall::DelayCall(
        owner.GetTransform(), [this] { ++calls; }, 1.0f);
    auto byObject = DelayedCall::DelayCall(
        owner, [this] { ++calls; }, 1.0f);
    Steps(32, kFrame64);
    SceneObject::Destroy(owner);
    // Together with the first 32 frames this makes 1.5 s, well past the delay, so a call that was
    // still alive would have run.
    Steps(64, kFrame64);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(byComponent.IsCanceled());
    EXPECT_TRUE(byObject.IsCanceled());
}

TEST_F(DelayedCallTest, AThrowingActionFaultsTheTask) {
    auto task = DelayedCall::DelayCall(
        engine::CancellationToken(), [] { throw std::runtime_error("boom"); }, 0.1f);
    // The delay of 0.1 s is passed in the 7th frame, at 7/64 = 0.109 s.
    Steps(10, kFrame64);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
    // The exception does not escape from the frame step; it is kept in the task and thrown when
    // the result is asked for.
    EXPECT_THROW(task.Result(), std::runtime_error);
}

} // namespace
