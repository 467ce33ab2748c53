/*
 * Steps the engine frame by frame to check how a controller starts, times, stops and hides a
 * particle effect. Play shows the object, sets the playing flag and stores a callback; Stop or an
 * expired duration ends emission and clears the flag. The object is hidden and the callback run
 * only when the system reports its stop, which waits for the last live particle. That report
 * depends on the system's stop action, so the controller sets it when it takes over its own
 * system. The last tests cover the scaling setters and a controller with no system.
 */
#include "game/time/ParticleController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::MinMaxRange;
using engine::ParticleStopAction;
using engine::ParticleSystem;
using engine::SceneObject;

// A lifetime of 0.25 s is 16 frames of 1/64 s, the source of the 16-frame waits in the tests.
// Changing the lifetime or the frame length changes those numbers.
class ParticleControllerTest : public enginetest::EngineFixture {
protected:
    // A looping effect, one birth a frame at 1/64 s, each particle living 0.25 s; it reports its
    // stop, so the controller hears when the last particle has gone.
    ParticleControllerTest() {
        object = &SceneObject::Create("fx");
        system = &AddSystem(*object);
        controller = &object->AddComponent<ParticleController>();
        // Comes after AddSystem, since it takes the system found on the controller's own object.
        controller->UseOwnParticleSystem();
    }
    static ParticleSystem& AddSystem(SceneObject& on) {
        auto& added = on.AddComponent<ParticleSystem>();
        // Keeps the system idle until a test or the controller plays it; otherwise the checks on
        // who started it would mean nothing.
        added.Main().playOnAwake = false;
        added.Main().startLifetime = 0.25f;
        added.Emission().rateOverTime = 64.0f;
        return added;
    }
    // Frames until the controller's stop callback has run (at most `limit`); -1 if it never does.
    int FramesUntilStopped(int limit) {
        // Compared with a snapshot, not with zero, so a test can wait for a second or third report
        // with the same helper.
        const int before = stops;
        // Counts from 1, so a report during the very first frame returns 1.
        for (int i = 1; i <= limit; ++i) {
            Step(kFrame64);
            if (stops != before) {
                return i;
            }
        }
        return -1;
    }
    // Captures the fixture, so all callbacks made here add to the same `stops`. Tests that must
    // tell two callbacks apart give one of them a counter of its own.
    ParticleController::StoppedCallback Counting() {
        return [this] { ++stops; };
    }

    SceneObject* object = nullptr;
    ParticleSystem* system = nullptr;
    ParticleController* controller = nullptr;
    int stops = 0;
};

TEST_F(ParticleControllerTest, UseOwnParticleSystemTakesTheSystemHereAndAsksForItsStopReport) {
    EXPECT_EQ(controller->ParticleSystem(), system);
    EXPECT_EQ(system->Main().stopAction, ParticleStopAction::Callback);

    // A system that feeds sub-emitters gets no stop action.
    SceneObject& other = SceneObject::Create("trail");
    ParticleSystem& feeding = AddSystem(other);
    SceneObject& sparks = SceneObject::Create("sparks", &other);
    feeding.SubEmitters().push_back({AddSystem(sparks), engine::ParticleSubEmitterEvent::Death, 1});
    // Set to something other than None first, so the None expected below can only come from
    // UseOwnParticleSystem.
    feeding.Main().stopAction = ParticleStopAction::Disable;
    other.AddComponent<ParticleController>().UseOwnParticleSystem();
    EXPECT_EQ(feeding.Main().stopAction, ParticleStopAction::None);
}

