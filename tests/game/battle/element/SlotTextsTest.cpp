/*
 * Checks that a table of text labels indexed by an enum tolerates missing ones. Labels are set in
 * slot order, and a slot that is unset, out of range or whose label was destroyed reads null and
 * swallows writes.
 */
#include "game/battle/element/SlotTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;

// Count is one past the last slot: with two slots its value is 2, an index no label has.
enum class TestSlot : std::int32_t { Title = 0, Button = 1, Count = 2 };

class SlotTextsTest : public enginetest::EngineFixture {};

TEST_F(SlotTextsTest, WritesReachTheirSlotsLabelAndAnUnsetOrOutOfRangeSlotReadsNull) {
    auto& title = SceneObject::CreateUI("Title").AddComponent<engine::ui::Text>();
    SlotTexts<TestSlot> texts;
    texts.Set({&title, nullptr});
    EXPECT_EQ(texts.Get(TestSlot::Title), &title);
    EXPECT_EQ(texts.Get(TestSlot::Button), nullptr);
    EXPECT_EQ(texts.Get(TestSlot::Count), nullptr);

    texts.SetText(TestSlot::Title, "Merge");
    texts.SetText(TestSlot::Button, "OK"); // no label: dropped
    EXPECT_EQ(title.GetText(), "Merge");
}

TEST_F(SlotTextsTest, ADestroyedLabelReadsNullAndAWriteToItIsDropped) {
    SceneObject& object = SceneObject::CreateUI("Title");
    auto& title = object.AddComponent<engine::ui::Text>();
    SlotTexts<TestSlot> texts;
    texts.Set({&title, nullptr});
    SceneObject::Destroy(object);
    Step();
    EXPECT_EQ(texts.Get(TestSlot::Title), nullptr);
    // Nothing is asserted after this; the test passes if the write returns without touching the
    // dead label.
    texts.SetText(TestSlot::Title, "Merge");
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
