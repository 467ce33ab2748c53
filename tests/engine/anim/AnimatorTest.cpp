/*
 * Plays small hand-built clips on a scene object, steps the engine in frames of 1/64 s, and
 * compares delivered events, normalized time and the written pose with values worked out by hand.
 * Recording components on the same object receive the animator's output: event names, sprites and
 * colours. The clips last 0.25 s, or 16 frames at speed 1, and these fractions are exact in
 * binary, so an event time or the end of a pass is hit exactly on a frame.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorState;

// Records the animation events it receives; `onEvent` lets a test act inside the delivery.
class EventRecorder : public engine::Component {
public:
    std::vector<std::string> events;
    std::function<void(std::string_view)> onEvent;

    long Count(std::string_view name) const { return std::count(events.begin(), events.end(), name); }

protected:
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        // The name is stored before the callback runs, so an event whose handler switches the
        // state is still in the list. The check is needed because calling an empty std::function
        // throws.
        if (onEvent) {
            onEvent(name);
        }
    }
};

class FakeSpriteTarget : public engine::Component, public engine::ISpriteTarget {
public:
    // Keeps each call and not just the last sprite, so a test can tell that an unchanged frame was
    // not sent again.
    std::vector<std::shared_ptr<const engine::Sprite>> shown;
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) override {
        shown.push_back(std::move(sprite));
    }
};

class FakeColorTarget : public engine::Component, public engine::IColorTarget {
public:
    // Starts white with alpha 1, so a channel that no curve drives can be checked for keeping its
    // value.
    engine::Color color = engine::Color::White();
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& value) override { color = value; }
};

// A quarter-second clip: 16 frames of 1/64 s per pass. Events at its start, middle and end.
AnimationClip QuarterClip(bool loop) {
    AnimationClip clip;
    clip.duration = 0.25f;
    clip.loop = loop;
    // x climbs from 0 to 1 over the clip, so within a pass x equals the fraction played: at 0.125
    // s it is 0.5.
    clip.curves.push_back(
        {AnimatedProperty::PositionX, AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 1.0f}})});
    clip.events = {{0.125f, "Mid"}, {0.25f, "End"}, {0.0f, "Start"}}; // any order; delivered in time order
    return clip;
}

// The curve has a single key and x never changes, so x alone tells which state is playing or how
// far two of them are blended.
AnimationClip ConstantX(float x) {
    AnimationClip clip;
    clip.duration = 0.25f;
    clip.loop = true;
    clip.curves.push_back({AnimatedProperty::PositionX, AnimationCurve::Linear({{0.0f, x}})});
    return clip;
}

// Builds a controller with one layer, index 0. When defaultState is left empty, the tests expect
// the first state in the list to play.
AnimatorController Controller(std::vector<AnimatorState> states, std::string defaultState = {}) {
    AnimatorController controller;
    controller.name = "test";
    controller.layers.push_back({"Base", std::move(states), std::move(defaultState)});
    return controller;
}

class AnimatorTest : public enginetest::EngineFixture {
protected:
    AnimatorTest()
        : object(engine::SceneObject::Create("Animated")), recorder(object.AddComponent<EventRecorder>()),
          animator(object.AddComponent<Animator>()) {}

    float X() const { return object.GetTransform().LocalPosition().x; }

    // Must stay declared before the two references below: members are initialised in declaration
    // order, and both are made by adding a component to this object.
    engine::SceneObject& object;
    EventRecorder& recorder;
    Animator& animator;
};

TEST_F(AnimatorTest, EventsFireOncePerPassOfALoopingClipToEveryComponentOfTheObject) {
    auto& second = object.AddComponent<EventRecorder>();
    // Sits on a child object with its own component list; events stay with the animated object and
    // must not reach it.
    auto& child = engine::SceneObject::Create("Child", &object).AddComponent<EventRecorder>();
    animator.SetController(Controller({{"Idle", QuarterClip(true)}}));

    Step(kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start"}));
    Steps(15, kFrame64); // t = 0.25: the first pass ends and the second begins in the same frame
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start", "Mid", "End", "Start"}));
    Steps(32, kFrame64); // three passes in all
    // 48 frames are three passes of 16. Start counts one more than the others because the frame
    // that ends the third pass also begins the fourth.
    EXPECT_EQ(recorder.Count("Start"), 4);
    EXPECT_EQ(recorder.Count("Mid"), 3);
    EXPECT_EQ(recorder.Count("End"), 3);
    EXPECT_EQ(second.events, recorder.events);
    EXPECT_TRUE(child.events.empty());
}

TEST_F(AnimatorTest, NonLoopingClipFiresEachEventOnceAndHoldsItsLastSample) {
    animator.SetController(Controller({{"Once", QuarterClip(false)}}));
    // 0.75 s is three times the clip's length. The normalized time runs on to 3 while x stays at
    // its last key and the events do not repeat.
    Steps(48, kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start", "Mid", "End"}));
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
}

TEST_F(AnimatorTest, OneAdvanceOverSeveralPassesFiresEveryPassInOrder) {
    animator.SetController(Controller({{"Idle", QuarterClip(true)}}));
    animator.SetSpeed(40.0f); // 0.625 s in one frame: two and a half passes
    Step(kFrame64);
    // The advance ends at 0.625 s, exactly on the Mid of the third pass (0.5 + 0.125), and an
    // event at the end of the advanced range is included.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"Start", "Mid", "End", "Start", "Mid", "End", "Start", "Mid"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, NormalizedTimeCountsWholeLoopsAndPlayStartsAtTheGivenPoint) {
    animator.SetController(Controller({{"Idle", QuarterClip(true)}}));
    // 40 frames are 0.625 s, and 0.625 / 0.25 = 2.5. The whole part counts finished passes and the
    // rest is the position in the current one, hence x = 0.5 below.
    Steps(40, kFrame64);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f); // half way through the third pass
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(X(), 0.5f);

    recorder.events.clear();
    // Takes effect in the call: the time reads 0.75 before a frame has run, which is 0.1875 s into
    // the clip.
    animator.Play("Idle", 0, 0.75f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    Steps(4, kFrame64); // 0.1875 -> 0.25: the pass ends; its start (0.1875) had no event
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"End", "Start"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesPlaybackAndKeepsTheStartEventForTheFirstMove) {
    animator.SetController(Controller({{"Idle", QuarterClip(true)}}));
    animator.SetSpeed(0.0f);
    Steps(20, kFrame64);
    // Time has not moved from 0, so the event at 0 stays pending and is delivered with the first
    // real advance below.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    animator.SetSpeed(0.5f);
    // Four frames at half speed are 0.03125 s, an eighth of the clip, so the normalized time and x
    // are both 0.125.
    Steps(4, kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
    EXPECT_FLOAT_EQ(X(), 0.125f);
}

TEST_F(AnimatorTest, StateSpeedScalesItsTime) {
    // The third value is the state's speed: four frames at 2 are 0.125 s, half of the clip.
    auto controller = Controller({{"Idle", QuarterClip(true), 2.0f}});
    animator.SetController(controller);
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateFromTheStart) {
    animator.SetController(Controller({{"Idle", QuarterClip(true)}, {"Walk", ConstantX(7.0f)}}, "Idle"));
    // Leaves the default state first, so that a return to Idle after reactivation can be told from
    // plain continued playback.
    animator.Play("Walk");
    Steps(10, kFrame64);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(X(), 7.0f);

    object.SetActive(false);
    Steps(3, kFrame64); // an inactive animator does not advance
    // The restart happens on activation: the state reads Idle at time 0 before the next frame
    // runs.
    object.SetActive(true);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    recorder.events.clear();
    Step(kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start"}));
    // One frame into the pass: (1/64) / 0.25 = 0.0625.
    EXPECT_FLOAT_EQ(X(), 0.0625f);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesOverAFractionOfTheNewStatesLength) {
    animator.SetController(Controller({{"Left", ConstantX(0.0f)}, {"Right", ConstantX(10.0f)}}));
    Step(kFrame64);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    animator.CrossFade("Right", 0.5f); // 0.125 s: 8 frames
    EXPECT_TRUE(animator.IsInTransition(0));
    // The target counts as the current state from the start of the fade, not from its end.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Right"));
    Steps(2, kFrame64);
    // Two of the eight fade frames have passed, so the new state weighs 2/8 and x = 10 * 0.25; two
    // frames later it is 10 * 0.5.
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Steps(2, kFrame64);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(animator.IsInTransition(0));

    // The duration here is in seconds and not a fraction of the state's length. After 4 of 16
    // frames x has moved a quarter of the way from 10 to 0, which gives 7.5.
    animator.CrossFadeInFixedTime("Left", 0.25f); // 16 frames
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(X(), 7.5f);
}

TEST_F(AnimatorTest, CurvesWriteTheTransformAndTheColourTarget) {
    auto& colour = object.AddComponent<FakeColorTarget>();
    // x and z have no curve in this clip; their nonzero values would show if the animator wrote
    // the whole position instead of y alone.
    object.GetTransform().SetLocalPosition({3.0f, 0.0f, 4.0f});
    AnimationClip clip;
    clip.duration = 0.25f;
    clip.curves = {
        {AnimatedProperty::PositionY, AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 2.0f}})},
        {AnimatedProperty::ScaleX, AnimationCurve::Linear({{0.0f, 1.0f}, {0.25f, 3.0f}})},
        {AnimatedProperty::RotationZ, AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 90.0f}})},
        {AnimatedProperty::ColorA, AnimationCurve::Linear({{0.0f, 1.0f}, {0.25f, 0.0f}})},
    };
    animator.SetController(Controller({{"Pop", clip}}));
    // Eight frames are half of the clip, so each driven value is midway between its keys: y 1,
    // scale 2, angle 45 and alpha 0.5.
    Steps(8, kFrame64);
    const auto& transform = object.GetTransform();
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 3.0f); // not driven: untouched
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().z, 4.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(transform.LocalEulerAngles().z, 45.0f);
    EXPECT_FLOAT_EQ(colour.color.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.color.r, 1.0f);
}

TEST_F(AnimatorTest, SpriteTrackShowsEachFrameFromItsTime) {
    auto& target = object.AddComponent<FakeSpriteTarget>();
    auto first = engine::Sprite::Placeholder("first");
    auto second = engine::Sprite::Placeholder("second");
    AnimationClip clip;
    clip.duration = 0.25f;
    clip.loop = true;
    clip.spriteFrames = {{0.0f, first}, {0.125f, second}};
    animator.SetController(Controller({{"Blink", clip}}));

    Step(kFrame64);
    ASSERT_EQ(target.shown.size(), 1u);
    EXPECT_EQ(target.shown[0], first);
    Steps(6, kFrame64); // t = 7/64, still the first frame: nothing new is sent
    EXPECT_EQ(target.shown.size(), 1u);
    Step(kFrame64); // t = 0.125
    ASSERT_EQ(target.shown.size(), 2u);
    EXPECT_EQ(target.shown[1], second);
    Steps(8, kFrame64); // t = 0.25 wraps to the first frame
    ASSERT_EQ(target.shown.size(), 3u);
    EXPECT_EQ(target.shown[2], first);
}

TEST_F(AnimatorTest, AnEventHandlerThatPlaysAnotherStateDropsTheOldStatesPendingEvents) {
    AnimationClip first = ConstantX(0.0f);
    // Both events are due at time 0, hence in the same frame. The handler of the first calls Play
    // before the second is delivered, and that one must then be dropped.
    first.events = {{0.0f, "Go"}, {0.0f, "Late"}};
    AnimationClip next = ConstantX(1.0f);
    next.events = {{0.0f, "Next"}};
    animator.SetController(Controller({{"First", first}, {"Next", next}}));
    recorder.onEvent = [this](std::string_view name) {
        if (name == "Go") {
            animator.Play("Next");
        }
    };
    Step(kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Go"}));
    // The new state's own start event is not delivered within the frame that switched to it but in
    // this one.
    Step(kFrame64);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Go", "Next"}));
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersLogOneLineAndChangeNothing) {
    animator.SetController(Controller({{"Idle", QuarterClip(true)}}));
    Steps(4, kFrame64);
    engine::LogCapture capture;
    animator.Play("Missing");
    // The state exists but the controller has only layer 0, so the error is about the layer; the
    // fade must not start.
    animator.CrossFade("Idle", 0.1f, 3);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Missing"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "layer 3"), 1u);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_FALSE(animator.HasState(0, "Missing"));
    // Layer -1 names no single layer, and the lookup still finds Idle in layer 0. HasState takes a
    // name or its hash.
    EXPECT_TRUE(animator.HasState(-1, Animator::StringToHash("Idle")));
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
}

// Each byte is xored in before the multiplication. Swapping the two steps gives the older FNV-1,
// which has other values for "a" and "foobar".
TEST(AnimatorHash, IsThirtyTwoBitFnv1a) {
    EXPECT_EQ(Animator::StringToHash(""), 2166136261u);
    EXPECT_EQ(Animator::StringToHash("a"), 0xe40c292cu);
    EXPECT_EQ(Animator::StringToHash("foobar"), 0xbf9cf968u);
}

} // namespace
