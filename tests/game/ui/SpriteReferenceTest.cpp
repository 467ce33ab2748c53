/*
 * Checks sprite lookup by position and by name over one list, after OnEnable has run. A repeated
 * name resolves to its earliest entry while later ones stay reachable by index, and a failed
 * lookup gives null plus a warning.
 */
#include "game/ui/SpriteReference.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Orrin::Game {
namespace {

TEST(SpriteReference, LooksUpByIndexAndByNameFirstOfARepeatedNameWins) {
    auto first = engine::Sprite::Placeholder("coin");
    auto other = engine::Sprite::Placeholder("gem");
    auto repeated = engine::Sprite::Placeholder("coin");
    SpriteReference reference({first, other, repeated});
    reference.OnEnable();
    EXPECT_EQ(reference.GetSprite(1), other);
    EXPECT_EQ(reference.GetSprite(2), repeated);
    EXPECT_EQ(reference.GetSprite("coin"), first);
    EXPECT_EQ(reference.GetSprite("gem"), other);
}

TEST(SpriteReference, MissingIndexOrNameWarnsAndAnswersNull) {
    SpriteReference reference({engine::Sprite::Placeholder("coin")});
    reference.OnEnable();
    // Capturing starts after OnEnable, so only warnings from the four lookups are counted.
    engine::LogCapture capture;
    EXPECT_EQ(reference.GetSprite(-1), nullptr);
    EXPECT_EQ(reference.GetSprite(1), nullptr);
    EXPECT_EQ(reference.GetSprite(""), nullptr);
    EXPECT_EQ(reference.GetSprite("ruby"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "index -1"), 1u);
    // This text does not match the message for -1, because the minus sign stands between the space
    // and the digit.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "index 1"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "ruby:"), 1u);
}

} // namespace
} // namespace Orrin::Game
