/*
 * Checks a player that turns enumeration values into plays and cross-fades on an engine animator,
 * naming states through a table of value and name pairs. The fixture gives each test a scene
 * object with an animator, a two-layer controller and a player bound to that animator. The tests
 * compare three things that can differ: the last state the player accepted, what the animator's
 * layer 0 is playing, and how far it has got. Steps of 1/64 s against quarter-second clips keep
 * the expected times exact in binary.
 */
#include "game/master/AnimatorStatePlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::Animator;

// Idle has to be the zero value, since a player that has played nothing reports zero as its
// current state.
enum class PlayerAnimation : std::int32_t { Idle = 0, Attack = 1, Walk = 2, Dead = 3 };
constexpr std::array<AnimatorStateEntry<PlayerAnimation>, 4> kPlayerAnimationEntries{{
    {PlayerAnimation::Idle, "Idle"},
    {PlayerAnimation::Attack, "Attack"},
    {PlayerAnimation::Walk, "Walk"},
    {PlayerAnimation::Dead, "Dead"},
}};
// The parameter is unnamed because its type alone picks this overload. The returned reference
// stays valid, as the table has static storage.
constexpr const auto& EnumEntries(PlayerAnimation) {
    return kPlayerAnimationEntries;
}

// Quarter-second clips (16 frames of 1/64 s a pass); a second layer that knows two of the states.
engine::AnimatorController PlayerController() {
    return engine::AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": [
        {"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"duration": 0.25, "loop": true}},
            {"name": "Attack", "clip": {"duration": 0.25}},
            {"name": "Walk", "clip": {"duration": 0.25, "loop": true}},
            {"name": "Dead", "clip": {"duration": 0.25}}]},
        {"name": "Upper", "states": [
            {"name": "Idle", "clip": {"duration": 0.25, "loop": true}},
            {"name": "Attack", "clip": {"duration": 0.25}}]}]})"),
                                                "player");
}

class AnimatorStatePlayerTest : public enginetest::EngineFixture {
protected:
    // The members are initialised in the order they are declared, so the object exists before its
    // animator and the animator before the player. The player is bound before the animator has a
    // controller.
    AnimatorStatePlayerTest()
        : object(engine::SceneObject::Create("Player")), animator(object.AddComponent<Animator>()),
          player(animator) {
        animator.SetController(PlayerController());
    }

    // Asks the animator itself, so a check made through it does not rest on the player's own
    // answer.
    bool AnimatorPlays(int layer, const char* name) const {
        return animator.GetCurrentAnimatorStateInfo(layer).IsName(name);
    }

    engine::SceneObject& object;
    Animator& animator;
    AnimatorStatePlayer<PlayerAnimation> player;
};

TEST_F(AnimatorStatePlayerTest, PlaysTheStateNamedLikeTheValueFromTheGivenPoint) {
    ASSERT_EQ(animator.LayerCount(), 2);
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Idle) << "the zero value before any play";
    EXPECT_TRUE(player.IsInState(PlayerAnimation::Idle));

    player.Play(PlayerAnimation::Walk);
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Walk);
    EXPECT_TRUE(AnimatorPlays(0, "Walk"));
    EXPECT_TRUE(player.IsInState(PlayerAnimation::Walk));
    EXPECT_FALSE(player.IsInState(PlayerAnimation::Idle));
    // 8 frames of 1/64 s are 0.125 s, half of the 0.25 s clip.
    Steps(8, kFrame64);
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.5f);
    player.Play(PlayerAnimation::Walk);
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.0f) << "playing the same state again restarts it";

    player.Play(PlayerAnimation::Attack, 0, 0.5f);
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.5f);
    // 24 frames are 0.375 s, or 1.5 passes, which added to the start at 0.5 makes 2.0. The clip
    // does not loop, yet its time keeps counting.
    Steps(24, kFrame64);
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 2.0f) << "whole passes count, past the end of a clip";
}

TEST_F(AnimatorStatePlayerTest, ANumberOutsideTheEnumerationChangesNothing) {
    player.Play(PlayerAnimation::Walk);
    Steps(4, kFrame64);
    engine::LogCapture capture;
    // The enumeration has a fixed underlying type, so holding 7 is well defined although no entry
    // has that value.
    const auto unknown = static_cast<PlayerAnimation>(7);
    player.Play(unknown);
    player.CrossFade(unknown, 0.5f);
    EXPECT_FALSE(player.IsInState(unknown));
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Walk);
    EXPECT_TRUE(AnimatorPlays(0, "Walk"));
    // 4 of 16 frames give 0.25; a restart by either rejected call would have put this back to 0.
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.25f) << "the animator was not restarted";
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(capture.Entries().empty()) << "nothing reached the animator";
}

TEST_F(AnimatorStatePlayerTest, IsInStateReadsLayerZeroOfTheAnimatorNotTheLastRequest) {
    player.Play(PlayerAnimation::Walk);
    animator.Play("Dead"); // the animator moves on without the player
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Walk);
    EXPECT_FALSE(player.IsInState(PlayerAnimation::Walk));
    EXPECT_TRUE(player.IsInState(PlayerAnimation::Dead));

    // The request on layer 1 replaces the remembered state although layer 0 goes on playing Dead,
    // so GetCurrentState and IsInState disagree here by design of the check.
    player.Play(PlayerAnimation::Attack, 1);
    EXPECT_TRUE(AnimatorPlays(1, "Attack"));
    EXPECT_TRUE(AnimatorPlays(0, "Dead"));
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Attack);
    EXPECT_FALSE(player.IsInState(PlayerAnimation::Attack)) << "only layer 0 is asked";
}

TEST_F(AnimatorStatePlayerTest, CrossFadeBlendsOverAFractionOfTheNewStateAndRemembersIt) {
    // The fade lasts 0.5 of the 0.25 s clip, which is 8 frames, and Walk enters at 0.25 of its
    // length.
    player.CrossFade(PlayerAnimation::Walk, 0.5f, 0, 0.25f);
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Walk);
    EXPECT_TRUE(player.IsInState(PlayerAnimation::Walk)) << "the state faded to is the current one";
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.25f);
    Steps(7, kFrame64);
    EXPECT_TRUE(animator.IsInTransition(0));
    Step(kFrame64); // 0.125 s: half of the quarter-second state
    EXPECT_FALSE(animator.IsInTransition(0));
    // Walk's time runs during the fade: 0.25 at entry plus 8 of 16 frames is 0.75.
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.75f);
}

TEST_F(AnimatorStatePlayerTest, AGoneAnimatorIsLeftAlone) {
    player.Play(PlayerAnimation::Walk);
    engine::SceneObject::Destroy(object);
    // From here on the fixture's `object` and `animator` references must not be used; the tests go
    // through the player, which has to notice by itself that its animator is gone.
    Step();
    player.Play(PlayerAnimation::Dead);
    player.CrossFade(PlayerAnimation::Attack, 0.5f);
    // Requests that find no animator are not remembered, so the last state that was really played
    // remains.
    EXPECT_EQ(player.GetCurrentState(), PlayerAnimation::Walk);
    EXPECT_FALSE(player.IsInState(PlayerAnimation::Walk));
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 0.0f);
}

} // namespace
} // namespace Orrin::Game