TEST_F(ParticleControllerTest, PlayShowsTheObjectAndTheStopReportHidesItAndCallsBack) {
    // Hidden beforehand, so the active state checked after Play has to be the work of Play.
    controller->Hide();
    ASSERT_FALSE(object->ActiveSelf());
    controller->Play(true, 0.0f, false, Counting());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(system->IsPlaying());
    Steps(16, kFrame64);
    // The second argument asks for live particles to be cleared. With false the flag drops at
    // once, but the object stays on until the particles have died.
    controller->Stop(true, false);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(object->ActiveSelf()) << "on until the live particles have run out";
    // The last particle was born in the last frame before the stop and lives 16 frames.
    EXPECT_EQ(FramesUntilStopped(40), 16);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(ParticleControllerTest, ASecondUnforcedPlayWhilePlayingChangesNothing) {
    int otherStops = 0;
    controller->Play(true, 0.0f, false, Counting());
    Steps(4, kFrame64);
    const float time = system->PlaybackTime();
    // An unforced play with zero duration during a running effect is dropped whole: no restart, no
    // duration and no change of callback.
    controller->Play(true, 0.0f, false, [&otherStops] { ++otherStops; });
    EXPECT_EQ(controller->RemainingDuration(), 0.0f);
    EXPECT_EQ(system->PlaybackTime(), time);
    // Clearing removes the particles the report would wait for, so one frame is enough instead of
    // 16.
    controller->Stop(true, true);
    EXPECT_EQ(FramesUntilStopped(4), 1) << "cleared: the report comes at the next advance";
    EXPECT_EQ(otherStops, 0) << "the first callback was kept";
}

TEST_F(ParticleControllerTest, AnUnforcedPlayWithADurationStopsTheRunningEffectThatMuchScaledTimeLater) {
    controller->Play(true, 0.0f, false, Counting());
    Steps(4, kFrame64);
    const float time = system->PlaybackTime();
    GameTime::SetTimeScale(2.0f);
    // Only the duration is taken from this call. The effect keeps its playback time, and the empty
    // callback does not replace the stored one.
    controller->Play(true, 2.0f, false, {});
    EXPECT_EQ(controller->RemainingDuration(), 2.0f);
    EXPECT_EQ(system->PlaybackTime(), time) << "not restarted";
    // 2 s of scaled time at twice the speed: 64 frames of 1/64 s.
    Steps(63, kFrame64);
    // 63 frames at double speed use up 63/32 s, just short of the 2 s; the 64th reaches it.
    EXPECT_TRUE(system->IsPlaying());
    Step(kFrame64);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(controller->IsPlaying());
    // An expired duration only ends emission, like a stop without clearing, so the callback still
    // waits for the live particles.
    EXPECT_EQ(stops, 0);
    EXPECT_GT(FramesUntilStopped(40), 0) << "the original callback hears the end";
}

TEST_F(ParticleControllerTest, AForcedPlayReplacesTheCallbackAndTheDuration) {
    int firstStops = 0;
    controller->Play(true, 0.0f, false, [&firstStops] { ++firstStops; });
    Steps(4, kFrame64);
    // The third argument forces the play: although the effect is already running, both the
    // callback and the duration are taken from this call.
    controller->Play(true, 0.25f, true, Counting());
    EXPECT_EQ(controller->RemainingDuration(), 0.25f);
    EXPECT_TRUE(controller->IsPlaying());
    // The duration runs out in the 16th frame's update, before that frame's particles advance: the
    // last particle, born in frame 15, dies 16 frames later.
    EXPECT_EQ(FramesUntilStopped(64), 31);
    // The replaced callback is dropped, not called.
    EXPECT_EQ(firstStops, 0);
}

// Stop does not reset the remaining duration. Of the 3 s, at most 88 frames or 1.375 s can have
// passed by the check below, so some is still left.
TEST_F(ParticleControllerTest, ALeftoverDurationBlocksAnUnforcedRestartAfterAStop) {
    controller->Play(true, 3.0f, false, Counting());
    Steps(64, kFrame64); // 1 s
    controller->Stop(true, false);
    EXPECT_EQ(FramesUntilStopped(40), 16);
    Steps(8, kFrame64);
    EXPECT_GT(controller->RemainingDuration(), 0.0f);

    // This play finds the leftover time and only clears it, starting nothing and leaving the
    // object hidden. It takes a second play to start the effect.
    controller->Play(true, 0.0f, false, {});
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(controller->RemainingDuration(), 0.0f);
    // Nothing is left over now, so the next play starts.
    controller->Play(true, 0.0f, false, {});
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(ParticleControllerTest, StopOnAnIdleControllerDoesNothingEvenWithClear) {
    system->Play(); // running on its own, not through the controller
    Steps(8, kFrame64);
    const std::size_t alive = system->ParticleCount();
    ASSERT_GT(alive, 0u);
    // Stop goes by the controller's own playing flag, not by the system's state. That flag was
    // never set here, so even the clear request is ignored.
    controller->Stop(true, true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), alive);
}

TEST_F(ParticleControllerTest, WithoutAStopActionTheReportNeverComesAndThePlayingFlagStays) {
    // Takes back the Callback action set in the fixture, which cuts the link between the end of
    // the effect and the controller.
    controller->SetStopAction(ParticleStopAction::None);
    system->Main().looping = false;
    system->Main().duration = 0.25f;
    controller->Play(true, 0.0f, false, Counting());
    // The effect emits for 0.25 s and its particles live another 0.25 s, so 128 frames (2 s) go
    // well past its end.
    EXPECT_EQ(FramesUntilStopped(128), -1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(controller->IsPlaying());
    // The playing flag is still set, so this counts as a play during a running effect and is
    // ignored, although the system is long dead.
    controller->Play(true, 0.0f, false, {});
    EXPECT_FALSE(system->IsPlaying()) << "an unforced play does not start it again";
}

TEST_F(ParticleControllerTest, TheStoredCallbackHearsEveryLaterReportUntilReplaced) {
    controller->Play(true, 0.0f, false, Counting());
    controller->Stop(true, true);
    EXPECT_EQ(FramesUntilStopped(4), 1);
    // The system played again by someone else: its report still reaches the stored callback.
    object->SetActive(true);
    // The first report hid the object, so it has to be active again before the system is played
    // directly.
    system->Play();
    system->Stop();
    // No frame ran between Play and Stop, so there are no particles to hold the report back.
    EXPECT_EQ(FramesUntilStopped(4), 1);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleControllerTest, PlayOrStopAndClearAndHideLeaveTheFlagsToPlayAndStop) {
    // The first argument chooses between play and stop; here the third one, which asks for
    // clearing, has no part in playing.
    controller->PlayOrStop(true, true, false);
    EXPECT_TRUE(controller->IsPlaying());
    Steps(8, kFrame64);
    controller->Clear(true);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_TRUE(controller->IsPlaying());
    // Hiding the object by hand is not a stop: the flag survives until the PlayOrStop call below.
    controller->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(controller->IsPlaying());
    object->SetActive(true);
    controller->PlayOrStop(false, true, true);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0u);
}

TEST_F(ParticleControllerTest, PlayOnAwakeStartsWhenTheComponentStarts) {
    // Created inactive, so the system and the play-on-awake flag can be set before the component
    // starts.
    SceneObject& other = SceneObject::Create("awake", nullptr, false);
    ParticleSystem& otherSystem = AddSystem(other);
    auto& awake = other.AddComponent<ParticleController>();
    awake.SetParticleSystem(&otherSystem);
    awake.SetPlayOnAwake(true);
    other.SetActive(true);
    // Activation alone does not start the effect. The component starts in the next frame, so code
    // running right after SetActive still sees it idle.
    EXPECT_FALSE(awake.IsPlaying());
    Step(kFrame64);
    EXPECT_TRUE(awake.IsPlaying());
    EXPECT_TRUE(otherSystem.IsPlaying());
}

// The single argument is a factor on the values already there. A start size of 1 to 1.5 times 2
// becomes 2 to 3; a grandchild reached twice would show 4 to 6.
TEST_F(ParticleControllerTest, OneArgumentSettersScaleEachActiveSystemOfTheHierarchyOnce) {
    SceneObject& child = SceneObject::Create("child", object);
    ParticleSystem& childSystem = AddSystem(child);
    SceneObject& grandchild = SceneObject::Create("grandchild", &child);
    ParticleSystem& grandchildSystem = AddSystem(grandchild);
    SceneObject& hidden = SceneObject::Create("hidden", object, false);
    ParticleSystem& hiddenSystem = AddSystem(hidden);
    for (ParticleSystem* each : {system, &childSystem, &grandchildSystem, &hiddenSystem}) {
        each->Main().startSize = MinMaxRange(1.0f, 1.5f);
        each->Shape().radius = 2.0f;
    }

    controller->SetStartSize(2.0f);
    controller->SetShapeRadius(0.5f);
    for (ParticleSystem* each : {system, &childSystem, &grandchildSystem}) {
        EXPECT_EQ(each->Main().startSize, MinMaxRange(2.0f, 3.0f));
        EXPECT_EQ(each->Shape().radius, 1.0f);
    }
    // Inactive when the list was taken, so it was not scaled.
    EXPECT_EQ(hiddenSystem.Main().startSize, MinMaxRange(1.0f, 1.5f));
    EXPECT_EQ(controller->StartSize(), MinMaxRange(2.0f, 3.0f));
    EXPECT_EQ(controller->ShapeRadius(), 1.0f);

    // The list was taken at the first call: systems shown or added since are left alone.
    hidden.SetActive(true);
    SceneObject& late = SceneObject::Create("late", object);
    ParticleSystem& lateSystem = AddSystem(late);
    // The rate was 64, so a factor of 0.5 gives 32 on the listed systems, while the two outside
    // the list keep 64.
    controller->SetRateOverTime(0.5f);
    controller->SetGravityModifier(3.0f);
    EXPECT_EQ(childSystem.Emission().rateOverTime, MinMaxRange(32.0f));
    EXPECT_EQ(hiddenSystem.Emission().rateOverTime, MinMaxRange(64.0f));
    EXPECT_EQ(lateSystem.Emission().rateOverTime, MinMaxRange(64.0f));
    EXPECT_EQ(controller->RateOverTime(), MinMaxRange(32.0f));
}

TEST_F(ParticleControllerTest, RangeSettersSetTheMainSystemOnly) {
    SceneObject& child = SceneObject::Create("child", object);
    ParticleSystem& childSystem = AddSystem(child);
    controller->SetGravityModifier(0.0f, 1.0f, 2.0f);
    controller->SetRateOverTime(10.0f, 20.0f, 0.5f);
    controller->SetStartSize(1.0f, 3.0f, 2.0f);
    controller->SetShapeRadius(3.0f, 0.5f);
    EXPECT_EQ(controller->GravityModifier(), MinMaxRange(0.0f, 2.0f));
    EXPECT_EQ(controller->RateOverTime(), MinMaxRange(5.0f, 10.0f));
    EXPECT_EQ(controller->StartSize(), MinMaxRange(2.0f, 6.0f));
    EXPECT_EQ(controller->ShapeRadius(), 1.5f);
    EXPECT_EQ(childSystem.Main().gravityModifier, MinMaxRange(0.0f));
    EXPECT_EQ(childSystem.Main().startSize, MinMaxRange(1.0f));
}

TEST_F(ParticleControllerTest, WithoutASystemItLogsOnceAndReportsTheFinishAtOnce) {
    SceneObject& empty = SceneObject::Create("empty");
    auto& orphan = empty.AddComponent<ParticleController>();
    engine::LogCapture capture;
    // No stop report can ever come without a system, so the callback runs inside Play. A caller
    // waiting for the end is not left hanging, but must expect the call before Play returns.
    orphan.Play(true, 0.0f, false, Counting());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(orphan.IsPlaying());
    orphan.Play(true, 1.0f, true, Counting());
    EXPECT_EQ(stops, 2);
    orphan.Stop(true, true);
    orphan.Clear(true);
    orphan.SetStopAction(ParticleStopAction::Callback);
    orphan.SetStartSize(2.0f);
    orphan.SetStartSize(1.0f, 2.0f, 2.0f);
    // The getters fall back to an empty range and 0 instead of failing.
    EXPECT_EQ(orphan.StartSize(), MinMaxRange{});
    EXPECT_EQ(orphan.ShapeRadius(), 0.0f);
    Steps(4, kFrame64);
    // One capture spans all the calls and four frames, so this proves the error is logged once per
    // controller, not once per call.
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "no particle system"), 1u);
}

} // namespace
} // namespace Orrin::Game
