#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace {

// Restores SDL_AUDIODRIVER whatever the test does with it.
class AudioDriverVariable {
public:
    explicit AudioDriverVariable(const char* value) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            saved_ = old;
            hadValue_ = true;
        }
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    ~AudioDriverVariable() {
        if (hadValue_) {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::string saved_;
    bool hadValue_ = false;
};

TEST(AudioSystem, HeadlessUsesTheNullDevice) {
    engine::AudioSystem::Open(true);
    EXPECT_EQ(engine::AudioSystem::Device().Name(), "null");
}

TEST(AudioSystem, FailingSdlAudioLogsOneLineAndFallsBackToTheNullDevice) {
    AudioDriverVariable driver("no-such-driver");
    engine::LogCapture capture;
    engine::AudioSystem::Open(false);
    EXPECT_EQ(engine::AudioSystem::Device().Name(), "null");
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "null device"), 1u);
}

} // namespace
