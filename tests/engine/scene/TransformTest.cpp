/*
 * Checks that a transform tree keeps local and world values consistent while objects are
 * reparented, reordered, moved and turned. The tests create scene objects through the fixture,
 * write local poses, change the tree, then compare world positions, rotations and scales with
 * hand-worked numbers or with values read earlier. Several read a world value before an ancestor
 * changes, so a result kept from the earlier state would show up as a mismatch. Exact equality is
 * used where a value must come back untouched or be derived in the same way; other comparisons
 * allow a small tolerance.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Space;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares by the angle between the rotations, because different Euler triples can describe the
// same one: (180, 0, 0) and (0, 180, 180) must match here.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f);
}

// The range is half open, so a full turn has to read back as 0 and not as 360.
void ExpectInDegreeRange(Vector3 angles) {
    for (float angle : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    // A pose that lists only position and angles gets unit scale, since a zero scale would
    // collapse the object.
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

// Writes local values only, so the pose is relative to whatever parent the transform has at the
// time of the call.
void Apply(Transform& transform, const Pose& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalEulerAngles(pose.euler);
    transform.SetLocalScale(pose.scale);
}

class TransformTest : public enginetest::EngineFixture {
protected:
    // A null parent makes a root. Otherwise the parent transform is mapped to its scene object,
    // which is what Create takes.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->GetSceneObject() : nullptr).GetTransform();
    }
};

struct ReparentCase {
    const char* name;
    Pose oldParent;
    Pose newParent;
    Pose child; // local, under the old parent
    // Must hold both before and after the reparent, so it depends on the old parent and the child
    // but not on the new parent.
    Vector3 expectedLossyScale;
};

// Every case is one a local scale can express exactly, so the whole world matrix must survive.
const ReparentCase kReparentCases[] = {
    {"TranslatedToRotated",
     {{5, 0, 0}, {0, 0, 0}},
     {{-3, 2, 1}, {0, 0, 90}},
     {{1, 2, 3}, {0, 30, 0}},
     {1, 1, 1}},
    {"RotatedToRotated",
     {{0, 0, 0}, {30, 40, 50}},
     {{1, 1, 1}, {-70, 10, 200}},
     {{2, 0, 0}, {5, 6, 7}},
     {1, 1, 1}},
    {"UniformScaleToOtherScale",
     {{1, 0, 0}, {0, 0, 45}, {2, 2, 2}},
     {{0, 4, 0}, {0, 90, 0}, {0.5f, 0.5f, 0.5f}},
     {{1, 1, 0}, {0, 0, 10}, {1, 3, 1}},
     {2, 6, 2}},
    // A stretched parent over a quarter-turned child: the child's world size swaps axes.
    {"NonUniformScaleUnderQuarterTurn",
     {{0, 0, 0}, {0, 0, 0}, {2, 1, 1}},
     {{3, 0, 0}, {0, 0, 0}, {1, 1, 1}},
     {{1, 0, 0}, {0, 0, 90}, {1, 1, 1}},
     {1, 2, 1}},
    {"MirroredParent",
     {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
     {{0, 0, 0}, {0, 0, 30}, {1, 1, 1}},
     {{2, 1, 0}, {0, 0, 0}, {1, 1, 1}},
     {-1, 1, 1}},
};

// Moves each child from one parent to another and then to the root, keeping its world pose. Names
// repeat between cases, so the trace carries the case name.
TEST_F(TransformTest, KeepWorldReparentingKeepsPositionRotationAndScale) {
    for (const ReparentCase& c : kReparentCases) {
        SCOPED_TRACE(c.name);
        Transform& oldParent = Make("Old");
        Transform& newParent = Make("New");
        Transform& child = Make("Child", &oldParent);
        Apply(oldParent, c.oldParent);
        Apply(newParent, c.newParent);
        Apply(child, c.child);
        const Vector3 position = child.Position();
        const Quaternion rotation = child.Rotation();
        // The three probes are linearly independent. Together with the position, which is the
        // image of the origin, their images pin down the whole affine matrix, including skew or
        // mirroring that separate rotation and scale checks could miss.
        const std::array<Vector3, 3> probes{Vector3(1, 0, 0), Vector3(0, 2, 0), Vector3(-1, 1, 3)};
        std::array<Vector3, 3> before;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            before[i] = child.TransformPoint(probes[i]);
        }
        // Confirms the table's scale before the move. In the quarter-turn case the child's y axis
        // lies along the parent's x, so the factor 2 lands on y and gives (1, 2, 1).
        ExpectNear(child.LossyScale(), c.expectedLossyScale);

        child.SetParent(&newParent, true);

        // Stops the test here if the parent did not change, because the world values below would
        // then match trivially.
        ASSERT_EQ(child.Parent(), &newParent);
        ExpectNear(child.Position(), position);
        ExpectSameRotation(child.Rotation(), rotation);
        ExpectNear(child.LossyScale(), c.expectedLossyScale);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            ExpectNear(child.TransformPoint(probes[i]), before[i]);
        }

        // With no parent, local space is world space, so the world position and scale must now
        // appear as the local ones. For the uniform case the local scale becomes (2, 6, 2).
        child.SetParent(nullptr, true);
        EXPECT_EQ(child.Parent(), nullptr);
        ExpectNear(child.LocalPosition(), position);
        ExpectNear(child.LocalScale(), c.expectedLossyScale);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            ExpectNear(child.TransformPoint(probes[i]), before[i]);
        }
    }
}

TEST_F(TransformTest, KeepLocalReparentingKeepsLocalValuesAndFollowsTheNewParent) {
    Transform& oldParent = Make("Old");
    Transform& newParent = Make("New");
    Transform& child = Make("Child", &oldParent);
    Apply(oldParent, {{5, 0, 0}, {0, 0, 45}, {2, 2, 2}});
    Apply(newParent, {{0, 10, 0}, {0, 0, 90}, {3, 3, 3}});
    Apply(child, {{1, 0, 0}, {0, 180, 0}, {1, 2, 1}});
    (void)child.Position(); // fill the cache under the old parent

    child.SetParent(&newParent, false);

    // Exact equality, because this mode must leave the local values alone and not recompute them
    // through a matrix.
    EXPECT_EQ(child.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(child.LocalEulerAngles(), Vector3(0, 180, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(1, 2, 1));
    // Local (1, 0, 0) scaled by 3 is (3, 0, 0), turned 90 degrees about z is (0, 3, 0), and moved
    // by the parent is (0, 13, 0). The value cached under the old parent would be about (6.41,
    // 1.41, 0).
    ExpectNear(child.Position(), {0, 13, 0});
    ExpectNear(child.LossyScale(), {3, 6, 3});
}

TEST_F(TransformTest, SiblingIndexIsClampedAndFirstLastMoveToTheEnds) {
    Transform& parent = Make("Parent");
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& c = Make("C", &parent);
    // Joins the one-letter names in child order, so a whole sibling list compares as one string.
    auto order = [&parent] {
        std::string names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            names += parent.GetChild(i).GetSceneObject().Name();
        }
        return names;
    };
    // An index past the end is clamped to the last place, 2 for three children, and the others
    // close up in their old order.
    a.SetSiblingIndex(99);
    EXPECT_EQ(order(), "BCA");
    EXPECT_EQ(a.GetSiblingIndex(), 2u);
    c.SetAsLastSibling();
    EXPECT_EQ(order(), "BAC");
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CBA");
    // Starting from CBA, moving B to the front pushes C back by one and leaves A in place.
    b.SetSiblingIndex(0);
    EXPECT_EQ(order(), "BCA");
    EXPECT_EQ(b.GetSiblingIndex(), 0u);
}

// The angles written are remembered and wrapped into one turn, for example 400 to 40 and -30 to
// 330. One transform serves all cases, so each write must replace the angles remembered from the
// case before.
TEST_F(TransformTest, LocalEulerAnglesReadBackAsSetWrappedIntoOneTurn) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    const Case cases[] = {
        {{0, 180, 0}, {0, 180, 0}},
        // The quaternion alone would read back as (0, 180, 180).
        {{180, 0, 0}, {180, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 400, -30}, {10, 40, 330}},
        {{360, -720, 0}, {0, 0, 0}},
    };
    Transform& transform = Make("T");
    for (const Case& c : cases) {
        transform.SetLocalEulerAngles(c.set);
        ExpectNear(transform.LocalEulerAngles(), c.read, 1e-3f);
        ExpectInDegreeRange(transform.LocalEulerAngles());
        ExpectNear(transform.EulerAngles(), c.read, 1e-3f); // a root: world is local
        // Wrapping may change only the numbers read back. The rotation must still equal the one
        // built from the unwrapped input.
        ExpectSameRotation(transform.LocalRotation(), Quaternion::Euler(c.set));
    }
}

TEST_F(TransformTest, EulerAnglesComeFromTheQuaternionOnceTheRotationIsWrittenAnotherWay) {
    Transform& parent = Make("Parent");
    Transform& child = Make("Child", &parent);

    child.SetLocalEulerAngles({180, 0, 0});
    EXPECT_EQ(child.EulerAngles(), Vector3(180, 0, 0)); // unrotated parent: world angles are local
    child.SetLocalRotation(Quaternion::Euler(180, 0, 0));
    // Writing a quaternion drops the remembered angles even though the rotation is the same, so
    // the read now gives the quaternion's own form, (0, 180, 180).
    EXPECT_EQ(child.LocalEulerAngles(), child.LocalRotation().EulerAngles());
    ExpectInDegreeRange(child.LocalEulerAngles());
    ExpectNear(child.LocalEulerAngles(), {0, 180, 180}, 1e-3f);

    child.SetLocalEulerAngles({180, 0, 0});
    child.Rotate({0, 0, 10});
    // A relative turn also drops the remembered angles, since (180, 0, 0) no longer describes the
    // result.
    EXPECT_EQ(child.LocalEulerAngles(), child.LocalRotation().EulerAngles());

    // World angles set under a rotated parent hold until the parent turns.
    parent.SetLocalEulerAngles({0, 0, 30});
    child.SetEulerAngles({180, 0, 0});
    EXPECT_EQ(child.EulerAngles(), Vector3(180, 0, 0));
    ExpectSameRotation(child.Rotation(), Quaternion::Euler(180, 0, 0));
    // Turning the parent changes the child's world rotation without a write to the child, so the
    // remembered world angles must give way to ones derived from the quaternion.
    parent.SetLocalEulerAngles({0, 0, 60});
    EXPECT_EQ(child.EulerAngles(), child.Rotation().EulerAngles());

    // Keeping the world rotation across a reparent keeps the angles it was set with.
    child.SetEulerAngles({180, 0, 0});
    child.SetParent(nullptr, true);
    // Once the child is a root the same angles serve as local and world, and both reads must
    // return them exactly.
    EXPECT_EQ(child.EulerAngles(), Vector3(180, 0, 0));
    EXPECT_EQ(child.LocalEulerAngles(), Vector3(180, 0, 0));
}

TEST_F(TransformTest, InverseTransformsUndoTransformsThroughAChain) {
    Transform& root = Make("Root");
    Transform& middle = Make("Middle", &root);
    Transform& leaf = Make("Leaf", &middle);
    // The chain mixes rotations with uneven scales, so an inverse that undid the steps in the
    // wrong order would not return the sample.
    Apply(root, {{10, -5, 2}, {20, 30, 40}, {2, 2, 2}});
    Apply(middle, {{1, 2, 3}, {-15, 80, 5}, {1, 0.5f, 3}});
    Apply(leaf, {{-4, 0, 1}, {0, 0, 90}, {0.25f, 1, 1}});
    const Vector3 samples[] = {{0, 0, 0}, {1, 2, 3}, {-7, 0.5f, 100}};
    for (Vector3 p : samples) {
        ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p, 1e-3f);
        ExpectNear(leaf.TransformPoint(leaf.InverseTransformPoint(p)), p, 1e-3f);
        ExpectNear(leaf.InverseTransformVector(leaf.TransformVector(p)), p, 1e-3f);
        ExpectNear(leaf.InverseTransformDirection(leaf.TransformDirection(p)), p, 1e-3f);
        // Directions are only rotated, so their length survives the scales in the chain, unlike
        // that of vectors.
        EXPECT_NEAR(leaf.TransformDirection(p).Magnitude(), p.Magnitude(), 1e-3f);
    }
    ExpectNear(leaf.TransformPoint(Vector3::Zero()), leaf.Position());
    ExpectNear(leaf.InverseTransformPoint(leaf.Position()), Vector3::Zero());
    // A local position is expressed in the parent's space, so the parent's own transform must
    // carry it to the world position.
    ExpectNear(middle.TransformPoint(leaf.LocalPosition()), leaf.Position());

    // World writes land where asked under the same chain.
    leaf.SetPosition({3, 4, 5});
    ExpectNear(leaf.Position(), {3, 4, 5});
    leaf.SetRotation(Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(leaf.Rotation(), Quaternion::Euler(0, 45, 0));
    leaf.SetPositionAndRotation({-1, 0, 0}, Quaternion::Euler(10, 0, 0));
    ExpectNear(leaf.Position(), {-1, 0, 0});
    ExpectSameRotation(leaf.Rotation(), Quaternion::Euler(10, 0, 0));
}

TEST_F(TransformTest, MovingAnAncestorMovesDescendantsWithCachedWorldValues) {
    Transform& root = Make("Root");
    Transform& middle = Make("Middle", &root);
    Transform& leaf = Make("Leaf", &middle);
    leaf.SetLocalPosition({1, 0, 0});
    // This read fills the leaf's world values, so each change above it has something outdated to
    // replace.
    ExpectNear(leaf.Position(), {1, 0, 0});

    root.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.Position(), {1, 5, 0});
    root.SetLocalEulerAngles({0, 0, 90});
    // The leaf sits 1 to the right of the root, and a quarter turn about z swings that offset to
    // +y: 5 + 1 = 6.
    ExpectNear(leaf.Position(), {0, 6, 0});
    ExpectNear(leaf.Right(), {0, 1, 0});
    root.SetLocalScale({2, 2, 2});
    ExpectNear(leaf.Position(), {0, 7, 0});
    ExpectNear(leaf.LossyScale(), {2, 2, 2});
    middle.SetLocalPosition({1, 0, 0});
    // The leaf is now 2 units along the root's x axis, which is doubled to 4 and turned to +y: 5 +
    // 4 = 9.
    ExpectNear(leaf.Position(), {0, 9, 0});

    // The inverse follows too, and a reparent of the middle rebuilds the leaf.
    ExpectNear(leaf.InverseTransformPoint({0, 9, 0}), Vector3::Zero());
    Transform& other = Make("Other");
    other.SetLocalPosition({100, 0, 0});
    middle.SetParent(&other, false);
    // The middle keeps its local x of 1 and the leaf its own 1, giving 100 + 1 + 1. The old root's
    // turn and scale no longer count.
    ExpectNear(leaf.Position(), {102, 0, 0});
    ExpectNear(leaf.InverseTransformPoint({102, 0, 0}), Vector3::Zero());
}

TEST_F(TransformTest, TranslateAndRotateFollowTheChosenAxes) {
    Transform& parent = Make("Parent");
    Transform& child = Make("Child", &parent);
    parent.SetLocalEulerAngles({0, 0, 90});
    child.SetLocalEulerAngles({0, 0, 90}); // child faces world -x along its right

    // Without a space argument the move follows the child's own axes. Its two quarter turns add up
    // to 180 degrees, so +x goes to world -x.
    child.Translate({1, 0, 0});
    ExpectNear(child.Position(), {-1, 0, 0});
    child.Translate({1, 0, 0}, Space::World);
    ExpectNear(child.Position(), {0, 0, 0});
    // Relative to the parent, +x is the parent's right, which points along world +y.
    child.Translate({1, 0, 0}, parent);
    ExpectNear(child.Position(), {0, 1, 0});

    // The local turn brings the total about z to 270 degrees, pointing right along -y; the world
    // turn of -90 then brings it back to 180.
    child.Rotate({0, 0, 90});
    ExpectNear(child.Right(), {0, -1, 0});
    child.Rotate(Vector3::Forward(), -90.0f, Space::World);
    ExpectNear(child.Right(), {-1, 0, 0});
    ExpectNear(child.Up(), {0, -1, 0});
    ExpectNear(child.Forward(), {0, 0, 1});
}

} // namespace
