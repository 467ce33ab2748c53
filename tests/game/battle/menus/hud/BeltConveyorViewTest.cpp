/*
 * Checks that a conveyor belt's gears and arrow strip move at the speeds derived from a lane move
 * time. Each test builds a belt, hands the view a time, runs a counted number of short frames and
 * compares angles and positions with worked-out values. Gears and arrows get their speeds through
 * separate calls, but both follow the deck clock, so one pause stops them together. A time that
 * cannot be used must leave the earlier speeds in force.
 */
#include "game/battle/menus/hud/BeltConveyorView.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/hud/UIObjectScroll.h"

namespace {

using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::BeltConveyorView;
using Orrin::Game::Quillon::Battle::UIObjectScroll;

class BeltConveyorViewTest : public hudtest::HudFixture {
protected:
    // Two gears and an empty gear entry, and a 400-wide arrow strip at speed -10.
    BeltConveyorView& Build(float defaultGearAngleSpeed = 1.0f) {
        // The belt is created inactive and switched on at the end, so its components have their
        // fields before they start to run.
        engine::SceneObject& belt = Box("Belt", nullptr, {0.0f, 0.0f}, {600.0f, 100.0f}, false);
        gearA = Box("GearA", &belt, {-250.0f, 0.0f}, {80.0f, 80.0f}).GetRectTransform();
        gearB = Box("GearB", &belt, {250.0f, 0.0f}, {80.0f, 80.0f}).GetRectTransform();
        engine::SceneObject& strip = Box("Arrows", &belt, {0.0f, 0.0f}, {400.0f, 40.0f});
        auto& group = strip.AddComponent<engine::ui::HorizontalLayoutGroup>();
        group.SetSpacing(10.0f);
        Box("Arrow", &strip, {0.0f, 0.0f}, {100.0f, 40.0f});
        scroll = &strip.AddComponent<UIObjectScroll>();
        scroll->SetFields(&group, -10.0f);
        auto& view = belt.AddComponent<BeltConveyorView>();
        // The empty entry sits between the real gears: a loop that stopped at it would leave gearB
        // standing, and one that did not check would crash.
        view.SetFields(scroll, {gearA, nullptr, gearB}, defaultGearAngleSpeed);
        belt.SetActive(true);
        return view;
    }
    float GearZ(const engine::RectTransform* gear) const { return gear->LocalEulerAngles().z; }

    // These point into the belt built last. A second Build() in the same test moves them to the
    // new belt.
    engine::RectTransform* gearA = nullptr;
    engine::RectTransform* gearB = nullptr;
    UIObjectScroll* scroll = nullptr;
};

TEST_F(BeltConveyorViewTest, GearsStandStillUntilTheFirstSpeed) {
    BeltConveyorView& view = Build();
    Steps(10, kFrame64);
    // The default speed of 1 turns nothing by itself; it is only the base from which a lane move
    // time derives the real one.
    EXPECT_FLOAT_EQ(view.GearAngle(), 0.0f);
    EXPECT_FLOAT_EQ(GearZ(gearA), 0.0f);
}

TEST_F(BeltConveyorViewTest, ALaneMoveTimeOfThreeTurnsTheGearsHalfADegreeASecond) {
    BeltConveyorView& view = Build();
    view.SetGearSpeedByLaneMoveTime(3.0f);
    // The figures here fit default * 1.5 / time: 1 * 1.5 / 3 = 0.5, and a time of 1.5 gives the
    // default itself.
    EXPECT_FLOAT_EQ(view.GearAngleSpeed(), 0.5f);
    // 1/64 is exact in binary, so 64 frames add up to one second without rounding.
    Steps(64, kFrame64);
    EXPECT_FLOAT_EQ(view.GearAngle(), 0.5f);
    EXPECT_FLOAT_EQ(GearZ(gearA), 0.5f);
    EXPECT_FLOAT_EQ(GearZ(gearB), 0.5f);
}

TEST_F(BeltConveyorViewTest, TheAnglePastThreeSixtyLosesExactlyThreeSixtyOnceAFrame) {
    // 6400 degrees a second: 100 a frame of 1/64 s.
    BeltConveyorView& view = Build(6400.0f);
    view.SetGearSpeedByLaneMoveTime(1.5f);
    Steps(3, kFrame64);
    EXPECT_FLOAT_EQ(view.GearAngle(), 300.0f);
    Step(kFrame64);
    // The fourth frame reaches 400, and 400 - 360 = 40.
    EXPECT_FLOAT_EQ(view.GearAngle(), 40.0f);
    EXPECT_FLOAT_EQ(GearZ(gearA), 40.0f);

    // 800 a frame: one subtraction leaves 440, which the gears show as 80.
    BeltConveyorView& fast = Build(51200.0f);
    fast.SetGearSpeedByLaneMoveTime(1.5f);
    Step(kFrame64);
    EXPECT_FLOAT_EQ(fast.GearAngle(), 440.0f);
    EXPECT_NEAR(GearZ(gearA), 80.0f, 0.001f);
}

TEST_F(BeltConveyorViewTest, SetArrowScrollTimeReachesTheStrip) {
    BeltConveyorView& view = Build();
    view.SetArrowScrollTime(2.0f);
    EXPECT_FLOAT_EQ(scroll->Speed(), -150.0f);
}

TEST_F(BeltConveyorViewTest, GearsAndArrowsStandStillWhileTheDeckClockIsPaused) {
    BeltConveyorView& view = Build();
    view.SetGearSpeedByLaneMoveTime(1.5f); // one degree a second
    view.SetArrowScrollTime(2.0f);
    const float startX = scroll->GetTransform().LocalPosition().x;
    BattleClocks::DeckClock().SetPaused(true);
    Steps(32, kFrame64);
    EXPECT_FLOAT_EQ(view.GearAngle(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->GetTransform().LocalPosition().x, startX);
    BattleClocks::DeckClock().SetPaused(false);
    Steps(32, kFrame64);
    EXPECT_FLOAT_EQ(view.GearAngle(), 0.5f);
    // The paused frames are not made up for: only the later 32 count, half a second at -150, which
    // is -75.
    EXPECT_FLOAT_EQ(scroll->GetTransform().LocalPosition().x, startX - 75.0f);
}

class BeltConveyorBadLaneTime : public BeltConveyorViewTest, public testing::WithParamInterface<float> {};

TEST_P(BeltConveyorBadLaneTime, LeavesBothSpeedsAsTheyWereWithOneLogLineEach) {
    BeltConveyorView& view = Build();
    // Good times come first, so the speeds to be kept, 0.5 and -150, differ from the starting
    // ones, 1 and -10.
    view.SetGearSpeedByLaneMoveTime(3.0f);
    view.SetArrowScrollTime(2.0f);
    {
        // Each call has a capture of its own, so two lines from one call and none from the other
        // cannot pass as one each.
        engine::LogCapture capture;
        view.SetGearSpeedByLaneMoveTime(GetParam());
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "lane move time"), 1u);
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
    {
        engine::LogCapture capture;
        view.SetArrowScrollTime(GetParam());
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "lane move time"), 1u);
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
    EXPECT_FLOAT_EQ(view.GearAngleSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(scroll->Speed(), -150.0f);
    Steps(64, kFrame64);
    EXPECT_FLOAT_EQ(view.GearAngle(), 0.5f);
}

// NaN fails every comparison, so a plain "time <= 0" check would let it through. Negative zero
// equals zero, yet dividing by it gives an infinity of the opposite sign.
INSTANTIATE_TEST_SUITE_P(Cases, BeltConveyorBadLaneTime,
                         testing::Values(0.0f, -0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()));

} // namespace
