/*
 * Checks how a page slides in and out beside its parent view, when it hides, and what cancels a
 * hide. The fixture puts a 600-wide page at the centre of an equally large parent, so its rest
 * position is x 0, and steps exact 1/64 s frames to hit the moments when slides and hides end.
 * Parameterized cases cover both directions, an unknown direction and the two ways of showing a
 * page again. The rest cover plain hiding and showing, the first-display event and destruction
 * during a pending hide.
 */
#include "framework/ui/ItemDisplayView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using KestrelFramework::Fw::ItemDisplayView;
using Direction = ItemDisplayView::SlideDirection;

// 1/64 s frames add up exactly: 32 of them are the 0.5 s slide and the 500 ms hide.
constexpr float kFrame = 1.0f / 64.0f;
constexpr int kHalfSecond = 32;

// The page is fully set up in the constructor, and no frame has run when a test body begins. The
// page is hidden at that point, so a test has to show it first.
class ItemDisplayViewTest : public inputtest::UiFixture {
protected:
    ItemDisplayViewTest() {
        main_ = &Box("Main", nullptr, {540.0f, 960.0f}, {600.0f, 400.0f}, false);
        page_ =
            &Box("Page", main_, {300.0f, 200.0f}, {600.0f, 400.0f}, false).AddComponent<ItemDisplayView>();
    }
    SceneObject& Object() const { return page_->GetSceneObject(); }
    float X() const { return page_->GetTransform().LocalPosition().x; }
    // Moves only x, behind the view's back, so a test can tell a kept position from a reset one.
    void PlaceAt(float x) {
        engine::Vector3 position = page_->GetTransform().LocalPosition();
        position.x = x;
        page_->GetTransform().SetLocalPosition(position);
    }
    void Frames(int count) { Steps(count, kFrame); }

    SceneObject* main_ = nullptr;
    ItemDisplayView* page_ = nullptr;
};

