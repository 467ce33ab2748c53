/*
 * Checks the vector arithmetic of Vector3, with a few matching cases for Vector2 and Vector4. Each
 * test builds its own values, shares no state with the others and needs no running engine. Most
 * inputs are chosen so the expected floats come out exactly, which lets the tests compare whole
 * vectors with EXPECT_EQ instead of a tolerance.
 */
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, MagnitudeAndNormalizedHandleZero) {
    EXPECT_EQ(Vector3(3.0f, 4.0f, 12.0f).Magnitude(), 13.0f);
    EXPECT_EQ(Vector3(3.0f, 4.0f, 12.0f).SqrMagnitude(), 169.0f);
    EXPECT_EQ(Vector3(0.0f, 5.0f, 0.0f).Normalized(), Vector3::Up());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // The cutoff lies above zero: a length of 1e-7 already counts as no direction, so it is not
    // scaled up to Right.
    EXPECT_EQ(Vector3(1e-7f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0.0f, -3.0f).Normalized(), Vector2::Down());
    // w counts towards the length: it alone makes it 2, and 2 / 2 gives 1.
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 2.0f).Normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector2::Distance({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
}

TEST(Vector3, CrossFollowsAxisOrder) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // Swapping the operands flips the sign, so argument order matters to callers.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
    EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), Vector3(4.0f, -10.0f, 18.0f));
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a(0.0f, 10.0f, -4.0f);
    Vector3 b(10.0f, 20.0f, 4.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 12.5f, -2.0f));
    // t is held to 0..1, so 1.5 ends at b and -1 at a; LerpUnclamped with 1.5 goes half the span
    // past b, on x 0 + 10 * 1.5 = 15.
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15.0f, 25.0f, 8.0f));
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 2.0f), Vector2(2.0f, 4.0f));
    EXPECT_EQ(Vector4::LerpUnclamped({}, {2.0f, 4.0f, 6.0f, 8.0f}, -0.5f),
              Vector4(-1.0f, -2.0f, -3.0f, -4.0f));
}

TEST(Vector3, MoveTowardsStepsThenLandsExactly) {
    // The target is 0.5 away, so two steps of 0.25 cover it. Rounding is tolerated halfway, but
    // the last step must give the target itself, or a caller waiting for equality might never
    // stop.
    Vector3 target(0.3f, 0.0f, 0.4f);
    Vector3 current = Vector3::Zero();
    current = Vector3::MoveTowards(current, target, 0.25f);
    EXPECT_NEAR(current.Magnitude(), 0.25f, 1e-6f);
    current = Vector3::MoveTowards(current, target, 0.25f);
    EXPECT_EQ(current, target);
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 3.0f}, 1.0f), Vector2(0.0f, 1.0f));
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 3.0f}, 5.0f), Vector2(0.0f, 3.0f));
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // Copy initialisation compiles only while the conversion from Vector2 is implicit.
    Vector3 widened = Vector2(1.0f, 2.0f);
    EXPECT_EQ(widened, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector3(Vector4(Vector3(1.0f, 2.0f, 3.0f), 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
    // A Vector2 operand widens, so mixed arithmetic keeps z.
    EXPECT_EQ(Vector3(0.0f, 0.0f, 5.0f) + Vector2(1.0f, 1.0f), Vector3(1.0f, 1.0f, 5.0f));
}

TEST(Vector3, OperatorsWorkPerComponent) {
    Vector3 v(1.0f, -2.0f, 4.0f);
    EXPECT_EQ(v * 2.0f, Vector3(2.0f, -4.0f, 8.0f));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, -1.0f, 2.0f));
    EXPECT_EQ(-v, Vector3(-1.0f, 2.0f, -4.0f));
    EXPECT_EQ(v - v, Vector3::Zero());
    v += Vector3::One();
    EXPECT_EQ(v, Vector3(2.0f, -1.0f, 5.0f));
    // Comparison must tell 1e-7 from zero, although Normalized treats that length as zero; a
    // looser operator== would also weaken the other checks here.
    EXPECT_NE(Vector3(0.0f, 0.0f, 1e-7f), Vector3::Zero());
}

} // namespace
