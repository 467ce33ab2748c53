/*
 * Checks the ready-made tweens for transforms, colour alpha and shakes, and how tweens end
 * together with the scene objects they belong to. Tests create objects, build tweens on them, step
 * frames and read the result back from the transform or from captured variables. Destroying an
 * object takes effect only at the end of a frame, so the tests that rely on it must step before
 * they expect a tween to be gone.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "CountedTweenFixture.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

using TweensTest = enginetest::CountedTweenFixture;

// One kind of transform tween: `build` starts it, and `read` returns the property it drives. `end`
// must be in the same space and unit as `read`, and `build` must use a duration of 1 s, because
// the test counts 64 frames.
struct TransformCase {
    const char* name;
    std::function<Tween(Transform&)> build;
    std::function<Vector3(const Transform&)> read;
    Vector3 end;
};
// Makes GoogleTest print the name; the std::function members have no readable form.
void PrintTo(const TransformCase& row, std::ostream* out) {
    *out << row.name;
}

class TransformTweens : public TweensTest, public testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTweens, StartFromTheBuiltValueAndEndExactlyOnTheTarget) {
    const TransformCase& row = GetParam();
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent's offset and scale separate local from world space. A world target of (-6, 2, 1)
    // needs a local position of (-8, 1, 0.5), so a builder that mixed up the two spaces would miss
    // its end.
    parent.GetTransform().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    parent.GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    SceneObject& object = SceneObject::Create("Moved", &parent);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(Vector3(0.1f, 0.2f, 0.3f));
    const Vector3 start = row.read(transform);
    Tween tween = row.build(transform).SetEase(Ease::OutCubic);
    Step(0.25f);
    const Vector3 between = row.read(transform);
    EXPECT_NE(between, start);
    EXPECT_NE(between, row.end);
    // The 0.25 s step equals 16 frames, so this reaches frame 63 of 64. OutCubic then has only
    // (1/64)^3 of the way left, about four millionths, yet the end must not have been written.
    Steps(47, kFrame64);
    EXPECT_NE(row.read(transform), row.end);
    Step(kFrame64);
    const Vector3 end = row.read(transform);
    // A tolerance is needed because world positions and Euler angles are computed when read,
    // through the parent or from a quaternion, and can pick up rounding.
    EXPECT_NEAR(end.x, row.end.x, 1e-4f);
    EXPECT_NEAR(end.y, row.end.y, 1e-4f);
    EXPECT_NEAR(end.z, row.end.z, 1e-4f);
    EXPECT_TRUE(tween.IsComplete());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransformTweens,
    testing::Values(
        TransformCase{"LocalPosition",
                      [](Transform& t) { return Tweens::LocalMoveTo(t, Vector3(3.0f, -4.0f, 5.0f), 1.0f); },
                      [](const Transform& t) { return t.LocalPosition(); }, Vector3(3.0f, -4.0f, 5.0f)},
        TransformCase{"WorldPosition",
                      [](Transform& t) { return Tweens::MoveTo(t, Vector3(-6.0f, 2.0f, 1.0f), 1.0f); },
                      [](const Transform& t) { return t.Position(); }, Vector3(-6.0f, 2.0f, 1.0f)},
        TransformCase{"LocalScale", [](Transform& t) { return Tweens::ScaleTo(t, 1.5f, 1.0f); },
                      [](const Transform& t) { return t.LocalScale(); }, Vector3(1.5f, 1.5f, 1.5f)},
        TransformCase{"LocalEulerAngles",
                      [](Transform& t) { return Tweens::LocalRotateTo(t, Vector3(0.0f, 0.0f, 90.0f), 1.0f); },
                      [](const Transform& t) { return t.LocalEulerAngles(); }, Vector3(0.0f, 0.0f, 90.0f)},
        TransformCase{"LocalRotation",
                      [](Transform& t) {
                          // The Quaternion overload, unlike the row above, which passes Euler
                          // angles. It is read back as angles so that it can share the Vector3
                          // `end`.
                          return Tweens::LocalRotateTo(t, engine::Quaternion::Euler(0.0f, 0.0f, 60.0f), 1.0f);
                      },
                      [](const Transform& t) { return t.LocalRotation().EulerAngles(); },
                      Vector3(0.0f, 0.0f, 60.0f)}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

// The angles themselves are interpolated, so halfway to 270 is 135. Taking the shortest rotation
// instead would turn by -90 and read 315 or -45 at this point.
TEST_F(TweensTest, EulerTweenTurnsThroughEveryAngleOnTheWay) {
    Transform& transform = SceneObject::Create("Spinner").GetTransform();
    Tween spin = Tweens::LocalRotateTo(transform, Vector3(0.0f, 0.0f, 270.0f), 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 135.0f, 1e-3f);
}

TEST_F(TweensTest, AlphaTweenKeepsTheOtherChannels) {
    engine::Color color(0.25f, 0.5f, 0.75f, 1.0f);
    // The getter and setter pass whole colours, so the tween has to put the current red, green and
    // blue back with each alpha it writes. Alpha falls from 1 to 0 in 0.5 s and is 0.5 halfway.
    Tween fade =
        Tweens::ToAlpha([&] { return color; }, [&](const engine::Color& c) { color = c; }, 0.0f, 0.5f)
            .SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(color, engine::Color(0.25f, 0.5f, 0.75f, 0.5f));
    Step(0.25f);
    EXPECT_EQ(color.a, 0.0f);
}

TEST_F(TweensTest, LinkedTweenDiesWithItsObjectWithoutAnotherWrite) {
    SceneObject& owner = SceneObject::Create("Owner");
    SceneObject& other = SceneObject::Create("Other");
    // One tween is linked to an object and the other to a component; either form must end the
    // tween when the owning object goes.
    Tween linkedToObject = Counted(1.0f, 1.0f).SetLink(owner);
    float componentValue = 0.0f;
    Tween linkedToComponent = Tweens::To<float>([&] { return componentValue; },
                                                [&](const float& v) { componentValue = v; }, 1.0f, 1.0f)
                                  .SetLink(other.GetTransform());
    Steps(4, kFrame64);
    SceneObject::Destroy(owner);
    SceneObject::Destroy(other);
    Step(kFrame64); // destruction takes effect at the end of this frame; it still advances here
    // Four frames plus the one in which the objects were destroyed make five writes.
    EXPECT_EQ(writes, 5);
    const float where = componentValue;
    Steps(10, kFrame64);
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(componentValue, where);
    EXPECT_FALSE(linkedToObject.IsActive());
    EXPECT_FALSE(linkedToComponent.IsActive());
    // Losing the linked object ends a tween as a kill does: it is inactive but does not count as
    // complete.
    EXPECT_FALSE(linkedToObject.IsComplete());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweensTest, HandSteppedLinkedTweenEndsQuietlyToo) {
    SceneObject& owner = SceneObject::Create("Owner");
    Tween tween = Counted(1.0f, 1.0f).SetLink(owner).SetUpdate(engine::UpdateType::Manual);
    tween.ManualUpdate(kFrame64, kFrame64);
    SceneObject::Destroy(owner);
    // The engine does not advance a manual tween, but this frame is still needed for the
    // destruction to take effect.
    Step(kFrame64);
    // Both calls come after the object is gone and must do nothing, so the one write from before
    // the destruction remains the only one.
    tween.ManualUpdate(kFrame64, kFrame64);
    tween.Complete();
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, TransformTweenEndsWhenItsObjectIsDestroyed) {
    SceneObject& object = SceneObject::Create("Moved");
    // No SetLink here: the transform builders tie the tween to the transform's object by
    // themselves. The second of the two frames below is the first to run without the object.
    Tween move = Tweens::LocalMoveTo(object.GetTransform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Step(kFrame64);
    SceneObject::Destroy(object);
    Steps(2, kFrame64);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweensTest, KillAllEndsTheTweensOfOneObjectOnly) {
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& bystander = SceneObject::Create("Bystander");
    Tween move = Tweens::LocalMoveTo(target.GetTransform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Tween scale = Tweens::ScaleTo(target.GetTransform(), 2.0f, 1.0f);
    // Counted knows nothing of the object, so SetTarget is what lets KillAll find this tween. It
    // makes the third of the three that KillAll reports.
    Tween custom = Counted(1.0f, 1.0f).SetTarget(target);
    Tween other = Tweens::LocalMoveTo(bystander.GetTransform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Step(kFrame64);
    const Vector3 where = target.GetTransform().LocalPosition();
    EXPECT_EQ(Tweens::KillAll(target), 3);
    Steps(4, kFrame64);
    EXPECT_EQ(target.GetTransform().LocalPosition(), where);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Count(), 1u);

    // KillAll also accepts a component. With `true` it completes the tweens it ends, so the
    // bystander jumps to its target instead of staying where it was.
    EXPECT_EQ(Tweens::KillAll(bystander.GetTransform(), true), 1);
    EXPECT_EQ(bystander.GetTransform().LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(other.IsComplete());
}

class ShakeTest : public TweensTest {
protected:
    // Shakes a fresh object and records its local position every frame.
    std::vector<Vector3> Shake(Vector3 start, float duration, Vector3 strength, bool fadeOut) {
        SceneObject& object = SceneObject::Create("Shaken");
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(start);
        Tween shake = Tweens::ShakePosition(transform, duration, strength, 20, 90.0f, fadeOut);
        std::vector<Vector3> path;
        // The frame that completes the shake is recorded before the loop ends, so the last entry
        // is the final resting position. A duration that is a multiple of 1/64 s gives 64 entries
        // per second.
        while (shake.IsActive()) {
            Step(kFrame64);
            path.push_back(transform.LocalPosition());
        }
        return path;
    }
};

TEST_F(ShakeTest, EndsExactlyAtItsStartAndStaysWithinItsStrength) {
    const Vector3 start(1.3f, -2.7f, 0.1f);
    const Vector3 strength(0.5f, 0.25f, 0.0f);
    std::vector<Vector3> path = Shake(start, 0.5f, strength, true);
    // 0.5 s is 32 frames.
    ASSERT_EQ(path.size(), 32u);
    EXPECT_EQ(path.back(), start);
    float largest = 0.0f;
    for (const Vector3& position : path) {
        const Vector3 offset = position - start;
        // The small allowance covers rounding from adding the offset to the start and subtracting
        // it again. The z axis has zero strength and must not move, so it is compared exactly.
        EXPECT_LE(engine::Mathf::Abs(offset.x), strength.x + 1e-5f);
        EXPECT_LE(engine::Mathf::Abs(offset.y), strength.y + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        largest = engine::Mathf::Max(largest, offset.Magnitude());
    }
    // Without a lower bound, a shake that stood still would pass the checks above.
    EXPECT_GT(largest, 0.05f);
}

TEST_F(ShakeTest, FadeOutShrinksTheOffsetsTowardTheEnd) {
    const Vector3 strength(1.0f, 1.0f, 1.0f);
    std::vector<Vector3> path = Shake(Vector3::Zero(), 1.0f, strength, true);
    float early = 0.0f;
    float late = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float magnitude = path[i].Magnitude();
        // Of the 64 positions, the first 16 are compared with the last 16. The largest offset of
        // each group is used because a shake can pass close to its start at any moment, which
        // makes single frames unreliable.
        if (i < path.size() / 4) {
            early = engine::Mathf::Max(early, magnitude);
        } else if (i >= path.size() * 3 / 4) {
            late = engine::Mathf::Max(late, magnitude);
        }
    }
    EXPECT_GT(early, late * 2.0f);
}

TEST_F(ShakeTest, PathFollowsTheSharedSeed) {
    const Vector3 strength(1.0f, 1.0f, 0.0f);
    engine::Random::SeedShared(7);
    std::vector<Vector3> first = Shake(Vector3::Zero(), 0.25f, strength, false);
    // Seeding again replays the same random numbers, so the path repeats. The third shake
    // continues the sequence without a new seed and must differ, which shows that the path is
    // drawn from the shared generator.
    engine::Random::SeedShared(7);
    std::vector<Vector3> again = Shake(Vector3::Zero(), 0.25f, strength, false);
    std::vector<Vector3> next = Shake(Vector3::Zero(), 0.25f, strength, false);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, next);
}

} // namespace
