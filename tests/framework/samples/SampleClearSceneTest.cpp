#include "framework/samples/SampleClearScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/samples/SampleClearController.h"
#include "framework/ui/Meter.h"
#include "support/CanvasPicture.h"
#include "support/SampleSceneFixture.h"
#include "support/UiTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::Vector2;
using Scene = Fw::SampleClearScene;

constexpr float kMeterWidth = 920.0f;

// The sample clear screen opened by name through the scene manager on a booted framework, played
// through the engine's pointer path on 1/64 s frames (exact in float).
class SampleClearSceneTest : public scenetest::SampleSceneFixture<Scene> {
protected:
    // Opened with one layout pass, so the rects are where the pointer finds them.
    void Open() { SampleSceneFixture::Open(1, 0.0f); }
    Fw::SampleClearController& Controller() {
        return *Object(Scene::kSceneName).GetComponent<Fw::SampleClearController>();
    }
    const Fw::RouletteState& Roulette() { return *Controller().Roulette(); }
    Fw::Meter& GetMeter() { return *Object(Scene::kMeterName).GetComponent<Fw::Meter>(); }
    std::string Label() { return Object(Scene::kBonusTextName).GetComponent<engine::ui::Text>()->GetText(); }
    float NeedleX() { return Object(Scene::kNeedleName).GetTransform().LocalPosition().x; }
    // What the screen should show for the roulette's needle now.
    std::string LabelFor(float needle) {
        const int segment = engine::Mathf::FloorToInt(7.0f * needle);
        return Fw::SampleClearController::FormatRate(
            Controller().BonusRates()[static_cast<std::size_t>(segment)]);
    }
    // Steps frames until the label reads `label` (at most two sweeps).
    void StepUntilLabel(const std::string& label) {
        for (int frame = 0; frame < 256 && Label() != label; ++frame) {
            Step(kFrame);
        }
        ASSERT_EQ(Label(), label);
    }
};

TEST_F(SampleClearSceneTest, OpensByNameAndTheLabelAndTheMeterFollowTheNeedleBothWays) {
    engine::LogCapture capture;
    Open();
    ASSERT_NE(Controller().Roulette(), nullptr);
    EXPECT_TRUE(Roulette().Running());
    EXPECT_LT(Roulette().NeedleValue(), 0.05f); // the first frames: near 0, the lowest multiplier
    EXPECT_EQ(Label(), "1.5");
    EXPECT_EQ(GetMeter().Width(), kMeterWidth);

    // Four seconds: up the seven segments and back down, the label changing at every one.
    std::vector<std::string> shown{Label()};
    bool reversedSeen = false;
    for (int frame = 0; frame < 256; ++frame) {
        Step(kFrame);
        const float needle = Roulette().NeedleValue();
        ASSERT_EQ(GetMeter().Value(), needle);
        ASSERT_FLOAT_EQ(NeedleX(), needle * kMeterWidth - kMeterWidth / 2.0f);
        ASSERT_EQ(Label(), LabelFor(needle)) << "needle " << needle;
        if (Label() != shown.back()) {
            shown.push_back(Label());
        }
        reversedSeen = reversedSeen || Roulette().Reversed();
    }
    EXPECT_TRUE(reversedSeen);
    EXPECT_EQ(shown, (std::vector<std::string>{"1.5", "2", "2.5", "3", "2.5", "2", "1.5", "2", "2.5", "3",
                                               "2.5", "2", "1.5"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    // The roulette runs on scaled time: a paused game holds the needle.
    const float held = Roulette().NeedleValue();
    engine::Time::SetTimeScale(0.0f);
    Steps(10, kFrame);
    EXPECT_EQ(Roulette().NeedleValue(), held);
    engine::Time::SetTimeScale(1.0f);
    Step(kFrame);
    EXPECT_NE(Roulette().NeedleValue(), held);
}

TEST_F(SampleClearSceneTest, TheStopButtonFreezesTheNeedleAndTakesTheBonusAtEveryTap) {
    Open();
    StepUntilLabel("3");
    engine::LogCapture capture;
    ASSERT_TRUE(pointer->Tap(Object(Scene::kStopButtonName)));
    EXPECT_FALSE(Roulette().Running());
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, Fw::SampleClearController::kBonusRewardLine), 1u);

    const float frozen = Roulette().NeedleValue();
    const float frozenX = NeedleX();
    Steps(90, kFrame);
    EXPECT_EQ(Roulette().NeedleValue(), frozen);
    EXPECT_EQ(NeedleX(), frozenX);
    EXPECT_EQ(Label(), "3"); // the multiplier under the frozen needle stays

    ASSERT_TRUE(pointer->Tap(Object(Scene::kStopButtonName)));
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, Fw::SampleClearController::kBonusRewardLine), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, Fw::SampleClearController::kRewardLine), 0u);
    EXPECT_EQ(Roulette().NeedleValue(), frozen);
}

