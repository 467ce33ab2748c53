/*
 * Checks which device AudioSystem opens: the null device when headless, and the same one when SDL
 * audio fails.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"

namespace {

TEST(AudioSystem, HeadlessUsesTheNullDevice) {
    engine::AudioSystem::Open(true);
    EXPECT_EQ(engine::AudioSystem::Device().Name(), "null");
}

TEST(AudioSystem, FailingSdlAudioLogsOneLineAndFallsBackToTheNullDevice) {
    // SDL picks its driver by this variable, so it must be set before Open.
    enginetest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogCapture capture;
    engine::AudioSystem::Open(false);
    EXPECT_EQ(engine::AudioSystem::Device().Name(), "null");
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "null device"), 1u);
}

} // namespace
