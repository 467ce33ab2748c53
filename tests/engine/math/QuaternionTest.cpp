/*
 * Checks quaternion rotations by what they do to vectors, rather than by their components. The
 * tests fix the turning direction, the Euler order of z, then x, then y, and the rule that in a
 * product the right operand acts first. Euler angles are read back and rebuilt, including at
 * pitches of 90 degrees where the split isn't unique. Since q and -q are the same rotation, a
 * helper compares moved basis vectors, and the interpolation tests pass in a negated end to check
 * for the shorter way.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move the basis the same way (q and -q alike).
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    // Three basis vectors determine a rotation completely, so agreement on them is enough.
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        ExpectNear(actual * axis, expected * axis, tolerance);
    }
}

TEST(Quaternion, PositiveAnglesTurnCounterClockwiseAboutTheirAxis) {
    ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::Up(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::Forward(), Vector3::Right());
    // The axis has length 5, so it must be normalised before use.
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3(0.0f, 0.0f, 5.0f)) * Vector3::Right(), Vector3::Up());
    // A zero axis has no direction to turn about and gives the identity.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Z turns right to up, then X turns up to forward; any other order ends elsewhere.
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 90.0f) * Vector3::Right(), Vector3::Forward());
    // Z has already turned right to up, and a turn about y leaves up alone.
    ExpectNear(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::Up(), Vector3::Right());

    const Vector3 angles[] = {{30.0f, 45.0f, 60.0f}, {-20.0f, 170.0f, 95.0f}, {80.0f, -35.0f, 250.0f}};
    // The components differ in size and sign, so a swapped axis or wrong sign shows in the result.
    const Vector3 probe(0.3f, -0.5f, 0.8f);
    for (Vector3 e : angles) {
        // The innermost product acts first, which spells out z, then x, then y.
        Vector3 composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                           (Quaternion::AngleAxis(e.x, Vector3::Right()) *
                            (Quaternion::AngleAxis(e.z, Vector3::Forward()) * probe));
        ExpectNear(Quaternion::Euler(e) * probe, composed);
    }
}

TEST(Quaternion, HalfTurnAboutYReadsBack) {
    // Angles (180, 0, 180) describe the same rotation, so this pins which of the two forms is
    // reported.
    Vector3 angles = Quaternion::Euler(0.0f, 180.0f, 0.0f).EulerAngles();
    ExpectNear(angles, Vector3(0.0f, 180.0f, 0.0f), 1e-4f);
}

// Angles compared around the circle: 359.99997 and 0 differ by rounding, not by a turn.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.x, expected.x), 0.0f, tolerance) << actual.x;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.y, expected.y), 0.0f, tolerance) << actual.y;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.z, expected.z), 0.0f, tolerance) << actual.z;
    // The range needs its own check, because DeltaAngle would accept -1 for 359 or 360 for 0.
    for (float a : {actual.x, actual.y, actual.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Angles come back wrapped into one turn: -30 reads 330, 370 reads 10 and -720 reads 0. The
    // tiny -0.001 must read about 359.999, and a negative zero must not come out as 360.
    const Case cases[] = {
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
        {{10.0f, 370.0f, -720.0f}, {10.0f, 10.0f, 0.0f}},
        {{0.0f, 0.0f, -0.001f}, {0.0f, 0.0f, 359.999f}},
        {{-0.0f, -360.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},
        {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{-90.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        ExpectSameAngles(Quaternion::Euler(c.input).EulerAngles(), c.expected, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotationIncludingGimbalLock) {
    // These inputs needn't read back as written: (120, 10, 20) is the same rotation as (60, 190,
    // 200). The test therefore rebuilds a quaternion from the angles and compares rotations.
    const Vector3 inputs[] = {
        {120.0f, 10.0f, 20.0f},  {-150.0f, 200.0f, -80.0f}, {90.0f, 40.0f, 25.0f},   {-90.0f, 40.0f, 25.0f},
        {270.0f, -15.0f, 75.0f}, {89.99f, 5.0f, 5.0f},      {0.0f, 0.0f, 359.9999f}, {45.0f, 45.0f, 45.0f},
    };
    for (Vector3 input : inputs) {
        SCOPED_TRACE(testing::Message() << "Euler(" << input.x << ", " << input.y << ", " << input.z << ")");
        Quaternion q = Quaternion::Euler(input);
        Vector3 angles = q.EulerAngles();
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // The tolerance is looser than the default because the angles pass through inverse
        // trigonometry, which loses precision near 90 degrees of pitch.
        ExpectSameRotation(Quaternion::Euler(angles), q, 2e-4f);
    }
    // In gimbal lock the twist goes to y and z reads 0.
    Vector3 locked = Quaternion::Euler(90.0f, 40.0f, 25.0f).EulerAngles();
    // At 90 degrees of pitch, y and z turn about the same line in opposite senses, so 40 and 25
    // amount to a single turn of 40 - 25 = 15 about y.
    EXPECT_NEAR(locked.x, 90.0f, 1e-3f);
    EXPECT_EQ(locked.z, 0.0f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25.0f, -70.0f, 130.0f);
    Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());
    // The inverse of a non-unit quaternion still inverts the product.
    Quaternion scaled(q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f);
    // Doubling the components makes the squared length 4. The conjugate alone would give w = 4
    // here, so Inverse has to divide by the squared length.
    Quaternion product = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(product.w, 1.0f, 1e-6f);
}

TEST(Quaternion, ProductRotatesByRightOperandFirst) {
    Quaternion aboutZ = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Quaternion aboutX = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    ExpectNear((aboutX * aboutZ) * Vector3::Right(), aboutX * (aboutZ * Vector3::Right()));
    // Z first takes right to up and X then takes up to forward. In the other order X would leave
    // right unmoved and the result would be up.
    ExpectNear((aboutX * aboutZ) * Vector3::Right(), Vector3::Forward());
}

TEST(Quaternion, NormalizeAngleAndDot) {
    // The length is 5, since 9 + 16 = 25, giving 3 / 5 and 4 / 5.
    Quaternion n = Quaternion::Normalize({0.0f, 0.0f, 3.0f, 4.0f});
    EXPECT_NEAR(n.z, 0.6f, 1e-6f);
    EXPECT_NEAR(n.w, 0.8f, 1e-6f);
    // A zero quaternion can't be scaled to length 1, so the identity is returned.
    EXPECT_EQ(Quaternion::Normalize({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::Identity());

    Quaternion q = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    // The dot product of q and -q is -1, so its sign must be dropped for the angle to be 0 and not
    // a full turn.
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWayAndClamp) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Quaternion flipped(-to.x, -to.y, -to.z, -to.w);
    Quaternion halfway = Quaternion::Euler(0.0f, 0.0f, 45.0f);

    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), halfway);
    // The negated end has a negative dot product with the start. Without flipping its sign, the
    // blend would go the long way and stop at -135 degrees instead of 45.
    ExpectSameRotation(Quaternion::Slerp(from, flipped, 0.5f), halfway);
    ExpectSameRotation(Quaternion::Slerp(from, to, 1.0f / 3.0f), Quaternion::Euler(0.0f, 0.0f, 30.0f));
    ExpectSameRotation(Quaternion::Slerp(from, to, 2.0f), to);
    // Unclamped t = 2 carries on past the end to 2 * 90 = 180 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0.0f, 0.0f, 180.0f));
    // A normalised linear blend matches the spherical one at the midpoint by symmetry; at other
    // values of t they differ slightly.
    ExpectSameRotation(Quaternion::Lerp(from, flipped, 0.5f), halfway);
    ExpectSameRotation(Quaternion::Lerp(from, to, -1.0f), from);
    // Nearly equal rotations fall back to the normalised blend without dividing by ~0.
    Quaternion close = Quaternion::Euler(0.0f, 0.0f, 0.01f);
    ExpectSameRotation(Quaternion::Slerp(from, close, 0.5f), Quaternion::Euler(0.0f, 0.0f, 0.005f));
}

} // namespace
