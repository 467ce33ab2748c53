/*
 * Checks which addresses reach the platform opener and how the two kinds of failure are logged. A
 * recording opener takes the platform's place, so no browser starts. An address refused by the
 * check gives a warning; one the platform turns down gives an error.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "support/RecordingUrlOpener.h"

namespace {

TEST(UrlOpener, OpensOnlyHttpAndHttpsAddresses) {
    auto fake = std::make_shared<enginetest::RecordingUrlOpener>();
    engine::UrlOpener::SetOpener(fake);
    // The scheme is matched without regard to case, a host is required, and a space or line break
    // anywhere refuses the address.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/support", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"http:///path-without-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"/usr/bin/true", false},
        {"", false},
    };
    engine::LogCapture capture;
    std::vector<std::string> expected;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(engine::UrlOpener::Open(url), allowed) << url;
        if (allowed) {
            expected.push_back(url);
        }
    }
    // Refused addresses must not reach the opener at all, and accepted ones arrive unchanged,
    // including the upper-case scheme.
    EXPECT_EQ(fake->opened, expected);
    // Ten cases less the two allowed ones.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "refused"), 8u);
}

TEST(UrlOpener, APlatformRefusalIsReportedAsAFailure) {
    auto fake = std::make_shared<enginetest::RecordingUrlOpener>();
    fake->answer = false;
    engine::UrlOpener::SetOpener(fake);
    engine::LogCapture capture;
    EXPECT_FALSE(engine::UrlOpener::Open("https://example.org"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "could not open"), 1u);
}

} // namespace