TEST_F(SampleClearSceneTest, TheRewardButtonTakesThePlainRewardAndLeavesTheRouletteRunning) {
    Open();
    engine::LogCapture capture;
    ASSERT_TRUE(pointer->Tap(Object(Scene::kRewardButtonName)));
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, Fw::SampleClearController::kRewardLine), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, Fw::SampleClearController::kBonusRewardLine), 0u);
    EXPECT_TRUE(Roulette().Running());
    const float before = Roulette().NeedleValue();
    Step(kFrame);
    EXPECT_GT(Roulette().NeedleValue(), before);
}

// What the player sees, drawn by the software renderer one pixel a canvas unit and probed where the
// scene puts its art: the pixels there are the sprites' own.
class SampleClearPicture : public SampleClearSceneTest {
protected:
    engine::Rgba8 At(Vector2 screen) { return picture.At({screen.x - 540.0f, screen.y - 960.0f}); }
    Vector2 CenterOf(std::string_view name) {
        Vector2 center;
        EXPECT_TRUE(engine::input::PointerSimulator::CenterOf(Object(name), center)) << name;
        return center;
    }
    // The pixel of the art an object shows, at a point of the sprite (pixels from its bottom-left).
    engine::Rgba8 ArtPixel(std::string_view name, int x, int y) {
        const auto& sprite = Object(name).GetComponent<engine::ui::Image>()->GetSprite();
        EXPECT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->IsPlaceholder()) << name;
        return sprite->GetTexture()->ToImage().At(x, y);
    }

    canvaspicture::CanvasPicture picture{GetEngine(), {1080.0f, 1920.0f}};
};

TEST_F(SampleClearPicture, ShowsTheNeedleWhereItsValueSaysOverTheSegmentsTheStopButtonAndTheBanner) {
    engine::LogCapture capture;
    Open();
    StepUntilLabel("2.5");
    Steps(8, kFrame); // about 0.35: the needle and its mirror image stand clear of the dividers
    ASSERT_TRUE(pointer->Tap(Object(Scene::kStopButtonName)));
    pointer->MoveTo({540.0f, 40.0f}); // off the button, which shows its face untinted again
    Steps(16, kFrame);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(picture.Save("sample-clear.png"));

    const float needle = Roulette().NeedleValue();
    const Vector2 meter = CenterOf(Scene::kMeterName);
    const float needleX = meter.x + (needle - 0.5f) * kMeterWidth;
    // The needle's white stem stands where its value says, over the bar's lower half.
    const engine::Rgba8 stem = ArtPixel(Scene::kNeedleName, 30, 115);
    EXPECT_TRUE(uitest::Near(At({needleX, meter.y - 40.0f}), stem));
    EXPECT_TRUE(uitest::Near(At({needleX, meter.y}), stem));
    // Beside it, and at the mirrored place, the bar's own segment colours show.
    for (const float x : {needleX + 50.0f, meter.x - (needleX - meter.x)}) {
        const int artX = static_cast<int>(x - (meter.x - kMeterWidth / 2.0f));
        EXPECT_TRUE(uitest::Near(At({x, meter.y - 45.0f}), ArtPixel(Scene::kMeterName, artX, 35))) << x;
        EXPECT_FALSE(uitest::Near(At({x, meter.y - 45.0f}), stem)) << x;
    }

    // The stop button's face (its sliced middle, left of the caption) and the banner's ribbon.
    const Vector2 stop = CenterOf(Scene::kStopButtonName);
    EXPECT_TRUE(uitest::Near(At({stop.x - 250.0f, stop.y}), ArtPixel(Scene::kStopButtonName, 96, 48)));
    const Vector2 banner = CenterOf(Scene::kBannerName);
    EXPECT_TRUE(
        uitest::Near(At({banner.x - 345.0f, banner.y - 20.0f}), ArtPixel(Scene::kBannerName, 135, 100)));
    const engine::Rgba8 ribbon = ArtPixel(Scene::kBannerName, 135, 100);
    EXPECT_GT(ribbon.r, 150);
    EXPECT_LT(ribbon.g, 100);
}

} // namespace