// No frame has run here: the width is measured and the page hidden as soon as the component is
// created.
TEST_F(ItemDisplayViewTest, IsMeasuredAndHiddenWhenCreated) {
    EXPECT_FLOAT_EQ(page_->PageWidth(), 600.0f);
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

struct SlideInCase {
    const char* name;
    Direction direction;
    // Start of the slide, with the side as its sign: 660 is the page width of 600 plus 60, so the
    // page begins clear of the view.
    float startX;
};
// googletest finds this overload by argument type and prints the name in failures in place of the
// raw bytes of the struct.
void PrintTo(const SlideInCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemDisplayViewSlideIn : public ItemDisplayViewTest, public testing::WithParamInterface<SlideInCase> {};

TEST_P(ItemDisplayViewSlideIn, StartsBesideTheViewAndReachesRestInHalfASecond) {
    const SlideInCase& c = GetParam();
    const float y = page_->GetTransform().LocalPosition().y;
    page_->SlideIn(c.direction);
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), c.startX);
    // At the halfway frame the product below is positive only if x and startX have the same sign,
    // so one check serves both directions.
    Frames(kHalfSecond / 2);
    EXPECT_GT(X() * c.startX, 0.0f); // still on the start side
    EXPECT_LT(std::abs(X()), std::abs(c.startX));
    Frames(kHalfSecond / 2);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(page_->GetTransform().LocalPosition().y, y);
    // Goes on past the end of the slide to show that a slide-in does not end in a hide.
    Frames(10);
    EXPECT_TRUE(Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Directions, ItemDisplayViewSlideIn,
                         testing::Values(SlideInCase{"Right", Direction::Right, 660.0f},
                                         SlideInCase{"Left", Direction::Left, -660.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlideOutCase {
    const char* name;
    Direction direction;
    // Where the page is when it hides. An unknown direction has no side to go to, so the page
    // stays at 0 but still hides.
    float endX;
    std::size_t errors; // a direction that is neither Right nor Left is logged
};
void PrintTo(const SlideOutCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemDisplayViewSlideOut : public ItemDisplayViewTest,
                                public testing::WithParamInterface<SlideOutCase> {};

TEST_P(ItemDisplayViewSlideOut, JumpsToRestSlidesOutAndHidesHalfASecondAfterTheCall) {
    const SlideOutCase& c = GetParam();
    page_->SlideIn(Direction::Right);
    // 8 frames are 0.125 s, a quarter of the slide, so x is well away from 0 when the slide-out
    // begins.
    Frames(8); // caught in mid-slide
    // Opened after the slide-in, so it counts only what the slide-out logs.
    engine::LogCapture log;
    page_->SlideOut(c.direction);
    // No frame has run since the call: the jump to rest happens inside SlideOut().
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // 31 frames are 484 ms, just short of the hide; the next frame reaches 500 ms.
    Frames(kHalfSecond - 1);
    EXPECT_TRUE(Object().ActiveSelf());
    Frames(1);
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_NEAR(X(), c.endX, 1e-3f);
    // The hidden page must stay at the far end, with neither the old slide-in nor the finished
    // slide-out moving it.
    Frames(10);
    EXPECT_NEAR(X(), c.endX, 1e-3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "direction"), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Directions, ItemDisplayViewSlideOut,
                         testing::Values(SlideOutCase{"Left", Direction::Left, -660.0f, 0},
                                         SlideOutCase{"Right", Direction::Right, 660.0f, 0},
                                         SlideOutCase{"Unknown", static_cast<Direction>(5), 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a known side there is no jump to a start position. The page is shown where it stands, at
// 120, and slides from there to 0.
TEST_F(ItemDisplayViewTest, SlideInWithAnUnknownDirectionSlidesFromWhereItIs) {
    engine::LogCapture log;
    PlaceAt(120.0f);
    page_->SlideIn(static_cast<Direction>(-1));
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 120.0f);
    Frames(kHalfSecond);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "direction"), 1u);
}

// Hiding leaves x alone; it is showing that puts the page back at 0.
TEST_F(ItemDisplayViewTest, SetActiveFalseKeepsThePositionAndTrueReturnsToRest) {
    page_->SetActive(true);
    PlaceAt(300.0f);
    page_->SetActive(false);
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 300.0f);
    page_->SetActive(true);
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(ItemDisplayViewTest, HidingMidSlideStopsTheSlideWhereItIs) {
    page_->SlideIn(Direction::Right);
    Frames(8);
    page_->SetActive(false);
    const float x = X();
    // The slide had 24 frames left, so these 32 would bring x to 0 if it were still running.
    Frames(kHalfSecond);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_GT(x, 0.0f);
}

TEST_F(ItemDisplayViewTest, RaisesStartDisplayOnceOnTheFirstDisplay) {
    // Holds one pointer for each time the event is raised, so both the sender and the count can be
    // checked.
    std::vector<ItemDisplayView*> raised;
    page_->OnStartDisplay().AddListener([&raised](ItemDisplayView& view) { raised.push_back(&view); });
    Frames(3);
    EXPECT_TRUE(raised.empty()); // hidden pages do not start
    page_->SetActive(true);
    // The event comes with the first frame in which the page is active, so one frame has to run
    // before the check.
    Frames(1);
    EXPECT_EQ(raised, (std::vector<ItemDisplayView*>{page_}));
    page_->SetActive(false);
    Frames(1);
    // Shown a second time and by the other method, yet the count below must stay at 1.
    page_->SlideIn(Direction::Left);
    Frames(kHalfSecond);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(ItemDisplayViewTest, ContentIsTheSceneObjectTheSceneSet) {
    EXPECT_EQ(page_->Content(), nullptr);
    SceneObject& content = Box("Content", &Object(), {0.0f, 0.0f}, {10.0f, 10.0f}, false);
    page_->SetContent(&content);
    EXPECT_EQ(page_->Content(), &content);
}

// Showing a page again within the 500 ms of a slide-out cancels its pending hide and the slide.
struct ShowAgainCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*show)(ItemDisplayView&);
};
void PrintTo(const ShowAgainCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemDisplayViewShowAgain : public ItemDisplayViewTest,
                                 public testing::WithParamInterface<ShowAgainCase> {};

TEST_P(ItemDisplayViewShowAgain, CancelsThePendingHide) {
    page_->SetActive(true);
    page_->SlideOut(Direction::Left);
    // 10 of the 32 frames pass, so the hide is still 22 frames away when the page is shown again.
    Frames(10);
    GetParam().show(*page_);
    // 96 frames run far past the moment at which the old hide was due.
    Frames(3 * kHalfSecond);
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    // A later slide-out hides on its own schedule again.
    page_->SlideOut(Direction::Right);
    Frames(kHalfSecond);
    EXPECT_FALSE(Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Shows, ItemDisplayViewShowAgain,
    testing::Values(ShowAgainCase{"SetActive", [](ItemDisplayView& page) { page.SetActive(true); }},
                    ShowAgainCase{"SlideIn", [](ItemDisplayView& page) { page.SlideIn(Direction::Right); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The page dies 5 frames into a 32-frame wait. Running 64 more takes the test past the due time,
// where a hide still pending would touch a dead page. No log line of any level, no live tween and
// no child under the parent may remain.
TEST_F(ItemDisplayViewTest, DestroyingThePageDuringTheWaitEndsTheHideQuietly) {
    page_->SetActive(true);
    page_->SlideOut(Direction::Left);
    Frames(5);
    engine::LogCapture log;
    SceneObject::Destroy(Object());
    Frames(2 * kHalfSecond);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine::Tweens::Count(), 0u);
    EXPECT_TRUE(main_->Children().empty());
}

} // namespace
