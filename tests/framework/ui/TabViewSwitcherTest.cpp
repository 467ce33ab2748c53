/*
 * Starts a TabViewSwitcher over three views and grouped tabs, then changes tabs by tapping or
 * through SelectTab and checks which view is visible. Control runs from the toggle to its
 * ToggleIndex event, from there to the switcher and on to its changed-view event. Both events
 * write to one shared log, which shows their order as well as their number. The tabs' Index values
 * are what ties a tab to a view, so the switcher renumbers them by position when it starts.
 */
#include "framework/ui/TabViewSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ToggleIndex.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::ui::CanvasGroup;
using KestrelFramework::Fw::TabViewSwitcher;
using KestrelFramework::Fw::ToggleIndex;

// Three views above three grouped tabs whose scene numbered them 5, 6 and 7.
class TabViewSwitcherTest : public inputtest::UiFixture {
protected:
    TabViewSwitcherTest() {
        auto& group = Box("Tabs", nullptr, {540.0f, 200.0f}, {900.0f, 120.0f}, false)
                          .AddComponent<engine::ui::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::to_string(i);
            views_.push_back(&Box("View" + name, nullptr, {540.0f, 1200.0f}, {400.0f, 400.0f})
                                  .AddComponent<CanvasGroup>());
            SceneObject& tab =
                Box("Tab" + name, &group.GetSceneObject(), {150.0f + 300.0f * i, 60.0f}, {100.0f, 100.0f});
            tab.AddComponent<engine::ui::Toggle>().SetGroup(&group);
            auto& index = tab.AddComponent<ToggleIndex>();
            // Numbers that match no position, so a tab that was not renumbered is easy to tell:
            // tab 1 reports 6 instead of 1.
            index.Index = 5 + i;
            // Added before the switcher exists, which is why "tab:" comes before "view:" in the
            // logs the tests expect.
            index.OnToggleEvent().AddListener(
                [this](int reported) { log_.Add("tab:" + std::to_string(reported)); });
            tabs_.push_back(&index);
        }
        Step(); // the group turns its first tab on
        // Drops the report of the tab the group has just turned on, so each test's log begins with
        // what Start causes.
        log_.Clear();
    }

    // Passing fewer than three tabs leaves the last views without one. Everything is set while the
    // object is inactive, because the switcher reads it when it starts.
    TabViewSwitcher& Start(int first, int tabCount = 3) {
        SceneObject& object = SceneObject::CreateUI("Switcher", canvasObject_, false);
        switcher_ = &object.AddComponent<TabViewSwitcher>();
        switcher_->SetViews({views_.begin(), views_.end()});
        switcher_->SetTabs({tabs_.begin(), tabs_.begin() + tabCount});
        switcher_->SetFirstViewIndex(first);
        switcher_->OnChangedView().AddListener(
            [this](int view) { log_.Add("view:" + std::to_string(view)); });
        object.SetActive(true);
        Step();
        return *switcher_;
    }
    void ExpectOnly(int shown) const {
        for (int i = 0; i < 3; ++i) {
            // Views are shown and hidden by the alpha of their CanvasGroup, so the exact values 1
            // and 0 are compared.
            EXPECT_EQ(views_[i]->Alpha(), i == shown ? 1.0f : 0.0f) << "view " << i;
        }
    }
    void ExpectTabOn(int on) const {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs_[i]->isOn(), i == on) << "tab " << i;
        }
    }

    std::vector<CanvasGroup*> views_;
    std::vector<ToggleIndex*> tabs_;
    TabViewSwitcher* switcher_ = nullptr;
};

TEST_F(TabViewSwitcherTest, StartTurnsTheFirstTabOnAndRenumbersTheTabsByPosition) {
    TabViewSwitcher& switcher = Start(1);
    ExpectOnly(1);
    ExpectTabOn(1);
    EXPECT_EQ(switcher.CurrentView(), 1);
    // The first tab was turned on before anyone listened: it reported its old number only.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"tab:6"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs_[i]->Index, i);
    }
}

TEST_F(TabViewSwitcherTest, TappingATabShowsItsView) {
    Start(1);
    log_.Clear();
    // View 1 is current, so this order makes each tap a real change; tapping the tab that is
    // already on would test something else.
    for (int i : {0, 2, 1}) {
        ASSERT_TRUE(pointer_.Tap(tabs_[i]->GetSceneObject()));
        ExpectOnly(i);
        ExpectTabOn(i);
    }
    EXPECT_EQ(log_.calls,
              (std::vector<std::string>{"tab:0", "view:0", "tab:2", "view:2", "tab:1", "view:1"}));
}

TEST_F(TabViewSwitcherTest, SelectTabTurnsTheTabOnAndTheViewFollows) {
    TabViewSwitcher& switcher = Start(0);
    log_.Clear();
    EXPECT_TRUE(switcher.SelectTab(2));
    ExpectTabOn(2);
    ExpectOnly(2);
    // The whole chain runs inside SelectTab, as no frame is stepped between the call and these
    // checks. The view is reported once.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"tab:2", "view:2"}));
}

TEST_F(TabViewSwitcherTest, SelectTabOutsideTheTabsLogsOneLineAndChangesNothing) {
    TabViewSwitcher& switcher = Start(0);
    log_.Clear();
    // With three tabs, 3 is the first number past the end and -1 the first below the start.
    for (int k : {3, -1}) {
        engine::LogCapture log;
        EXPECT_FALSE(switcher.SelectTab(k));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "TabViewSwitcher"), 1u);
    }
    ExpectTabOn(0);
    ExpectOnly(0);
    EXPECT_EQ(switcher.CurrentView(), 0);
    EXPECT_TRUE(log_.calls.empty());
}

TEST_F(TabViewSwitcherTest, AFirstViewWithoutATabLogsAndTheTabsStillWork) {
    // Has to be open before Start, since the error is raised while the switcher starts.
    engine::LogCapture log;
    TabViewSwitcher& switcher = Start(2, 2); // view 2 has no tab
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "view 2 has none of the 2 tabs"), 1u);
    // The missing tab does not stop the view from being shown; it just leaves no toggle to turn on
    // for it.
    ExpectOnly(2);
    EXPECT_EQ(switcher.CurrentView(), 2);
    EXPECT_EQ(tabs_[0]->Index, 0);
    EXPECT_EQ(tabs_[1]->Index, 1);
    // The two tabs were renumbered in spite of the error, so this one reports 1 and leads to view
    // 1.
    ASSERT_TRUE(pointer_.Tap(tabs_[1]->GetSceneObject()));
    ExpectOnly(1);
    EXPECT_EQ(switcher.CurrentView(), 1);
}

} // namespace
