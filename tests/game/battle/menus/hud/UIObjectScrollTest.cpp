/*
 * Checks how a strip of equal elements scrolls along its layout group's axis and steps back by a
 * wrap distance taken from one element and the spacing. Build makes the strip, its children and
 * the scroller; the tests then step frames and read the strip's local position. Movement follows
 * the deck clock, and the last cases show what stays unchanged without a group, without children
 * or with an unusable scroll time.
 */
#include "game/battle/menus/hud/UIObjectScroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::UIObjectScroll;

enum class Layout { Horizontal, Vertical, None };

class UIObjectScrollTest : public hudtest::HudFixture {
protected:
    // A strip of `size` holding four 100 x 50 elements, `spacing` apart; built inactive, as a template
    // is, so that the strip measures itself with its fields set.
    UIObjectScroll& Build(Layout layout, float speed, engine::Vector2 size = {400.0f, 50.0f},
                          float spacing = 10.0f, int children = 4) {
        strip = &Box("Strip", nullptr, {0.0f, 0.0f}, size, false);
        // Stays null for Layout::None, so the scroller is then given no group.
        engine::ui::LayoutGroup* group = nullptr;
        if (layout == Layout::Horizontal) {
            auto& horizontal = strip->AddComponent<engine::ui::HorizontalLayoutGroup>();
            horizontal.SetSpacing(spacing);
            group = &horizontal;
        } else if (layout == Layout::Vertical) {
            auto& vertical = strip->AddComponent<engine::ui::VerticalLayoutGroup>();
            vertical.SetSpacing(spacing);
            group = &vertical;
        }
        // The elements must exist before the strip is activated, since tests read the wrap
        // distance straight after Build, with no frame stepped.
        for (int i = 0; i < children; ++i) {
            Box("Arrow" + std::to_string(i), strip, {0.0f, 0.0f}, {100.0f, 50.0f});
        }
        auto& scroll = strip->AddComponent<UIObjectScroll>();
        scroll.SetFields(group, speed);
        strip->SetActive(true);
        return scroll;
    }
    // X and Y may be read only after Build, which sets the strip they dereference.
    float X() const { return strip->GetTransform().LocalPosition().x; }
    float Y() const { return strip->GetTransform().LocalPosition().y; }

    engine::SceneObject* strip = nullptr;
};

TEST_F(UIObjectScrollTest, AHorizontalStripStepsBackOneElementPlusTwoSpacingsAt120) {
    UIObjectScroll& scroll = Build(Layout::Horizontal, -64.0f); // one unit a frame of 1/64 s
    EXPECT_FLOAT_EQ(scroll.WrapDistance(), 120.0f);
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(-64.0f, 0.0f));
    Steps(119, kFrame64);
    EXPECT_FLOAT_EQ(X(), -119.0f);
    Step(kFrame64);
    EXPECT_FLOAT_EQ(X(), -120.0f); // the step back shows from the next frame on
    // This frame starts from -120 + 120 = 0 and moves one unit, which gives -1.
    Step(kFrame64);
    EXPECT_FLOAT_EQ(X(), -1.0f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(UIObjectScrollTest, SetScrollTimeGivesThreeQuartersOfTheStripLengthPerTimeLeftward) {
    UIObjectScroll& scroll = Build(Layout::Horizontal, -10.0f);
    // Three quarters of 400 is 300, and 300 over 2 s is 150 units a second, replacing the 10 given
    // to Build. The 32 frames below last half a second and so cover 75 units.
    scroll.SetScrollTime(2.0f);
    EXPECT_FLOAT_EQ(scroll.Speed(), -150.0f);
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(-150.0f, 0.0f));
    Steps(32, kFrame64);
    EXPECT_FLOAT_EQ(X(), -75.0f);
}

TEST_F(UIObjectScrollTest, AVerticalStripMovesDownAndTakesItsLengthFromItsWidth) {
    // Width and height differ so that a length taken from the wrong side shows: 300 would give a
    // speed of -112.5 below, not -150.
    UIObjectScroll& scroll = Build(Layout::Vertical, -64.0f, {400.0f, 300.0f}, 5.0f);
    EXPECT_FLOAT_EQ(scroll.WrapDistance(), 60.0f); // the element's height plus two spacings
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(0.0f, -64.0f));
    scroll.SetScrollTime(2.0f);
    EXPECT_FLOAT_EQ(scroll.Speed(), -150.0f); // 400 wide, not 300 high
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(0.0f, -150.0f));
    // Sixteen frames are a quarter of a second, and -150 x 0.25 = -37.5.
    Steps(16, kFrame64);
    EXPECT_FLOAT_EQ(Y(), -37.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(UIObjectScrollTest, StandsStillWhileTheDeckClockIsPausedOnly) {
    Build(Layout::Horizontal, -64.0f);
    BattleClocks::UnitClock().SetPaused(true);
    Steps(10, kFrame64);
    EXPECT_FLOAT_EQ(X(), -10.0f); // the unit clock is not its clock
    BattleClocks::DeckClock().SetPaused(true);
    Steps(10, kFrame64);
    EXPECT_FLOAT_EQ(X(), -10.0f);
    BattleClocks::DeckClock().SetPaused(false);
    // The paused frames are not caught up: ten running frames move the strip ten units, from -10
    // to -20.
    Steps(10, kFrame64);
    EXPECT_FLOAT_EQ(X(), -20.0f);
}

TEST_F(UIObjectScrollTest, WithoutALayoutGroupTheStripNeverMoves) {
    Build(Layout::None, -64.0f);
    Steps(10, kFrame64);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(UIObjectScrollTest, WithoutAChildNothingIsMeasured) {
    UIObjectScroll& scroll = Build(Layout::Horizontal, -64.0f, {400.0f, 50.0f}, 10.0f, 0);
    // The speed of -64 does not reach the velocity when there is no element to measure.
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(1.0f, 0.0f)); // as the strip starts
    EXPECT_FLOAT_EQ(scroll.WrapDistance(), 0.0f);
}

TEST_F(UIObjectScrollTest, ANonPositiveTimeKeepsTheSpeedWithOneLogLine) {
    UIObjectScroll& scroll = Build(Layout::Horizontal, -64.0f);
    for (float time : {0.0f, -2.0f}) {
        // A new capture for each time keeps the counts separate, so each call must log exactly one
        // line of its own.
        engine::LogCapture capture;
        scroll.SetScrollTime(time);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "scroll time"), 1u) << time;
        EXPECT_EQ(capture.Entries().size(), 1u) << time;
        EXPECT_FLOAT_EQ(scroll.Speed(), -64.0f) << time;
        EXPECT_EQ(scroll.Velocity(), engine::Vector2(-64.0f, 0.0f)) << time;
    }
}

} // namespace
