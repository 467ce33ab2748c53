/*
 * Covers command line parsing and the frame loop that such options drive. Parsing gives a result
 * holding either the options or an error text, so the success check comes before any field is
 * read. The loop test runs a fixed number of frames and counts quit notifications through a
 * component in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/RunOptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

TEST(RunOptions, ParsesEveryOption) {
    auto options = engine::RunOptions::Parse({"--headless", "--frames", "120", "--fixed-dt", "--seed", "42",
                                              "--data-dir", "/tmp/q", "--screenshot", "out.png", "--window",
                                              "300x400", "--locale", "fr"});
    ASSERT_TRUE(options.Ok()) << options.ErrorText();
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_TRUE(options->fixedDelta);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/q");
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_EQ(options->windowWidth, 300);
    EXPECT_EQ(options->windowHeight, 400);
    EXPECT_EQ(options->locale, "fr");
}

TEST(RunOptions, RefusesBadInputWithAReason) {
    // Covers missing values, a negative and a non-numeric number, malformed sizes and an unknown
    // option. "0x10" reads as width 0 and height 10, not as a hexadecimal number.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},        {"--frames", "-3"},   {"--frames", "ten"}, {"--seed", "x"},
        {"--window", "300"}, {"--window", "0x10"}, {"--data-dir"},      {"--bogus"},
    };
    for (const auto& arguments : cases) {
        auto options = engine::RunOptions::Parse(arguments);
        EXPECT_FALSE(options.Ok()) << arguments.front();
        EXPECT_FALSE(options.ErrorText().empty());
    }
}

class QuitRecorder : public engine::Component {
public:
    // Points at the test's own counter, so the count can be read without going back to the
    // component. It must be set before the quit notification, which dereferences it unchecked.
    int* quits = nullptr;

protected:
    void OnApplicationQuit() override { ++*quits; }
};

TEST(AppHost, FrameBudgetEndsWithTheQuitNotificationInTheLastFrame) {
    engine::Engine engine;
    int quits = 0;
    engine::SceneObject::Create("App").AddComponent<QuitRecorder>().quits = &quits;
    engine::LoopOptions loop;
    loop.frames = 5;
    loop.fixedDelta = true;
    // The quit notification belongs to the fifth frame, so neither the returned count nor the
    // frame counter reaches 6.
    EXPECT_EQ(engine::AppHost::Run(engine, loop), 5);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(engine::Time::FrameCount(), 5);
}

} // namespace
