/*
 * Checks how version text becomes three numbers, a single comparable key and a stored text. Text
 * that cannot be parsed leaves the numbers at zero and stores the default text instead of the
 * input.
 */
#include "game/ui/VersionNumber.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Orrin::Game {
namespace {

TEST(VersionNumber, ParsesThreeDotSeparatedNumbers) {
    struct Case {
        const char* text;
        int major, minor, patch, key;
        const char* storedText;
    };
    // The key is major * 10000 + minor * 100 + patch, so 10.0.15 gives 100015. A fourth part is
    // ignored in the numbers but kept in the text; fewer than three parts fail as a whole, so 1.2
    // does not keep its 1.
    const Case cases[] = {
        {"1.2.3", 1, 2, 3, 10203, "1.2.3"},           {"10.0.15", 10, 0, 15, 100015, "10.0.15"},
        {"1.2.3.4", 1, 2, 3, 10203, "1.2.3.4"},       {"1.2", 0, 0, 0, 0, VersionNumber::DefaultText},
        {"", 0, 0, 0, 0, VersionNumber::DefaultText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const VersionNumber version(c.text);
        EXPECT_EQ(version.Major(), c.major);
        EXPECT_EQ(version.Minor(), c.minor);
        EXPECT_EQ(version.Patch(), c.patch);
        EXPECT_EQ(version.Key(), c.key);
        EXPECT_EQ(version.Text(), c.storedText);
    }
}

TEST(VersionNumber, NonNumericPartFailsWithOneLine) {
    engine::LogCapture capture;
    const VersionNumber version("1.x.3");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "1.x.3"), 1u);
    EXPECT_EQ(version.Key(), 0);
    EXPECT_EQ(version.Text(), VersionNumber::DefaultText);
}

TEST(VersionNumber, ComparesAndPrints) {
    VersionNumber version("2.4.6");
    EXPECT_TRUE(version.Equals(2, 4, 6));
    EXPECT_FALSE(version.Equals(2, 4, 7));
    // Without a patch argument only major and minor are compared, so 2.4 matches 2.4.6.
    EXPECT_TRUE(version.Equals(2, 4));
    EXPECT_FALSE(version.Equals(2, 5));
    version.SetPatch(9);
    EXPECT_EQ(version.ToString(), "2.4.9");
}

} // namespace
} // namespace Orrin::Game
