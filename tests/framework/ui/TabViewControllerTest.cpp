/*
 * Drives a TabViewController through selections, pointer taps and scene removal, and reads the
 * result from page positions, active flags, logged errors and recorded tab changes. Tabs and pages
 * are separate paths: a tapped tab only raises a report with the new and previous index, and pages
 * move when SelectView is called, directly or by a subscriber. A slide lasts 32 frames, with the
 * incoming page starting 660 units aside, which is 1.1 times its width of 600. The fixture builds
 * tabs and pages first, and Start then wires and wakes the controller.
 */
#include "framework/ui/TabViewController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ItemDisplayView.h"
#include "support/FrameworkSceneFixture.h"
#include "support/InputTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::ui::Toggle;
using Fw::ItemDisplayView;
using Fw::TabViewController;

constexpr float kFrame = 1.0f / 64.0f;
// In frames: 32 times 1/64 is half a second, after which a slide is at rest and the page left
// behind is hidden.
constexpr int kHalfSecond = 32;

// Three tabs in a group and a main view with three pages 600 wide and a fourth child without a
// page; tab 0 is on as the scene stores it.
class TabViewControllerTest : public inputtest::UiFixture {
protected:
    TabViewControllerTest() {
        SceneObject& tabs = Box("Tabs", nullptr, {540.0f, 200.0f}, {900.0f, 120.0f}, false);
        // Has to be set before the first call of Tab, which hands group_ to the new toggle.
        group_ = &tabs.AddComponent<engine::ui::ToggleGroup>();
        // The tabs stand at x 150, 450 and 750 and the stray at 850. They are 100 wide, so none
        // overlap and a tap reaches the one it is meant for.
        for (int i = 0; i < 3; ++i) {
            tabs_.push_back(&Tab("Tab" + std::to_string(i), tabs, 150.0f + 300.0f * static_cast<float>(i)));
        }
        tabs_[0]->SetIsOn(true);
        // On an inactive object while the controller is created: not one of its tabs.
        stray_ = &Tab("Stray", tabs, 850.0f, false);

        main_ = &Box("Main", nullptr, {540.0f, 960.0f}, {600.0f, 400.0f}, false);
        for (int i = 0; i < 3; ++i) {
            pages_.push_back(
                &Box("Page" + std::to_string(i), main_, {300.0f, 200.0f}, {600.0f, 400.0f}, false)
                     .AddComponent<ItemDisplayView>());
        }
        // Counts as page 3 for the controller but has no entry in pages_, so the two numberings
        // agree just for 0 to 2.
        Box("Blank", main_, {300.0f, 200.0f}, {600.0f, 400.0f}, false);
    }

    Toggle& Tab(const std::string& name, SceneObject& parent, float x, bool active = true) {
        SceneObject& object = Box(name, &parent, {x, 60.0f}, {100.0f, 100.0f});
        auto& toggle = object.AddComponent<Toggle>();
        // An inactive toggle joins the group too, so once the stray is woken it takes part in the
        // same one-of-many choice as the tabs.
        toggle.SetGroup(group_);
        object.SetActive(active);
        return toggle;
    }

    // The controller as a scene builds it (wired while inactive, then woken) and started.
    TabViewController& Start() {
        SceneObject& object = SceneObject::CreateUI("Controller", canvasObject_, false);
        controller_ = &object.AddComponent<TabViewController>();
        controller_->SetTabGroup(group_);
        controller_->SetMainView(main_);
        object.SetActive(true);
        // Added before the first frame runs, so a report raised while the controller starts would
        // be recorded as well.
        subscription_ = controller_->OnTabChanged().Add(
            [this](int next, int previous) { reports_.emplace_back(next, previous); });
        Frames(1);
        return *controller_;
    }

