/*
 * Checks how Time counts and clamps writes to the time scale, and when a written scale reaches the
 * unscaled fixed delta. The fixture supplies a running engine, and Step() advances it by a frame,
 * which is when a new scale takes effect for that delta.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using TimeTest = enginetest::EngineFixture;

TEST_F(TimeTest, EveryScaleWriteIsCountedEqualAndClampedOnesToo) {
    const std::uint64_t before = Time::TimeScaleWriteCount();
    Time::SetTimeScale(2.0f);
    Time::SetTimeScale(2.0f);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScaleWriteCount(), before + 3);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // NaN compares false with everything, so a plain less-than-zero test would let it through; it
    // has to end up as 0 and still count.
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::TimeScaleWriteCount(), before + 4);
    // Reading or stepping is no write.
    Step();
    (void)Time::TimeScale();
    EXPECT_EQ(Time::TimeScaleWriteCount(), before + 4);
}

TEST_F(TimeTest, TheWriteCountStartsAgainWithANewEngine) {
    Time::SetTimeScale(3.0f);
    EXPECT_GT(Time::TimeScaleWriteCount(), 0u);
    Shutdown();
    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(Time::TimeScaleWriteCount(), 0u);
}

TEST_F(TimeTest, FixedUnscaledDeltaIsTheFixedStepInUnscaledTimeAtTheFramesScale) {
    struct Case {
        float scale;
        float expected;
    };
    const float step = Time::FixedDeltaTime();
    // Scale 2 halves the step and 0.5 doubles it; scale 0 would divide by zero, so the plain step
    // is expected there.
    for (const Case c :
         {Case{1.0f, step}, Case{2.0f, step / 2.0f}, Case{0.5f, step / 0.5f}, Case{0.0f, step}}) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        Step();
        EXPECT_EQ(Time::FixedUnscaledDeltaTime(), c.expected);
        EXPECT_EQ(Time::FixedDeltaTime(), step);
    }
    // A write made during the frame waits for the next one.
    Time::SetTimeScale(4.0f);
    // The last frame ran at scale 0, so its value is still the plain step.
    EXPECT_EQ(Time::FixedUnscaledDeltaTime(), step);
    Step();
    EXPECT_EQ(Time::FixedUnscaledDeltaTime(), step / 4.0f);
}

} // namespace
} // namespace engine
