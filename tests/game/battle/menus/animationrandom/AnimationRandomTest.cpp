/*
 * Checks a component that moves an object's looping animation to a random point when it starts, so
 * that copies of one object don't move in step. The draw comes from the engine's shared random
 * generator and is made in the first step after the component is added. The tests copy that
 * generator to foretell the draws, or to prove that none was made. They also cover an animator
 * that is absent or plays nothing, and end with two enemies made from a loaded template.
 */
#include "game/battle/menus/animationrandom/AnimationRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/enemy/EnemyTemplate.h"
#include "support/EngineFixture.h"

#include "game/battle/units/enemy/EnemyTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::AnimationRandom;

// A power of two, so it has an exact float form. One frame moves the loop by 1/64 divided by 2,
// which is 0.0078125 of a pass.
constexpr float Frame = 1.0f / 64.0f;
constexpr float Length = 2.0f; // seconds of one pass of the loop

engine::AnimatorController Loop() {
    engine::AnimationClip clip;
    clip.name = "Idle";
    clip.loop = true;
    clip.duration = Length;
    // The height rises evenly from 0 to 10 over the loop, so different points of a pass have
    // different heights: a quarter of the way gives 2.5.
    clip.curves.push_back({engine::AnimatedProperty::PositionY,
                           engine::AnimationCurve::Linear({{0.0f, 0.0f}, {Length, 10.0f}})});
    engine::AnimatorController controller;
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({"Idle", std::move(clip), 1.0f});
    controller.layers.push_back(std::move(layer));
    return controller;
}

class AnimationRandomTest : public enginetest::EngineFixture {
protected:
    // A fixed seed gives the same draws on every run, so the gap expected between two copies
    // doesn't depend on luck.
    AnimationRandomTest() { engine::Random::SeedShared(20270104); }

    // An object playing the loop, out of step through the component.
    engine::Animator& Copy(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(Loop());
        // The animator is handed over before the first step, since the component looks for it when
        // it starts.
        object.AddComponent<AnimationRandom>().SetAnimator(&animator);
        return animator;
    }

    // The phase is measured in passes, not seconds: 0.25 means half a second into this loop of two
    // seconds.
    static float Phase(const engine::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
};

TEST_F(AnimationRandomTest, TwoCopiesStartTheirLoopAtTheirOwnDrawnPoint) {
    engine::Animator& first = Copy("First");
    engine::Animator& second = Copy("Second");
    // This is a copy, so drawing from it leaves the shared generator where it was. It has to be
    // taken before the step, in which the components make the same draws.
    engine::Random draws = engine::Random::Shared(); // the draws the two starts will take, in order
    const float firstStart = draws.Value();
    const float secondStart = draws.Value();
    Step(Frame);
    // Each starts at its draw, then plays the frame.
    EXPECT_NEAR(Phase(first), firstStart + Frame / Length, 1e-5f);
    // A start at 0.3, for example, must read 0.3078125 after this one frame.
    EXPECT_NEAR(Phase(second), secondStart + Frame / Length, 1e-5f);
    EXPECT_GT(std::abs(Phase(first) - Phase(second)), 0.01f);
    // The pose follows the phase: the two copies show different heights.
    EXPECT_NE(first.GetTransform().LocalPosition().y, second.GetTransform().LocalPosition().y);
}

TEST_F(AnimationRandomTest, ReEnablingDrawsNoNewStart) {
    engine::Animator& animator = Copy("Copy");
    // The first step takes the one draw. The three that follow move the loop on, so a restart from
    // 0 can be told from a loop that simply kept playing.
    Step(Frame);
    Steps(3, Frame);
    // Copied after the first draw. The two generators give the same next number only if
    // re-enabling took nothing from the shared one.
    engine::Random untouched = engine::Random::Shared();
    animator.GetSceneObject().SetActive(false);
    animator.GetSceneObject().SetActive(true);
    Step(Frame);
    // No draw was taken, and the animator's own restart stands: the loop plays from 0.
    EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
    EXPECT_NEAR(Phase(animator), Frame / Length, 1e-5f);
}

TEST_F(AnimationRandomTest, WithoutAnAnimatorItLogsOneLineAndDrawsNothing) {
    engine::SceneObject& object = engine::SceneObject::Create("Lone");
    object.AddComponent<AnimationRandom>();
    engine::Random untouched = engine::Random::Shared();
    // Starts listening just before the step in which the component starts, so the count holds only
    // what that step logs.
    engine::LogCapture capture;
    Step(Frame);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
}

// An animator that plays nothing has no phase to move: no draw, no line.
TEST_F(AnimationRandomTest, AnAnimatorThatPlaysNothingIsLeftAlone) {
    engine::SceneObject& object = engine::SceneObject::Create("Still");
    auto& animator = object.AddComponent<engine::Animator>();
    // The animator is set but has no controller, which separates this case from the one above,
    // where the animator itself is absent and an error is logged.
    object.AddComponent<AnimationRandom>().SetAnimator(&animator);
    engine::Random untouched = engine::Random::Shared();
    engine::LogCapture capture;
    Step(Frame);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
    // A zero hash shows that no state was started on the animator by the component.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).nameHash, 0u);
}

using EnemyAnimationRandom = enemytest::EnemyFixture;

// The shipped enemies: two slimes side by side breathe out of step.
TEST_F(EnemyAnimationRandom, TwoEnemiesOfOneKindIdleOutOfStep) {
    auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(Table().Rows.front().AssetLabel);
    // Stops the test here if the load failed, since the template is used right after.
    ASSERT_TRUE(loaded.Ok());
    engine::SceneObject* a = loaded.Value()->Instantiate();
    engine::SceneObject* b = loaded.Value()->Instantiate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both enemies start in this same step and play the same time, so a difference in phase can
    // only come from where each one started.
    Step(enemytest::Frame);
    auto* viewA = a->GetComponent<Orrin::Game::Quillon::Battle::EnemyView>();
    auto* viewB = b->GetComponent<Orrin::Game::Quillon::Battle::EnemyView>();
    ASSERT_NE(viewA->AnimatorField(), nullptr);
    ASSERT_NE(viewB->AnimatorField(), nullptr);
    const float phaseA = viewA->AnimatorField()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float phaseB = viewB->AnimatorField()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(std::abs(phaseA - phaseB), 0.01f);
    // Makes sure that the phases compared belong to a looping state and not to a clip that plays
    // once.
    EXPECT_TRUE(viewA->AnimatorField()->GetCurrentAnimatorStateInfo(0).loop);
    engine::SceneObject::Destroy(*a);
    engine::SceneObject::Destroy(*b);
}

} // namespace
