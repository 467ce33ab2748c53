/*
 * Runs transform helpers on scene nodes and checks the position, rotation, scale or hierarchy they
 * leave behind. Two tables hold the single operations: one reads back a vector from a root node,
 * the other compares world rotations of a child under a parent. Each row carries its operation as
 * a function, so one test body serves the whole table. Separate tests cover the helpers that need
 * their own scene: resets, filling a parent rectangle, clearing children and building a path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/util/TransformAxisExtensions.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using KestrelFramework::Fw::TransformAxisExtensions;
using X = TransformAxisExtensions;

// Each axis has its own expectation, so a failure names the axis that is off and the other two are
// still checked. A NaN component fails in both branches, since it equals nothing and lies within
// no tolerance.
void ExpectVector(Vector3 actual, Vector3 expected, float tolerance) {
    if (tolerance == 0.0f) {
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    } else {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
}

// Per-axis operations on a root node, read back as position or local scale. Tolerance 0 means exact.
enum class Channel { Position, LocalScale };
struct AxisCase {
    std::string name;
    // Decides both where the start vector is written and which property is read back after the
    // operation.
    Channel channel;
    Vector3 start;
    std::function<void(Transform&)> operation;
    Vector3 expected;
    // Exact comparison works for rows whose results are exact in binary, such as 2.5 or 3.375. A
    // row that goes through a rotation needs a small tolerance instead.
    float tolerance = 0.0f;
    // Turns the node about z before the operation; it matters for moves along the node's own axes.
    float startAngleZ = 0.0f;
};

// The engine fixture already brings the gtest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class TransformAxisOperation : public enginetest::EngineFixture,
                               public testing::WithParamInterface<AxisCase> {};

TEST_P(TransformAxisOperation, WritesTheExpectedValue) {
    const AxisCase& c = GetParam();
    Transform& t = SceneObject::Create("Node").GetTransform();
    // The rotation is written before the start vector and the operation, so a move along the
    // node's own axes sees the turned node. A root turns about its own origin, so its position is
    // not affected.
    t.SetEulerAngles({0.0f, 0.0f, c.startAngleZ});
    if (c.channel == Channel::Position) {
        t.SetPosition(c.start);
    } else {
        t.SetLocalScale(c.start);
    }
    c.operation(t);
    ExpectVector(c.channel == Channel::Position ? t.Position() : t.LocalScale(), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransformAxisOperation,
    testing::Values(AxisCase{"SetPositionXKeepsTheOtherAxes",
                             Channel::Position,
                             {1, 2, 3},
                             [](Transform& t) { X::SetPositionX(t, 5); },
                             {5, 2, 3}},
                    AxisCase{"SetPositionWithTwoCoordinatesKeepsZ",
                             Channel::Position,
                             {5, 2, 3},
                             [](Transform& t) { X::SetPosition(t, 7, 8); },
                             {7, 8, 3}},
                    AxisCase{"LerpPositionClampsARateAboveOne",
                             Channel::Position,
                             {1, 2, 3},
                             [](Transform& t) { X::LerpPosition(t, Vector3(10, 0, 0), 1.5f); },
                             {10, 0, 0}},
                    AxisCase{"LerpPositionWithANegativeRateStays",
                             Channel::Position,
                             {1, 2, 3},
                             [](Transform& t) { X::LerpPosition(t, Vector3(10, 0, 0), -1.0f); },
                             {1, 2, 3}},
                    AxisCase{"LerpPositionWithTwoCoordinatesKeepsZ",
                             Channel::Position,
                             {0, 0, 3},
                             [](Transform& t) { X::LerpPosition(t, Vector2(10, 20), 0.5f); },
                             {5, 10, 3}},
                    AxisCase{"LerpPositionZApproachesOneAxis",
                             Channel::Position,
                             {1, 1, 2},
                             [](Transform& t) { X::LerpPositionZ(t, 4, 0.25f); },
                             {1, 1, 2.5f}},
                    AxisCase{"SmoothPositionAtHalfRateMovesHalfWay",
                             Channel::Position,
                             {0, 0, 0},
                             [](Transform& t) { X::SmoothPosition(t, Vector3(8, 4, -2), 0.5f); },
                             {4, 2, -1}},
                    AxisCase{"SmoothPositionAtQuarterRateMoves0_15625OfTheWay",
                             Channel::Position,
                             {4, 0, 0},
                             [](Transform& t) { X::SmoothPosition(t, Vector3(0, 8, 0), 0.25f); },
                             {3.375f, 1.25f, 0}},
                    AxisCase{"SmoothPositionYApproachesOneAxis",
                             Channel::Position,
                             {1, 2, 3},
                             [](Transform& t) { X::SmoothPositionY(t, 10, 0.5f); },
                             {1, 6, 3}},
                    AxisCase{"ClampPositionClampsEachAxis",
                             Channel::Position,
                             {2, -1, 0.5f},
                             [](Transform& t) { X::ClampPosition(t, Vector3(0, 0, 0), Vector3(1, 1, 1)); },
                             {1, 0, 0.5f}},
                    AxisCase{"ClampPositionWithTwoCoordinatesKeepsZ",
                             Channel::Position,
                             {2, -1, 9},
                             [](Transform& t) { X::ClampPosition(t, Vector2(0, 0), Vector2(1, 1)); },
                             {1, 0, 9}},
                    AxisCase{"MoveByXFollowsTheNodesOwnAxes",
                             Channel::Position,
                             {1, 0, 0},
                             [](Transform& t) { X::MoveByX(t, 2); },
                             {1, 2, 0},
                             1e-5f,
                             90.0f},
                    AxisCase{"AddLocalScaleYAddsToOneAxis",
                             Channel::LocalScale,
                             {1, 1, 1},
                             [](Transform& t) { X::AddLocalScaleY(t, 0.5f); },
                             {1, 1.5f, 1}},
                    AxisCase{"LerpLocalScaleXApproachesOneAxis",
                             Channel::LocalScale,
                             {1, 1, 1},
                             [](Transform& t) { X::LerpLocalScaleX(t, 3, 0.5f); },
                             {2, 1, 1}},
                    AxisCase{"SmoothLocalScaleWithTwoCoordinatesKeepsZ",
                             Channel::LocalScale,
                             {1, 1, 3},
                             [](Transform& t) { X::SmoothLocalScale(t, Vector2(3, 5), 0.5f); },
                             {2, 3, 3}},
                    AxisCase{"ClampLocalScaleClampsEachAxis",
                             Channel::LocalScale,
                             {0.5f, 4, 1},
                             [](Transform& t) { X::ClampLocalScale(t, Vector3(1, 1, 1), Vector3(2, 2, 2)); },
                             {1, 2, 1}}),
    [](const testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// Rotations of a child under a parent, compared as rotations (q and -q, 0 and 360 degrees alike).
struct RotationCase {
    std::string name;
    // Sets up the two nodes and then makes the call under test as its last step. A parent has to
    // be placed before the child's world values are set, because changing it later would carry the
    // child along.
    std::function<void(Transform& child, Transform& parent)> operation;
    // Given in world space even for rows that work on local angles, so the parent's rotation has
    // to be counted in.
    Vector3 expectedWorldEuler;
};

class TransformRotationOperation : public enginetest::EngineFixture,
                                   public testing::WithParamInterface<RotationCase> {};

TEST_P(TransformRotationOperation, GivesTheExpectedWorldRotation) {
    const RotationCase& c = GetParam();
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    c.operation(child.GetTransform(), parent.GetTransform());
    // One angle between the two rotations replaces a comparison of three Euler numbers, which can
    // differ for the same rotation. The small limit leaves room for rounding in the conversions.
    const float error =
        Quaternion::Angle(child.GetTransform().Rotation(), Quaternion::Euler(c.expectedWorldEuler));
    // The Euler angles are only printed to help read a failure; they take no part in the check.
    EXPECT_LT(error, 0.01f) << "world euler " << child.GetTransform().EulerAngles().x << ", "
                            << child.GetTransform().EulerAngles().y << ", "
                            << child.GetTransform().EulerAngles().z;
}

INSTANTIATE_TEST_SUITE_P(Table, TransformRotationOperation,
                         testing::Values(RotationCase{"SetEulerAngleYUnderARotatedParentKeepsWorldXAndZ",
                                                      [](Transform& child, Transform& parent) {
                                                          // With the parent turned, the child's local angles
                                                          // differ from its world angles, so a helper that
                                                          // wrote the local y would miss the expected result.
                                                          parent.SetEulerAngles({0, 0, 30});
                                                          child.SetEulerAngles({10, 20, 40});
                                                          // Only y is replaced: world (10, 20, 40) becomes
                                                          // (10, 90, 40).
                                                          X::SetEulerAngleY(child, 90);
                                                      },
                                                      {10, 90, 40}},
                                         RotationCase{"AddLocalEulerAngleZAddsToTheLocalAngle",
                                                      [](Transform& child, Transform& parent) {
                                                          parent.SetEulerAngles({0, 0, 30});
                                                          child.SetLocalEulerAngles({0, 0, 10});
                                                          // The local angle becomes 10 + 20 = 30, and the
                                                          // parent's 30 brings the world angle to 60.
                                                          X::AddLocalEulerAngleZ(child, 20);
                                                      },
                                                      {0, 0, 60}},
                                         RotationCase{"LerpEulerAngleYFrom350GoesThrough360NotBack",
                                                      [](Transform& child, Transform&) {
                                                          child.SetEulerAngles({0, 350, 0});
                                                          // The short way from 350 to 10 is +20, and half of
                                                          // it leads to 360, the same as 0. Plain number
                                                          // interpolation would give 180.
                                                          X::LerpEulerAngleY(child, 10, 0.5f);
                                                      },
                                                      {0, 0, 0}},
                                         RotationCase{"LerpRotationHalfWayAboutOneAxis",
                                                      [](Transform& child, Transform&) {
                                                          // The child starts unrotated, so half of the way to
                                                          // 90 is 45.
                                                          X::LerpRotation(child, Vector3(0, 0, 90), 0.5f);
                                                      },
                                                      {0, 0, 45}},
                                         RotationCase{"ClampEulerAngleZClampsToMax",
                                                      [](Transform& child, Transform&) {
                                                          child.SetEulerAngles({0, 0, 200});
                                                          // The angle has to be taken as 200, which is above
                                                          // the maximum and gives 90; taken as -160 it would
                                                          // be clamped to 0.
                                                          X::ClampEulerAngleZ(child, 0, 90);
                                                      },
                                                      {0, 0, 90}},
                                         RotationCase{"LookAt2DAtAPointStraightAboveIs90",
                                                      [](Transform& child, Transform&) {
                                                          child.SetPosition({1, 1, 0});
                                                          // The direction is (1, 5) - (1, 1) = (0, 4),
                                                          // straight up, which is 90 degrees from the x axis.
                                                          X::LookAt2D(child, Vector2(1, 5));
                                                      },
                                                      {0, 0, 90}},
                                         RotationCase{"LookAt2DWithOffsetMinus90IsZero",
                                                      [](Transform& child, Transform&) {
                                                          child.SetPosition({1, 1, 0});
                                                          // The offset is added to the computed angle: 90 - 90
                                                          // = 0. The axis has to be spelled out here because
                                                          // it comes before the offset in the argument list.
                                                          X::LookAt2D(child, Vector2(1, 5),
                                                                      Vector3::Forward(), -90.0f);
                                                      },
                                                      {0, 0, 0}},
                                         RotationCase{"LookAt2DAtANodeIgnoresZ",
                                                      [](Transform& child, Transform& parent) {
                                                          // The parent is placed first; moving it after the
                                                          // child would shift the child as well.
                                                          parent.SetPosition({0, 0, -7});
                                                          child.SetPosition({4, 0, 3});
                                                          // In the plane the direction is (0, 0) - (4, 0) =
                                                          // (-4, 0), which is 180 degrees. The z distance of
                                                          // 10 must not tilt the result.
                                                          X::LookAt2D(child, parent);
                                                      },
                                                      {0, 0, 180}},
                                         RotationCase{"LookAt2DTurnsAboutTheGivenAxis",
                                                      [](Transform& child, Transform&) {
                                                          // The child sits at the origin and the target lies
                                                          // straight above, so the angle is 90 as before, but
                                                          // it is applied about the up axis and shows up in y.
                                                          X::LookAt2D(child, Vector2(0, 2), Vector3::Up());
                                                      },
                                                      {0, 90, 0}}),
                         [](const testing::TestParamInfo<RotationCase>& info) { return info.param.name; });

class TransformAxisExtensionsTest : public enginetest::EngineFixture {};

TEST_F(TransformAxisExtensionsTest, ResetLocalAndResetWorldRestoreIdentityPlacement) {
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent is moved, turned and unevenly scaled, so local identity and world identity are
    // different placements and the two resets cannot be mistaken for each other.
    parent.GetTransform().SetPosition({3, 4, 5});
    parent.GetTransform().SetEulerAngles({0, 0, 30});
    parent.GetTransform().SetLocalScale({2, 4, 0.5f});
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({0, 0, 15});
    child.SetLocalScale({3, 3, 3});

    // The child now sits exactly on the parent, so its world position is (3, 4, 5) and its world
    // angle 30. That is the starting point for the world reset below.
    X::ResetLocal(child);
    // Local values can be compared exactly, because the reset does not have to work them out from
    // the parent.
    ExpectVector(child.LocalPosition(), {0, 0, 0}, 0.0f);
    EXPECT_EQ(child.LocalRotation(), Quaternion::Identity());
    ExpectVector(child.LocalScale(), {1, 1, 1}, 0.0f);

    // ResetLocal left the scale at 1, so it is changed again to give the world reset a scale to
    // undo along with the parent's.
    child.SetLocalScale({3, 3, 3});
    engine::LogCapture capture;
    EXPECT_TRUE(X::ResetWorld(child));
    // World values pass through the parent's rotation and scale, so rounding is allowed for here.
    ExpectVector(child.Position(), {0, 0, 0}, 1e-5f);
    EXPECT_LT(Quaternion::Angle(child.Rotation(), Quaternion::Identity()), 0.01f);
    ExpectVector(child.LossyScale(), {1, 1, 1}, 1e-5f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// A zero world-scale axis cannot be divided out: the old code wrote inf (under a zero parent axis)
// or NaN (a zero own axis). The scale must stay and one error must say why.
TEST_F(TransformAxisExtensionsTest, ResetWorldWithAZeroWorldScaleAxisKeepsTheScaleAndLogsOnce) {
    SceneObject& flatParent = SceneObject::Create("FlatParent");
    flatParent.GetTransform().SetLocalScale({0, 1, 1});
    Transform& underFlat = SceneObject::Create("UnderFlat", &flatParent).GetTransform();
    // The world scale is (0, 2, 2): the zero comes from the parent although no axis of the node
    // itself is zero.
    underFlat.SetLocalScale({2, 2, 2});
    Transform& flatRoot = SceneObject::Create("FlatRoot").GetTransform();
    // Here the zero is the node's own y axis, and there is no parent involved.
    flatRoot.SetLocalScale({2, 0, 1});

    for (Transform* t : {&underFlat, &flatRoot}) {
        const Vector3 before = t->LocalScale();
        // Moving the node away first makes the position reset visible; without it a node already
        // at the origin would pass the later check.
        t->SetPosition({5, 5, 5});
        // A new capture for each node keeps the first node's error out of the second node's count.
        engine::LogCapture capture;
        // False tells the caller that the world scale was not restored. The call is not all or
        // nothing, since the position is still brought back to the origin.
        EXPECT_FALSE(X::ResetWorld(*t));
        ExpectVector(t->LocalScale(), before, 0.0f);
        ExpectVector(t->Position(), {0, 0, 0}, 0.0f);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        // The total of one and this match together mean that the only error logged contains the
        // object's name.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, t->GetSceneObject().Name()), 1u);
    }
}

TEST_F(TransformAxisExtensionsTest, ResetRectFillsTheParent) {
    SceneObject& canvas = SceneObject::CreateUI("Canvas");
    SceneObject& panel = SceneObject::CreateUI("Panel", &canvas);
    engine::RectTransform& rect = *panel.GetRectTransform();
    rect.SetAnchoredPosition({30, -40});
    rect.SetSizeDelta({200, 50});
    // The anchored position covers x and y only, so depth is set through the local position; x and
    // y are passed back as read to leave the placement above alone.
    rect.SetLocalPosition({rect.LocalPosition().x, rect.LocalPosition().y, 7});

    X::ResetRect(rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    // Anchors on opposite corners tie the rectangle to the parent's edges. With a size delta of
    // zero nothing is added to that span, so the width and height checked below must equal the
    // canvas.
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect.SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rect.LocalPosition().z, 0.0f);
    EXPECT_EQ(rect.Rect().width, canvas.GetRectTransform()->Rect().width);
    EXPECT_EQ(rect.Rect().height, canvas.GetRectTransform()->Rect().height);
}

TEST_F(TransformAxisExtensionsTest, ClearChildrenDestroysEveryChildAtTheEndOfTheFrame) {
    SceneObject& list = SceneObject::Create("List");
    SceneObject& first = SceneObject::Create("A", &list);
    SceneObject::Create("B", &list);
    SceneObject::Create("C", &list);
    // Taken while the object is alive, so its end can be tested later; the plain reference must
    // not be used once the object has been destroyed.
    engine::Ref<SceneObject> firstRef(first);

    // Children come back in the order they were created, so the first and last names are enough to
    // check the order of three.
    std::vector<Transform*> children = X::GetChildren(list.GetTransform());
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetSceneObject().Name(), "A");
    EXPECT_EQ(children[2]->GetSceneObject().Name(), "C");

    X::ClearChildren(list.GetTransform());
    // All three children are still attached right after the call, because destruction waits for
    // the end of the frame. Code that runs later in the same frame still sees them and must not
    // count on an empty list.
    EXPECT_EQ(list.ChildCount(), 3u);
    Step();
    EXPECT_EQ(list.ChildCount(), 0u);
    // The reference turns false, which shows that the child was destroyed and not just detached
    // from the list.
    EXPECT_FALSE(firstRef);
}

TEST_F(TransformAxisExtensionsTest, GetPathJoinsTheNamesFromTheRoot) {
    SceneObject& root = SceneObject::Create("Root");
    // The inner call creates Middle under Root before Leaf is attached to it, which gives a chain
    // of three.
    SceneObject& leaf = SceneObject::Create("Leaf", &SceneObject::Create("Middle", &root));
    // A root's path is its bare name, with no slash in front; separators appear only between
    // names.
    EXPECT_EQ(X::GetPath(root.GetTransform()), "Root");
    EXPECT_EQ(X::GetPath(leaf.GetTransform()), "Root/Middle/Leaf");
}

} // namespace
