/*
 * Samples a clip at given times to check the state computed for each layer, and checks how its
 * length and frame rate turn into a frame count.
 */
#include "engine/video/VideoClip.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;

TEST(VideoClip, SampleAppliesCurvesOverEachLayersBaseValues) {
    engine::VideoClip clip;
    clip.duration = 2.0f;
    engine::VideoLayer logo;
    logo.name = "logo";
    logo.position = {10.0f, 20.0f, 0.0f};
    logo.scale = {2.0f, 2.0f, 1.0f};
    // At 0.5 s these give alpha 0.5, y 0.5 / 2 * 100 = 25 and rotation 45. The curve's y replaces
    // the base 20 instead of adding to it, while x, which has no curve, keeps its 10.
    logo.curves = {{AnimatedProperty::ColorA, AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}})},
                   {AnimatedProperty::PositionY, AnimationCurve::Linear({{0.0f, 0.0f}, {2.0f, 100.0f}})},
                   {AnimatedProperty::RotationZ, AnimationCurve::Linear({{0.0f, 0.0f}, {2.0f, 180.0f}})}};
    engine::VideoLayer backdrop;
    backdrop.name = "backdrop";
    backdrop.color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    clip.layers = {backdrop, logo};

    auto states = clip.Sample(0.5f);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].layer->name, "backdrop");
    EXPECT_FLOAT_EQ(states[0].color.g, 0.4f);
    EXPECT_FLOAT_EQ(states[0].position.y, 0.0f);
    // A state points into the clip's own layer list, so it must not outlive the clip or a change
    // to that list.
    EXPECT_EQ(states[1].layer, &clip.layers[1]);
    EXPECT_FLOAT_EQ(states[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(states[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(states[1].position.x, 10.0f);
    EXPECT_FLOAT_EQ(states[1].position.y, 25.0f);
    EXPECT_FLOAT_EQ(states[1].scale.x, 2.0f);
    EXPECT_FLOAT_EQ(states[1].rotation, 45.0f);

    // Times outside the clip are clamped to it.
    EXPECT_FLOAT_EQ(clip.Sample(9.0f)[1].position.y, 100.0f);
    // Sampled as time 0, where the alpha curve starts.
    EXPECT_FLOAT_EQ(clip.Sample(-1.0f)[1].color.a, 0.0f);
}

TEST(VideoClip, FrameCountRoundsUpAndIsAtLeastOne) {
    engine::VideoClip clip;
    clip.frameRate = 30.0f;
    clip.duration = 0.5f;
    EXPECT_EQ(clip.FrameCount(), 15);
    clip.duration = 0.51f;
    // 0.51 * 30 = 15.3, and the started frame counts.
    EXPECT_EQ(clip.FrameCount(), 16);
    clip.duration = 0.0f;
    EXPECT_EQ(clip.FrameCount(), 1);
}

} // namespace