    void Frames(int count) { Steps(count, kFrame); }
    // The index is one into pages_, not the controller's page number; the two differ when the
    // blank child comes first.
    float X(int page) const { return pages_[page]->GetTransform().LocalPosition().x; }
    bool Shown(int page) const { return pages_[page]->GetSceneObject().ActiveSelf(); }
    // Only `page` is shown, at rest.
    void ExpectOnly(int page) const {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(i), i == page) << "page " << i;
        }
        EXPECT_NEAR(X(page), 0.0f, 1e-3f);
    }

    engine::ui::ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> tabs_;
    Toggle* stray_ = nullptr;
    SceneObject* main_ = nullptr;
    std::vector<ItemDisplayView*> pages_;
    TabViewController* controller_ = nullptr;
    engine::Subscription subscription_;
    std::vector<std::pair<int, int>> reports_;
};

TEST_F(TabViewControllerTest, StartShowsPageZeroAtRest) {
    TabViewController& controller = Start();
    EXPECT_EQ(controller.TabCount(), 3);
    // Four, because the child without an ItemDisplayView keeps its place in the numbering.
    EXPECT_EQ(controller.PageCount(), 4);
    EXPECT_EQ(controller.CurrentPage(), 0);
    ExpectOnly(0);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(TabViewControllerTest, SlidesTowardTheSelectedPage) {
    TabViewController& controller = Start();
    // Up: the content moves left.
    EXPECT_TRUE(controller.SelectView(2, false));
    // Checked before a frame runs: the incoming page is already in its starting place, while the
    // old one is still shown so that both can slide.
    EXPECT_FLOAT_EQ(X(2), 660.0f);
    EXPECT_TRUE(Shown(0));
    Frames(kHalfSecond / 2);
    // Halfway, the old page is left of the centre and the new one has not reached it yet, so both
    // move the same way.
    EXPECT_LT(X(0), 0.0f);
    EXPECT_GT(X(2), 0.0f);
    Frames(kHalfSecond / 2);
    EXPECT_NEAR(X(0), -660.0f, 1e-3f);
    ExpectOnly(2);
    EXPECT_EQ(controller.CurrentPage(), 2);

    // Down: the content moves right.
    EXPECT_TRUE(controller.SelectView(1, false));
    // Going from 2 to 1, the page comes in from the other side, and page 2 will leave to +660
    // instead of -660.
    EXPECT_FLOAT_EQ(X(1), -660.0f);
    Frames(kHalfSecond / 2);
    EXPECT_GT(X(2), 0.0f);
    EXPECT_LT(X(1), 0.0f);
    Frames(kHalfSecond / 2);
    EXPECT_NEAR(X(2), 660.0f, 1e-3f);
    ExpectOnly(1);
    EXPECT_EQ(controller.CurrentPage(), 1);
}

TEST_F(TabViewControllerTest, SwitchingBackWithinTheHideDelayKeepsThePageShown) {
    TabViewController& controller = Start();
    controller.SelectView(1, false);
    Frames(10);
    controller.SelectView(0, false); // page 0's hide from the first switch is still pending
    // 96 frames, long past the time at which the first switch would have hidden page 0. Left in
    // force, that old hide would make the current page vanish.
    Frames(3 * kHalfSecond);
    ExpectOnly(0);
    // Page 1 is left for a lower number, so it goes out to the right.
    EXPECT_NEAR(X(1), 660.0f, 1e-3f);
    // And at once, in the middle of the slides.
    controller.SelectView(2, false);
    Frames(5);
    // The slides begun five frames earlier must not go on moving page 0 or hide it after this call
    // has put it at rest.
    controller.SelectView(0, true);
    Frames(3 * kHalfSecond);
    ExpectOnly(0);
}

TEST_F(TabViewControllerTest, ImmediateSelectionSwapsThePagesWithoutASlide) {
    TabViewController& controller = Start();
    EXPECT_TRUE(controller.SelectView(1, true));
    ExpectOnly(1);
    // Outlasts a slide and its hide, to show that nothing was left pending by the swap.
    Frames(kHalfSecond + 4);
    ExpectOnly(1);
    EXPECT_EQ(controller.CurrentPage(), 1);
}

TEST_F(TabViewControllerTest, SelectingTheCurrentPagePutsItBackAtRest) {
    TabViewController& controller = Start();
    engine::Vector3 moved = pages_[0]->GetTransform().LocalPosition();
    // Any offset will do. Selecting the page that is already current still returns true and resets
    // its position at once, without a slide.
    moved.x = 123.0f;
    pages_[0]->GetTransform().SetLocalPosition(moved);
    EXPECT_TRUE(controller.SelectView(0, false));
    ExpectOnly(0);
    Frames(kHalfSecond);
    ExpectOnly(0);
}

TEST_F(TabViewControllerTest, TappedTabsReportNewAndPreviousAndLeaveThePages) {
    Start();
    ASSERT_TRUE(pointer_.Tap(tabs_[2]->GetSceneObject()));
    ASSERT_TRUE(pointer_.Tap(tabs_[1]->GetSceneObject()));
    // A tap turns one toggle on and another off, yet gives a single report. The previous index
    // comes from the last tab, not from the page: the second pair starts from 2 although page 0
    // was shown throughout.
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{2, 0}, {1, 2}}));
    EXPECT_EQ(controller_->CurrentPage(), 0);
    ExpectOnly(0);
}

