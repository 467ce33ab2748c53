/*
 * Drives a ViewSwitcher over four CanvasGroups and checks which one is visible and which events
 * were raised. Start wires and activates the switcher, Record notes each event along with whether
 * the named view was visible at that moment, and ExpectOnly checks the final state. Bad indices,
 * both as the first view and in SelectView, must leave one usable view on show.
 */
#include "framework/ui/ViewSwitcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::ui::CanvasGroup;
using KestrelFramework::Fw::ViewSwitcher;

// Four views; the switcher is wired while inactive, as a scene builds it, and events are recorded
// with the state of the view they name.
class ViewSwitcherTest : public inputtest::UiFixture {
protected:
    ViewSwitcherTest() {
        for (int i = 0; i < 4; ++i) {
            SceneObject& view = Box("View" + std::to_string(i), nullptr, {540.0f, 960.0f}, {400.0f, 400.0f});
            views_.push_back(&view.AddComponent<CanvasGroup>());
        }
    }

    ViewSwitcher& Start(int first) {
        // Created inactive so that the views, the first index and the listeners are in place
        // before the switcher initialises. Listeners added after activation could miss the init
        // events.
        SceneObject& object = SceneObject::CreateUI("Switcher", canvasObject_, false);
        switcher_ = &object.AddComponent<ViewSwitcher>();
        std::vector<engine::Ref<CanvasGroup>> views(views_.begin(), views_.end());
        switcher_->SetViews(std::move(views));
        switcher_->SetFirstViewIndex(first);
        switcher_->OnInitializeView().AddListener([this](int i) { Record("init", i); });
        switcher_->OnChangedView().AddListener([this](int i) { Record("changed", i); });
        object.SetActive(true);
        Step();
        return *switcher_;
    }
    void Record(const std::string& event, int i) {
        // The range is tested before views_ is indexed, so an event with a bad number is logged as
        // hidden instead of reading outside the vector. Only alpha decides here; ExpectOnly checks
        // all three properties.
        const bool shown = i >= 0 && i < 4 && views_[i]->Alpha() == 1.0f;
        log_.Add(event + ":" + std::to_string(i) + (shown ? ":shown" : ":hidden"));
    }
    // Only view `shown` is shown; the others are hidden in all three respects.
    void ExpectOnly(int shown) const {
        for (int i = 0; i < 4; ++i) {
            const bool on = i == shown;
            EXPECT_EQ(views_[i]->Alpha(), on ? 1.0f : 0.0f) << "view " << i;
            EXPECT_EQ(views_[i]->Interactable(), on) << "view " << i;
            EXPECT_EQ(views_[i]->BlocksRaycasts(), on) << "view " << i;
        }
    }

    std::vector<CanvasGroup*> views_;
    ViewSwitcher* switcher_ = nullptr;
};

TEST_F(ViewSwitcherTest, StartHidesAndAnnouncesEveryViewThenShowsTheFirst) {
    ViewSwitcher& switcher = Start(2);
    // View 2 is announced as hidden too, so showing the first view comes after all four init
    // events. No changed event follows, which means the initial view is not reported as a change.
    EXPECT_EQ(log_.calls,
              (std::vector<std::string>{"init:0:hidden", "init:1:hidden", "init:2:hidden", "init:3:hidden"}));
    ExpectOnly(2);
    EXPECT_EQ(switcher.CurrentView(), 2);
}

TEST_F(ViewSwitcherTest, SelectViewSwapsTheViewsAndRaisesEvenForTheCurrentOne) {
    ViewSwitcher& switcher = Start(2);
    log_.Clear();
    EXPECT_TRUE(switcher.SelectView(0));
    ExpectOnly(0);
    // Selecting the current view again succeeds and raises a second event. In both entries the
    // view is already shown when the listener runs.
    EXPECT_TRUE(switcher.SelectView(0));
    ExpectOnly(0);
    EXPECT_EQ(switcher.CurrentView(), 0);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"changed:0:shown", "changed:0:shown"}));
}

struct BadViewCase {
    const char* name;
    int view;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BadViewCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewSwitcherBadView : public ViewSwitcherTest, public testing::WithParamInterface<BadViewCase> {};

TEST_P(ViewSwitcherBadView, LogsOneLineAndKeepsTheCurrentViewShown) {
    ViewSwitcher& switcher = Start(1);
    // Destroyed after Start, so the switcher already has the group in its list, and the Step lets
    // the destruction happen. views_[3] must not be read from then on, so the checks look at view
    // 1 directly instead of calling ExpectOnly.
    SceneObject::Destroy(views_[3]->GetSceneObject()); // view 3's group is gone
    Step();
    log_.Clear();
    engine::LogCapture log;
    EXPECT_FALSE(switcher.SelectView(GetParam().view));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ViewSwitcher"), 1u);
    EXPECT_EQ(switcher.CurrentView(), 1);
    EXPECT_EQ(views_[1]->Alpha(), 1.0f);
    EXPECT_TRUE(views_[1]->Interactable());
    EXPECT_TRUE(log_.calls.empty());
}

// With four views the last index is 3, so 4 is the first one past the end; index 3 is in range but
// its group has been destroyed.
INSTANTIATE_TEST_SUITE_P(Views, ViewSwitcherBadView,
                         testing::Values(BadViewCase{"PastTheEnd", 4}, BadViewCase{"Negative", -1},
                                         BadViewCase{"GroupGone", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewSwitcherTest, AFirstViewOutsideTheListLogsAndShowsViewZero) {
    engine::LogCapture log;
    // 7 is outside 0 to 3. Initialisation still goes through all four views, then falls back to
    // view 0, and later selections work as usual.
    ViewSwitcher& switcher = Start(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "first view 7"), 1u);
    EXPECT_EQ(log_.calls.size(), 4u); // every view was prepared
    ExpectOnly(0);
    EXPECT_EQ(switcher.CurrentView(), 0);
    EXPECT_TRUE(switcher.SelectView(3));
    ExpectOnly(3);
}

} // namespace
