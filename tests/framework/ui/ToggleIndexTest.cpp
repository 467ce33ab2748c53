/*
 * Puts a ToggleIndex beside a Toggle and checks that turning the toggle on reports the component's
 * number, while turning it off reports nothing. Make wires each component to the fixture's log as
 * "name:index", so the tests compare plain strings. Changes come both from taps and from SetIsOn.
 */
#include "framework/ui/ToggleIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::ui::Toggle;
using KestrelFramework::Fw::ToggleIndex;

class ToggleIndexTest : public inputtest::UiFixture {
protected:
    ToggleIndex& Make(const char* name, float x, int index, engine::ui::ToggleGroup* group = nullptr) {
        SceneObject& object = Box(name, nullptr, {x, 960.0f}, {100.0f, 100.0f});
        auto& toggle = object.AddComponent<Toggle>();
        toggle.SetGroup(group);
        auto& numbered = object.AddComponent<ToggleIndex>();
        numbered.Index = index;
        // The lambda keeps the name pointer, not a copy of the text, so name must outlive the
        // listener; the callers pass string literals.
        numbered.OnToggleEvent().AddListener(
            [this, name](int reported) { log_.Add(std::string(name) + ":" + std::to_string(reported)); });
        return numbered;
    }
};

TEST_F(ToggleIndexTest, TurningOnReportsTheCurrentIndexAndTurningOffNothing) {
    ToggleIndex& tab = Make("A", 540.0f, 3);
    Step();
    ASSERT_TRUE(pointer_.Tap(tab.GetSceneObject()));
    EXPECT_TRUE(tab.isOn());
    ASSERT_TRUE(pointer_.Tap(tab.GetSceneObject()));
    EXPECT_FALSE(tab.isOn());
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"A:3"}));

    // The number is read when the toggle reports, not stored at start-up, so the next entry is
    // "A:7" and not "A:3".
    tab.Index = 7; // the owner renumbers it
    tab.SetIsOn(true);
    EXPECT_TRUE(tab.GetToggle()->IsOn());
    tab.SetIsOn(true); // no change, no report
    tab.SetIsOn(false);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"A:3", "A:7"}));
}

TEST_F(ToggleIndexTest, InAGroupOnlyTheToggleTurnedOnReports) {
    auto& group = Box("Group", nullptr, {540.0f, 200.0f}, {10.0f, 10.0f}, false)
                      .AddComponent<engine::ui::ToggleGroup>();
    ToggleIndex& first = Make("A", 200.0f, 0, &group);
    ToggleIndex& second = Make("B", 500.0f, 1, &group);
    // Turning A on may itself be logged, so the log is cleared before the tap. After that only B's
    // entry may appear, although the tap also turns A off.
    first.SetIsOn(true);
    Step();
    log_.Clear();
    ASSERT_TRUE(pointer_.Tap(second.GetSceneObject()));
    EXPECT_FALSE(first.isOn());
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"B:1"}));
}

TEST_F(ToggleIndexTest, WithoutAToggleItLogsOnceAndReadsOff) {
    // Capturing starts before the component exists, so the single error covers creation, SetIsOn,
    // the frame and both reads together.
    engine::LogCapture log;
    auto& lone = Box("Lone", nullptr, {540.0f, 960.0f}, {100.0f, 100.0f}).AddComponent<ToggleIndex>();
    lone.SetIsOn(true);
    Step();
    EXPECT_FALSE(lone.isOn());
    EXPECT_EQ(lone.GetToggle(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ToggleIndex"), 1u);
}

} // namespace