TEST_F(TabViewControllerTest, AToggleInactiveAtCreationReportsMinusOne) {
    Start();
    ASSERT_TRUE(pointer_.Tap(tabs_[2]->GetSceneObject()));
    // The scene wired the stray toggle to ChangeTab as well; it shows up when its object does.
    stray_->OnValueChanged().AddListener([this](bool isOn) { controller_->ChangeTab(isOn); });
    // Waking the object now does not add it to the controller's tabs, which were settled when the
    // controller was created.
    stray_->GetSceneObject().SetActive(true);
    Frames(1);
    ASSERT_TRUE(pointer_.Tap(stray_->GetSceneObject()));
    ASSERT_TRUE(pointer_.Tap(tabs_[0]->GetSceneObject()));
    // The stray has no index, so it is reported as -1, and that -1 is then the previous value when
    // tab 0 is tapped.
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{2, 0}, {-1, 2}, {0, -1}}));
}

TEST_F(TabViewControllerTest, ASubscriberThatSelectsTheTabbedPageSlidesIt) {
    Start();
    engine::Subscription follow =
        controller_->OnTabChanged().Add([this](int next, int) { controller_->SelectView(next, false); });
    ASSERT_TRUE(pointer_.Tap(tabs_[1]->GetSceneObject()));
    // Already shown when the tap returns, before a frame has run, because the subscriber is called
    // during the tap.
    EXPECT_TRUE(Shown(1));
    Frames(kHalfSecond);
    ExpectOnly(1);
    // Unsubscribed: taps report to the others only.
    follow.Dispose();
    ASSERT_TRUE(pointer_.Tap(tabs_[2]->GetSceneObject()));
    ExpectOnly(1);
    // The fixture's own recording saw both taps, also the one made after the other subscription
    // was disposed of.
    EXPECT_EQ(reports_.size(), 2u);
}

