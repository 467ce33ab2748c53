/*
 * Checks a toggle that can be locked, by tapping its touch button and reading the alpha of two
 * canvas groups, one for "on" and one for "locked". The fixture wires button, groups and initial
 * state, then runs a frame so the start shows that state. Each touch report is logged with the
 * state the listener reads at that moment, which lets the tests check the order of flip and report
 * as well as the display.
 */
#include "framework/ui/LockedToggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using KestrelFramework::Fw::LockedToggle;

// A touch button in the middle of the canvas and the two groups beside it; every OnTouch records
// the state the listener reads.
class LockedToggleTest : public inputtest::UiFixture {
protected:
    // The initial state goes in before Step(), because the first frame is what displays it.
    void Build(bool isOn, bool isLocked) {
        area = &Box("TouchArea", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
        auto& button = area->AddComponent<engine::ui::Button>();
        toggled = &Box("Toggled", nullptr, {540.0f, 400.0f}, {50.0f, 50.0f}, false)
                       .AddComponent<engine::ui::CanvasGroup>();
        locked = &Box("Locked", nullptr, {540.0f, 300.0f}, {50.0f, 50.0f}, false)
                      .AddComponent<engine::ui::CanvasGroup>();
        toggle = &Box("LockedToggle", nullptr, {100.0f, 100.0f}, {10.0f, 10.0f}, false)
                      .AddComponent<LockedToggle>();
        toggle->SetToggledCanvasGroup(toggled);
        toggle->SetLockedCanvasGroup(locked);
        toggle->SetTouchArea(&button);
        toggle->SetInitialState(isOn, isLocked);
        toggle->OnTouch().AddListener([this](LockedToggle& touched) {
            // Gives "self:on" or "self:off"; "other" would mean the event passed a different
            // toggle.
            log_.Add(std::string(&touched == toggle ? "self" : "other") + (touched.IsOn() ? ":on" : ":off"));
        });
        Step();
    }
    bool Touch() { return pointer_.Tap(*area); }
    // Toggled alpha, locked alpha.
    std::pair<float, float> Alphas() const { return {toggled->Alpha(), locked->Alpha()}; }

    SceneObject* area = nullptr;
    LockedToggle* toggle = nullptr;
    engine::ui::CanvasGroup* toggled = nullptr;
    engine::ui::CanvasGroup* locked = nullptr;
};

// Alphas read as (toggled, locked): off is (0, 0) and on is (1, 0). The first entry is "self:on",
// so the flip comes before the report.
TEST_F(LockedToggleTest, TouchesFlipTheStateAndReportTheNewOne) {
    Build(false, false);
    EXPECT_EQ(Alphas(), std::make_pair(0.0f, 0.0f));
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Alphas(), std::make_pair(1.0f, 0.0f));
    ASSERT_TRUE(Touch());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Alphas(), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"self:on", "self:off"}));
}

// The locked touch still raises one report, with the unchanged state: "self:off". The lock shows
// as (0, 1).
TEST_F(LockedToggleTest, LockedTouchChangesNothingButIsReportedOnce) {
    Build(false, false);
    toggle->SetIsLocked(true);
    const auto before = Alphas();
    EXPECT_EQ(before, std::make_pair(0.0f, 1.0f));
    ASSERT_TRUE(Touch());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Alphas(), before);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"self:off"}));
    toggle->SetIsOn(true); // as deaf to code as to touches
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Alphas(), before);
}

// While locked, IsOn() stays true although the toggled group is at 0, so the display alone does
// not tell the state. Unlocking brings the group back to 1.
TEST_F(LockedToggleTest, UnlockingShowsTheStateKeptWhileLocked) {
    Build(true, false);
    EXPECT_EQ(Alphas(), std::make_pair(1.0f, 0.0f));
    toggle->SetLocked(true);
    EXPECT_TRUE(toggle->IsLocked());
    EXPECT_EQ(Alphas(), std::make_pair(0.0f, 1.0f));
    toggle->SetLocked(false);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Alphas(), std::make_pair(1.0f, 0.0f));
}

TEST_F(LockedToggleTest, StartingLockedAndOnShowsOnlyTheLockUntilUnlocked) {
    Build(true, true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->IsLocked());
    EXPECT_EQ(Alphas(), std::make_pair(0.0f, 1.0f));
    // Changes neither state nor display, but adds "self:on" to the log.
    ASSERT_TRUE(Touch());
    EXPECT_EQ(Alphas(), std::make_pair(0.0f, 1.0f));
    toggle->SetIsLocked(false);
    EXPECT_EQ(Alphas(), std::make_pair(1.0f, 0.0f));
    ASSERT_TRUE(Touch());
    // The first entry is the touch while locked, the second the touch after unlocking, which
    // flipped the state to off.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"self:on", "self:off"}));
}

TEST_F(LockedToggleTest, NoTouchAreaIsLoggedAndTheStateStillShows) {
    engine::LogCapture log;
    auto& group = Box("Toggled", nullptr, {540.0f, 400.0f}, {50.0f, 50.0f}, false)
                      .AddComponent<engine::ui::CanvasGroup>();
    // Neither a touch area nor a locked group is set, yet only one error is expected.
    auto& lone = Box("Lone", nullptr, {100.0f, 100.0f}, {10.0f, 10.0f}, false).AddComponent<LockedToggle>();
    lone.SetToggledCanvasGroup(&group);
    lone.SetInitialState(false, false);
    Step();
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LockedToggle"), 1u);
    // Without a button, code can still switch the state, and the group follows at once, with no
    // frame in between.
    lone.SetIsOn(true);
    EXPECT_EQ(group.Alpha(), 1.0f);
}

} // namespace
