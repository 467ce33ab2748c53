/*
 * Taps toggles and sets them by code, alone and in a group, and checks their states and who is
 * told. Every toggle made by the fixture's helper writes its name and new value to one shared log,
 * so the order of notifications across toggles can be compared as well. Group tests step once
 * after building, before they tap or check, because the group settles its starting state in that
 * step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;

class ToggleTest : public inputtest::UiFixture {
protected:
    // The state is set and the group joined before the listener is added, so building a toggle
    // leaves the log empty. The listener keeps the name as a bare pointer, which must therefore
    // outlive the toggle, as string literals do.
    Toggle& MakeToggle(const char* name, float x, ToggleGroup* group, bool on) {
        SceneObject& object = Box(name, nullptr, {x, 960.0f}, {100.0f, 100.0f});
        auto& toggle = object.AddComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(group);
        toggle.OnValueChanged().AddListener(
            [this, name](bool value) { log_.Add(std::string(name) + (value ? ":on" : ":off")); });
        return toggle;
    }
};

TEST_F(ToggleTest, TapFlipsAndNotifiesWhileWithoutNotifyStaysQuiet) {
    Toggle& toggle = MakeToggle("T", 540.0f, nullptr, false);
    SceneObject& check = Box("Check", &toggle.GetSceneObject(), {50.0f, 50.0f}, {40.0f, 40.0f});
    toggle.SetCheckGraphic(check.GetComponent<engine::ui::Image>());
    // Assigning the graphic already brings it in line with the off state, before any tap.
    EXPECT_FALSE(check.GetComponent<engine::ui::Image>()->Enabled());

    pointer_.Tap(toggle.GetSceneObject());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<engine::ui::Image>()->Enabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(false); // unchanged: nobody hears it
    // The toggle changed twice, but the quiet change left no entry.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"T:on"}));
}

TEST_F(ToggleTest, GroupSwitchesToTheTappedToggle) {
    auto& group = Box("Group", nullptr, {540.0f, 200.0f}, {10.0f, 10.0f}, false).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 200.0f, &group, true);
    Toggle& b = MakeToggle("B", 500.0f, &group, false);
    Toggle& c = MakeToggle("C", 800.0f, &group, false);
    Step();

    pointer_.Tap(b.GetSceneObject());
    // The toggle that was on reports off before the tapped one reports on.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"A:off", "B:on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&b}));
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(c.IsOn());

    log_.Clear();
    // A quiet change still keeps to one toggle on in the group: B goes off, and its listener is
    // not called either.
    c.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(log_.calls.empty());
}

TEST_F(ToggleTest, LastToggleStaysOnUnlessSwitchingOffIsAllowed) {
    auto& group = Box("Group", nullptr, {540.0f, 200.0f}, {10.0f, 10.0f}, false).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 200.0f, &group, true);
    MakeToggle("B", 500.0f, &group, false);
    Step();

    // A is the only toggle on, so the tap may not leave the group with none.
    pointer_.Tap(a.GetSceneObject());
    EXPECT_TRUE(a.IsOn());
    EXPECT_TRUE(group.AnyTogglesOn());

    group.SetAllowSwitchOff(true);
    pointer_.Tap(a.GetSceneObject());
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_TRUE(group.ActiveToggles().empty());
}

TEST_F(ToggleTest, GroupStartTurnsTheFirstToggleOnWhenNoneIs) {
    auto& group = Box("Group", nullptr, {540.0f, 200.0f}, {10.0f, 10.0f}, false).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 200.0f, &group, false);
    Toggle& b = MakeToggle("B", 500.0f, &group, false);
    Step();
    // Both were made off; A, which joined first, is the one chosen.
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
}

TEST_F(ToggleTest, NotInteractableIgnoresTaps) {
    Toggle& toggle = MakeToggle("T", 540.0f, nullptr, false);
    toggle.SetInteractable(false);
    pointer_.Tap(toggle.GetSceneObject());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(log_.calls.empty());
}

} // namespace