// A bad selection is refused before anything changes, even in the middle of a slide.
struct BadSelectionCase {
    const char* name;
    int page;
    const char* logged;
};
// GoogleTest uses this to show the name of a failing case in place of the bytes of the struct.
void PrintTo(const BadSelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class TabViewControllerBadSelection : public TabViewControllerTest,
                                      public testing::WithParamInterface<BadSelectionCase> {};

TEST_P(TabViewControllerBadSelection, LogsOneLineAndKeepsTheCurrentPage) {
    const BadSelectionCase& c = GetParam();
    TabViewController& controller = Start();
    // A refusal must be the same for a slide and for a swap. The capture is new in each round, so
    // the count of 1 is for one call.
    for (bool immediate : {false, true}) {
        engine::LogCapture log;
        EXPECT_FALSE(controller.SelectView(c.page, immediate));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(controller.CurrentPage(), 0);
        ExpectOnly(0);
        // Two frames more than a slide takes, so a movement or hide begun by the refused call
        // would have shown itself.
        Frames(kHalfSecond + 2);
        ExpectOnly(0);
    }
}

// Valid numbers are 0 to 3. Page 3 is within the range but is the blank child, so it is refused
// with a message of its own.
INSTANTIATE_TEST_SUITE_P(Selections, TabViewControllerBadSelection,
                         testing::Values(BadSelectionCase{"PastTheEnd", 4, "outside the 4 pages"},
                                         BadSelectionCase{"Negative", -1, "outside the 4 pages"},
                                         BadSelectionCase{"EmptyEntry", 3, "page 3 has no ItemDisplayView"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabViewControllerTest, AnEmptyCurrentEntryStillLetsAPageComeIn) {
    // The blank child goes first, so page 0 is the empty entry.
    main_->Children().back()->SetSiblingIndex(0);
    engine::LogCapture log;
    TabViewController& controller = Start();
    EXPECT_EQ(controller.CurrentPage(), 0);
    // Differs from the bad selections, where an empty entry is logged: this one is already the
    // current page.
    EXPECT_FALSE(controller.SelectView(0, false)); // nothing to show, nothing logged
    EXPECT_TRUE(controller.SelectView(1, false));  // pages_[0], the child after the blank
    // Going from 0 to 1 counts as up, so the page enters from the right although there is no old
    // page to slide out.
    EXPECT_FLOAT_EQ(X(0), 660.0f);
    Frames(kHalfSecond);
    EXPECT_TRUE(Shown(0));
    EXPECT_NEAR(X(0), 0.0f, 1e-3f);
    EXPECT_EQ(controller.CurrentPage(), 1);
    EXPECT_TRUE(log.Entries().empty());
}

// RemoveScene closes the additive scene the controller lives in, through the scene manager.
class TabViewControllerSceneTest : public scenetest::FrameworkSceneFixture {};

TEST_F(TabViewControllerSceneTest, RemoveSceneUnloadsItsOwnScene) {
    Boot();
    // The callback fills the scene when it is loaded. The controller is built inactive to get its
    // main view before it wakes, and it has no tab group here.
    engine::SceneRegistry::Register("Shop", [](engine::Scene&) {
        SceneObject& main = SceneObject::CreateUI("Main");
        SceneObject::CreateUI("Page", &main).AddComponent<ItemDisplayView>();
        SceneObject& object = SceneObject::Create("Controller", nullptr, false);
        object.AddComponent<TabViewController>().SetMainView(&main);
        object.SetActive(true);
    });
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Shop", false)));
    // Begins after the scene is loaded, so just the errors raised from the removal on are counted.
    engine::LogCapture log;
    SceneObject* object = Find("Controller");
    ASSERT_NE(object, nullptr);
    object->GetComponent<TabViewController>()->RemoveScene();
    // Leaves some frames for the unloading before the result is read.
    Steps(5);
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded("Shop"));
    // Both records have to agree: the scene is gone from the registry and the manager no longer
    // holds it.
    EXPECT_FALSE(GetSceneManager().Holds("Shop"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TabViewControllerSceneTest, RemoveSceneWithoutASceneManagerOnlyLogs) {
    // Boots with the audio manager alone, so RemoveScene finds no scene manager to ask.
    Boot({scenetest::AudioManagerGuid()});
    SceneObject& object = SceneObject::Create("Controller", nullptr, false);
    auto& controller = object.AddComponent<TabViewController>();
    object.SetActive(true);
    engine::LogCapture log;
    controller.RemoveScene();
    Steps(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no scene manager"), 1u);
    // Without a manager the controller's object must stay as it is, not be torn down by some other
    // route.
    EXPECT_FALSE(object.IsDestroyed());
}

} // namespace
