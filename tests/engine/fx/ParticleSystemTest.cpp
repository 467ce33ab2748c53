/*
 * Steps particle systems through exact frames of 1/64 s and checks births, deaths, stop actions,
 * seeding, scaling and the reach of calls into child systems. Most tests take a quiet system from
 * the fixture, change its settings, start it with Play or Emit, advance a counted number of frames
 * and read the particle list. Because 1/64 is an exact binary fraction, the tests can name the
 * very frame in which something must happen. The seed test builds its own engines, since it has to
 * reset the process state between runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleStopAction;
using engine::ParticleSystem;
using engine::SceneObject;

// Must sit on the same object as the system it watches; the tests read `stops` to see how often
// the stop was reported and in which frame.
class StopCounter : public engine::Component {
public:
    int stops = 0;

protected:
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public enginetest::EngineFixture {
protected:
    // A quiet system: nothing plays until the test says so; 1/64 s frames keep sums exact.
    ParticleSystem& MakeSystem(const char* name = "fx", SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        auto& system = object.AddComponent<ParticleSystem>();
        // Written before any frame runs, which is early enough to keep the system from starting by
        // itself.
        system.Main().playOnAwake = false;
        // With one birth a frame and a life of 16 frames, a playing system settles at 16 live
        // particles.
        system.Main().startLifetime = 0.25f;
        system.Emission().rateOverTime = 64.0f; // one a frame
        return system;
    }
    // Frames of 1/64 s, counting the frames whose end shows `probe` true.
    template <class Probe> int Run(int frames, Probe probe) {
        // The probe runs after each step, so it sees the state at the end of the frame. Tests that
        // only need time to pass hand in a probe that returns false.
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            Step(kFrame64);
            count += probe() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemRunsItsStopActionOnceWhenTheLastParticleDies) {
    // One row for each stop action that leaves the object in existence. Destroy has its own test,
    // because the checks here read the system afterwards.
    struct Case {
        ParticleStopAction action;
        int reports;
        bool activeAfter;
    };
    const Case cases[] = {
        {ParticleStopAction::None, 0, true},
        {ParticleStopAction::Callback, 1, true},
        {ParticleStopAction::Disable, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ParticleSystem& system = MakeSystem();
        system.Main().looping = false;
        system.Main().duration = 0.5f;
        system.Main().stopAction = c.action;
        auto& counter = system.GetSceneObject().AddComponent<StopCounter>();
        system.Play();
        // Births end at 0.5 s; the last one, born in the frame ending at 0.5 s, dies 0.25 s later.
        Run(31, [] { return false; });
        EXPECT_TRUE(system.IsPlaying());
        Step(kFrame64);
        EXPECT_FALSE(system.IsPlaying());
        // Playing and alive are separate states: births have ended, but particles born earlier
        // still keep the system alive.
        EXPECT_TRUE(system.IsAlive());
        // Brings the total to 47 frames, one short of the last death at 48/64 = 0.75 s, so the
        // stop action must not have run yet.
        Run(15, [] { return false; });
        EXPECT_EQ(counter.stops, 0);
        EXPECT_GT(system.ParticleCount(), 0u);
        Step(kFrame64); // 0.75 s
        EXPECT_EQ(system.ParticleCount(), 0u);
        EXPECT_FALSE(system.IsAlive());
        EXPECT_EQ(counter.stops, c.reports);
        EXPECT_EQ(system.GetSceneObject().ActiveSelf(), c.activeAfter);
        // One more second shows that the action is not repeated while the system stays empty.
        Run(64, [] { return false; });
        EXPECT_EQ(counter.stops, c.reports);
        // Removes this case's object; the step after it carries out the deferred destruction
        // before the next case begins.
        SceneObject::Destroy(system.GetSceneObject());
        Step(kFrame64);
    }
}

TEST_F(ParticleSystemTest, TheDestroyStopActionDestroysTheObjectAtTheEndOfThatFrame) {
    ParticleSystem& system = MakeSystem();
    system.Main().looping = false;
    system.Main().duration = 0.25f;
    system.Main().stopAction = ParticleStopAction::Destroy;
    // A Ref can be tested after the object is gone, while the plain `system` reference must not be
    // used once the frames below have run.
    engine::Ref<SceneObject> object(system.GetSceneObject());
    system.Play();
    // The last particle is due to die by 0.5 s (0.25 s of births plus 0.25 s of life), so 64
    // frames leave ample time.
    Run(64, [] { return false; });
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, StopEndsBirthsAndLetsLiveParticlesDieOutBeforeTheReport) {
    ParticleSystem& system = MakeSystem();
    system.Main().stopAction = ParticleStopAction::Callback;
    auto& counter = system.GetSceneObject().AddComponent<StopCounter>();
    system.Play();
    Run(32, [] { return false; });
    ASSERT_EQ(system.ParticleCount(), 16u); // a quarter second of one birth a frame
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    std::size_t previous = system.ParticleCount();
    // Counts the frames in which the number of particles failed to drop. Zero means that exactly
    // one or more died in each of the 15 frames, and the final count of 1 fixes it at one a frame.
    int grew = Run(15, [&] {
        bool more = system.ParticleCount() >= previous;
        previous = system.ParticleCount();
        return more;
    });
    EXPECT_EQ(grew, 0);
    EXPECT_EQ(system.ParticleCount(), 1u);
    EXPECT_EQ(counter.stops, 0);
    Step(kFrame64);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(counter.stops, 1);

    // Play again, then stop and clear: the report comes at the next advance.
    system.Play();
    Run(8, [] { return false; });
    system.Stop();
    // Clear empties the list at once but does not report by itself, so the counter stays at 1
    // until the next step.
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(counter.stops, 1);
    Step(kFrame64);
    EXPECT_EQ(counter.stops, 2);
}

TEST_F(ParticleSystemTest, BurstsFireTheirCountOncePerCycle) {
    ParticleSystem& system = MakeSystem();
    // With no steady births and a life of ten seconds, the count is simply the sum of the bursts
    // fired so far: 5, then 8, then 13.
    system.Emission().rateOverTime = 0.0f;
    system.Emission().bursts = {{0.0f, 5}, {0.5f, 3}};
    system.Main().duration = 1.0f;
    system.Main().startLifetime = 10.0f;
    system.Play();
    Step(kFrame64);
    EXPECT_EQ(system.ParticleCount(), 5u);
    Run(31, [] { return false; }); // to 0.5 s: the second burst is due in the next span
    EXPECT_EQ(system.ParticleCount(), 5u);
    // A frame's span includes its start and leaves out its end. Frame 32 ends at 0.5 s without
    // firing the burst; frame 33 begins there and fires it.
    Step(kFrame64);
    EXPECT_EQ(system.ParticleCount(), 8u);
    Run(31, [] { return false; }); // to 1 s: the cycle wraps
    EXPECT_EQ(system.ParticleCount(), 8u);
    // The first frame of the second cycle fires the burst at time 0 again, adding 5 to the 8 still
    // alive.
    Step(kFrame64);
    EXPECT_EQ(system.ParticleCount(), 13u);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsBirths) {
    ParticleSystem& system = MakeSystem();
    // The cap holds for both sources of births: the burst asks for 10, and the rate of one a frame
    // from MakeSystem goes on asking afterwards.
    system.Main().maxParticles = 4;
    system.Main().startLifetime = 10.0f;
    system.Emission().bursts = {{0.0f, 10}};
    system.Play();
    Run(10, [] { return false; });
    EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles) {
    auto configure = [](ParticleSystem& system, std::uint64_t seed) {
        // Ranges make each birth draw random values; with fixed settings two different seeds could
        // not be told apart by these fields.
        system.Main().startSpeed = {1.0f, 4.0f};
        system.Main().startSize = {0.5f, 2.0f};
        system.Main().startLifetime = 2.0f;
        system.Main().gravityModifier = {0.0f, 1.0f};
        system.Shape().kind = engine::ParticleShapeKind::Circle;
        system.Shape().radius = 0.5f;
        // The seed is set before Play, so that the first birth already draws from it.
        system.SetRandomSeed(seed);
        system.Play();
    };
    ParticleSystem& first = MakeSystem("first");
    ParticleSystem& second = MakeSystem("second");
    ParticleSystem& other = MakeSystem("other");
    configure(first, 77);
    configure(second, 77);
    configure(other, 78);
    Run(20, [] { return false; });
    // Twenty frames are about 0.31 s, well within the life of 2 s.
    ASSERT_EQ(first.ParticleCount(), 20u); // one birth a frame, none dead yet
    ASSERT_EQ(second.ParticleCount(), first.ParticleCount());
    bool anyDifferent = false;
    for (std::size_t i = 0; i < first.ParticleCount(); ++i) {
        const engine::Particle& a = first.Particles()[i];
        const engine::Particle& b = second.Particles()[i];
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.velocity, b.velocity);
        EXPECT_EQ(a.size, b.size);
        // One differing position is enough, so a chance match of a single particle under the other
        // seed does not fail the test.
        anyDifferent = anyDifferent || !(a.position == other.Particles()[i].position);
    }
    EXPECT_TRUE(anyDifferent);
}

// What a test or a run shows must not hang on what ran before it in the process: a system's
// default seed follows its place among the systems made since the reset, not the count of the
// other objects made before it.
TEST(ParticleSystemSeeds, DefaultSeedsFollowTheSystemsMadeSinceTheResetAlone) {
    // Runs a whole engine of its own and returns the velocities by value, because the engine and
    // its particles are gone when the lambda ends.
    auto firstParticles = [](int objectsBefore, int systemsBefore) {
        // The reset comes before the new engine, so each run counts its systems from the same
        // starting point.
        engine::TestReset::RunAll();
        auto engine = std::make_unique<engine::Engine>();
        for (int i = 0; i < objectsBefore; ++i) {
            SceneObject::Create("unrelated");
        }
        for (int i = 0; i < systemsBefore; ++i) {
            // Siblings never play; merely being created is what gives them a place in the seed
            // order.
            SceneObject::Create("sibling").AddComponent<ParticleSystem>().Main().playOnAwake = false;
        }
        auto& system = SceneObject::Create("fx").AddComponent<ParticleSystem>();
        system.Main().playOnAwake = false;
        system.Main().startSpeed = {1.0f, 4.0f};
        system.Main().startLifetime = 2.0f;
        system.Shape().kind = engine::ParticleShapeKind::Circle;
        system.Shape().radius = 0.5f;
        system.Emission().rateOverTime = 64.0f;
        system.Play();
        // Eight frames at 64 births a second give eight particles, none of which has reached its
        // life of 2 s.
        for (int frame = 0; frame < 8; ++frame) {
            engine->Step(1.0f / 64.0f);
        }
        std::vector<engine::Vector3> velocities;
        for (const engine::Particle& particle : system.Particles()) {
            velocities.push_back(particle.velocity);
        }
        return velocities;
    };
    const std::vector<engine::Vector3> alone = firstParticles(0, 0);
    ASSERT_EQ(alone.size(), 8u);
    EXPECT_EQ(firstParticles(250, 0), alone);
    EXPECT_EQ(firstParticles(3, 0), alone);
    // A sibling made first still gives the system another sequence.
    EXPECT_NE(firstParticles(0, 1), alone);
    // Clears what the runs above left behind, so that later tests in the process do not depend on
    // them.
    engine::TestReset::RunAll();
}

TEST_F(ParticleSystemTest, ParticlesMoveAgeAndTakeTheirLifetimeColourAndSize) {
    ParticleSystem& system = MakeSystem();
    system.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    system.Main().startLifetime = 1.0f;
    system.Main().startSpeed = 2.0f;
    system.Main().startSize = 0.5f;
    system.Main().startColor = {1.0f, 0.5f, 1.0f, 1.0f};
    system.Shape().coneAngle = 0.0f;
    system.Shape().direction = 0.0f; // along +x
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color::White()}, {1.0f, {0.0f, 0.0f, 0.0f, 0.0f}}});
    system.OverLifetime().sizeOverLifetime = engine::LifetimeCurve({{0.0f, 1.0f}, {1.0f, 3.0f}});
    // Emit gives birth to a particle without Play, so this is the only one and stays at index 0.
    system.Emit(1);
    ASSERT_EQ(system.ParticleCount(), 1u);
    EXPECT_EQ(system.Particles()[0].position, engine::Vector3(1.0f, 2.0f, 0.0f));
    Run(32, [] { return false; }); // half its life
    ASSERT_EQ(system.ParticleCount(), 1u);
    const engine::Particle& particle = system.Particles()[0];
    // At half its life: x is 1 + 2 x 0.5 = 2, the size curve gives 2 and 0.5 x 2 = 1, and the
    // gradient gives 0.5, so green is 0.5 x 0.5 = 0.25 and alpha 0.5. The curves multiply the
    // start values and do not replace them.
    EXPECT_FLOAT_EQ(particle.age, 0.5f);
    EXPECT_FLOAT_EQ(particle.position.x, 2.0f);
    EXPECT_FLOAT_EQ(particle.position.y, 2.0f);
    EXPECT_FLOAT_EQ(particle.size, 1.0f);
    EXPECT_FLOAT_EQ(particle.color.g, 0.25f);
    EXPECT_FLOAT_EQ(particle.color.a, 0.5f);
    // Local space: the live particle follows the object.
    system.GetTransform().SetPosition({1.0f, 5.0f, 0.0f});
    Step(kFrame64);
    // The particle flies along x only, so a y of 5 can come only from the object's move.
    EXPECT_FLOAT_EQ(system.Particles()[0].position.y, 5.0f);
}

TEST_F(ParticleSystemTest, BirthsTakeTheObjectsLossyScaleForSpreadSpeedSizeAndGravity) {
    // A merge burst scaled 70 times under a parent at half scale: 35 times its settings.
    SceneObject& cell = SceneObject::Create("cell");
    cell.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    ParticleSystem& system = MakeSystem("burst", &cell);
    // Combined with the parent's 0.5 this makes a world scale of 35: a speed of 2 becomes 70, a
    // size of 0.5 becomes 17.5 and a radius of 1 becomes 35.
    system.GetTransform().SetLocalScale({70.0f, 70.0f, 70.0f});
    system.GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
    system.Main().startLifetime = 10.0f;
    system.Main().startSpeed = 2.0f;
    system.Main().startSize = 0.5f;
    system.Main().gravityModifier = 1.0f;
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    system.Shape().radius = 1.0f;
    system.Emit(50);
    ASSERT_EQ(system.ParticleCount(), 50u);
    float widest = 0.0f;
    for (const engine::Particle& particle : system.Particles()) {
        const float dx = particle.position.x - 10.0f;
        const float dy = particle.position.y - 20.0f;
        const float reach = engine::Mathf::Sqrt(dx * dx + dy * dy);
        // The upper bound alone would also pass if all particles were born at the centre, so the
        // widest reach is kept and checked from below after the loop.
        widest = engine::Mathf::Max(widest, reach);
        EXPECT_LE(reach, 35.0f + 1.0e-3f);
        EXPECT_NEAR(particle.velocity.Magnitude(), 70.0f, 1.0e-3f);
        EXPECT_FLOAT_EQ(particle.size, 17.5f);
    }
    EXPECT_GT(widest, 20.0f); // spread over the scaled disc, not the unit one
    // Gravity in the object's units too: one frame takes 9.81 x 35 / 64 off the speed upward.
    const float upward = system.Particles()[0].velocity.y;
    Step(kFrame64);
    EXPECT_NEAR(system.Particles()[0].velocity.y, upward - 9.81f * 35.0f * kFrame64, 1.0e-3f);

    // A mirrored object mirrors the flight; sizes stay positive.
    system.Clear();
    system.Shape().kind = engine::ParticleShapeKind::Point;
    system.Shape().coneAngle = 0.0f;
    system.Shape().direction = 0.0f; // along +x
    system.Main().gravityModifier = 0.0f;
    // The parent still halves this, so the world scale is -1 in x: the speed of 2 along +x turns
    // into -2, while the size uses the magnitude and stays 0.5.
    system.GetTransform().SetLocalScale({-2.0f, 2.0f, 2.0f});
    system.Emit(1);
    EXPECT_FLOAT_EQ(system.Particles()[0].velocity.x, -2.0f);
    EXPECT_FLOAT_EQ(system.Particles()[0].size, 0.5f);
}

TEST_F(ParticleSystemTest, SystemsAdvanceOnScaledTimeTimesTheirSimulationSpeed) {
    ParticleSystem& system = MakeSystem();
    system.Main().startLifetime = 10.0f;
    system.Main().simulationSpeed = 2.0f;
    system.Emit(1);
    engine::Time::SetTimeScale(0.5f);
    Run(4, [] { return false; });
    // The time scale of 0.5 and the simulation speed of 2 cancel out, so four frames age the
    // particle by exactly four frames.
    EXPECT_FLOAT_EQ(system.Particles()[0].age, 4.0f * kFrame64);
    engine::Time::SetTimeScale(0.0f);
    Run(4, [] { return false; });
    // At a time scale of 0 four more frames pass, yet the age stays where it was.
    EXPECT_FLOAT_EQ(system.Particles()[0].age, 4.0f * kFrame64);
}

TEST_F(ParticleSystemTest, WithChildrenReachesDescendantSystemsButNotSubEmitters) {
    ParticleSystem& parent = MakeSystem("parent");
    ParticleSystem& child = MakeSystem("child", &parent.GetSceneObject());
    ParticleSystem& sparks = MakeSystem("sparks", &parent.GetSceneObject());
    // Being listed here is what sets sparks apart from child, as both hang under the same parent.
    // Three sparks are born for each parent particle that dies.
    parent.SubEmitters().push_back(
        {engine::Ref<ParticleSystem>(sparks), engine::ParticleSubEmitterEvent::Death, 3});

    // Passing false limits the call to this one system; the call without an argument below
    // includes the children.
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FALSE(sparks.IsPlaying());

    // The first parent particle dies at 0.25 s and gives three sparks where it was.
    Run(16, [] { return false; });
    EXPECT_EQ(sparks.ParticleCount(), 0u);
    Step(kFrame64);
    EXPECT_EQ(sparks.ParticleCount(), 3u);

    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    // Stop ends births in the parent and its child but leaves the parent's live particles to run
    // out.
    EXPECT_TRUE(parent.IsAlive());
    // Clear reaches further than Play: it empties the sub-emitter as well as the ordinary child.
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtTheFirstFrameAfterEnabling) {
    SceneObject& object = SceneObject::Create("fx");
    auto& system = object.AddComponent<ParticleSystem>();
    EXPECT_FALSE(system.IsPlaying()); // settings may still be written after AddComponent
    Step(kFrame64);
    EXPECT_TRUE(system.IsPlaying());

    // The counterpart: MakeSystem turns playOnAwake off before the first frame, so stepping does
    // not start this one.
    ParticleSystem& quiet = MakeSystem();
    Step(kFrame64);
    EXPECT_FALSE(quiet.IsPlaying());
}

} // namespace
