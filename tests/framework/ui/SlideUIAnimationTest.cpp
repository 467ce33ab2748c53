/*
 * Plays slides on a panel and checks its anchors right after the call, at the end of the duration
 * and some frames later, with a listener counting the finishes. A slide shifts both x anchors by
 * 1.1: the "in" kinds jump aside and return to where the panel was, the "out" kinds leave from
 * there. Make builds the panel inactive and wakes it once it is configured, and the tests then
 * step time in frames of 1/64 second.
 */
#include "framework/ui/SlideUIAnimation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using KestrelFramework::Fw::SlideType;
using KestrelFramework::Fw::SlideUIAnimation;

// A power of two, so the frames add up without rounding: 32 of them are exactly the 0.5 second
// duration that Make sets.
constexpr float kFrame = 1.0f / 64.0f;

class SlideUIAnimationTest : public inputtest::UiFixture {
protected:
    // A panel with the given anchors, its animation created with these settings.
    SlideUIAnimation& Make(Vector2 min, Vector2 max, bool playOnAwake = false,
                           SlideType type = SlideType::RightIn) {
        // Created inactive so that the anchors, settings and listener are in place before the
        // component wakes. With playOnAwake the slide begins inside SetActive, and it would
        // otherwise use default settings.
        SceneObject& object = SceneObject::CreateUI("Panel", canvasObject_, false);
        rect_ = object.GetRectTransform();
        rect_->SetAnchorMin(min);
        rect_->SetAnchorMax(max);
        auto& animation = object.AddComponent<SlideUIAnimation>();
        animation.PlayOnAwake = playOnAwake;
        animation.Type = type;
        animation.DurationTime = 0.5f;
        // The count belongs to the fixture, so it runs on across several panels made in one test.
        animation.OnAnimationFinish().AddListener([this] { ++finished_; });
        object.SetActive(true);
        return animation;
    }
    void ExpectAnchors(Vector2 min, Vector2 max) const {
        EXPECT_NEAR(rect_->AnchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(rect_->AnchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(rect_->AnchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(rect_->AnchorMax().y, max.y, 1e-5f);
    }

    engine::RectTransform* rect_ = nullptr;
    int finished_ = 0;
};

struct SlideCase {
    const char* name;
    SlideType kind;
    Vector2 min, max;         // the anchors before the call
    Vector2 jumpMin, jumpMax; // right after the call
    Vector2 endMin, endMax;   // after DurationTime
};
// GoogleTest finds this by its name and argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class SlideUIAnimationKinds : public SlideUIAnimationTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(SlideUIAnimationKinds, MovesTheAnchorsOverTheDurationAndFinishesOnce) {
    const SlideCase& c = GetParam();
    SlideUIAnimation& animation = Make(c.min, c.max);
    animation.Play(c.kind);
    ExpectAnchors(c.jumpMin, c.jumpMax);
    // 31 frames are 31/64 = 0.484 seconds, just short of the duration; the next one reaches 0.5
    // and must both finish the slide and raise the event.
    Steps(31, kFrame);
    EXPECT_EQ(finished_, 0);
    Steps(1, kFrame);
    ExpectAnchors(c.endMin, c.endMax);
    EXPECT_EQ(finished_, 1);
    Steps(10, kFrame);
    EXPECT_EQ(finished_, 1);
    ExpectAnchors(c.endMin, c.endMax);
    // Holds for the "out" kinds too: the panel ends beside its parent but stays active.
    EXPECT_TRUE(animation.GetSceneObject().ActiveSelf());
}

// For the "in" kinds the jump is the start plus or minus 1.1 and the end equals the start. For the
// "out" kinds the jump equals the start, and the end is, for example, 0.25 + 1.1 = 1.35.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlideUIAnimationKinds,
    testing::Values(
        SlideCase{"RightIn", SlideType::RightIn, {0, 0}, {1, 1}, {1.1f, 0}, {2.1f, 1}, {0, 0}, {1, 1}},
        SlideCase{"LeftIn", SlideType::LeftIn, {0, 0}, {1, 1}, {-1.1f, 0}, {-0.1f, 1}, {0, 0}, {1, 1}},
        SlideCase{"RightOut",
                  SlideType::RightOut,
                  {0.25f, 0},
                  {0.75f, 1},
                  {0.25f, 0},
                  {0.75f, 1},
                  {1.35f, 0},
                  {1.85f, 1}},
        SlideCase{"LeftOut",
                  SlideType::LeftOut,
                  {0.25f, 0},
                  {0.75f, 1},
                  {0.25f, 0},
                  {0.75f, 1},
                  {-0.85f, 0},
                  {-0.35f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideUIAnimationTest, PlaysItsTypeWhenCreatedOnlyWithPlayOnAwake) {
    Make({0, 0}, {1, 1}, true, SlideType::LeftIn);
    ExpectAnchors({-1.1f, 0}, {-0.1f, 1});
    Steps(32, kFrame);
    ExpectAnchors({0, 0}, {1, 1});
    EXPECT_EQ(finished_, 1);

    // This is a second panel and rect_ now points to it. The finish count staying at 1 shows that
    // it never played.
    Make({0, 0}, {1, 1}, false, SlideType::LeftIn);
    Steps(32, kFrame);
    ExpectAnchors({0, 0}, {1, 1});
    EXPECT_EQ(finished_, 1);
}

TEST_F(SlideUIAnimationTest, AnUnknownKindChangesNothingAndRaisesNothing) {
    SlideUIAnimation& animation = Make({0.25f, 0}, {0.75f, 1});
    engine::LogCapture log;
    const std::size_t tweens = engine::Tweens::Count();
    animation.Play(static_cast<SlideType>(4));
    animation.Play(static_cast<SlideType>(-1));
    // Compared before any frame runs, so a tween that was started and then ended could not hide.
    EXPECT_EQ(engine::Tweens::Count(), tweens);
    Steps(40, kFrame);
    ExpectAnchors({0.25f, 0}, {0.75f, 1});
    EXPECT_EQ(finished_, 0);
    // One error for each of the two refused calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "slide kind"), 2u);
}

TEST_F(SlideUIAnimationTest, DestroyedMidSlideItRaisesNothing) {
    SlideUIAnimation& animation = Make({0, 0}, {1, 1});
    animation.Play(SlideType::RightOut);
    // Ten of 32 frames, so the slide is still running when its object goes.
    Steps(10, kFrame);
    engine::LogCapture log;
    SceneObject::Destroy(animation.GetSceneObject());
    Steps(40, kFrame);
    EXPECT_EQ(finished_, 0);
    // The tween must go with the object; left alive, it would keep writing to the anchors of a
    // destroyed panel.
    EXPECT_EQ(engine::Tweens::Count(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
