// The shipped effect clips, rendered through the catalogue as the game loads them: each one must be
// audible, unclipped and unlike every other one in length, pitch or envelope.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/sound/SoundUtility.h"

namespace {

using Orrin::Game::SoundEffectId;
using Orrin::Game::SoundUtility;

constexpr int EffectCount = static_cast<int>(SoundEffectId::Count);
constexpr std::size_t EnvelopeSegments = 16;

// What an ear tells apart first: how long a sound is, how high it is (zero crossings per second,
// which for noise measures its brightness) and the shape of its loudness over its length.
struct Profile {
    std::string name;
    float length = 0.0f;
    float peak = 0.0f;
    float rms = 0.0f;
    float crossingsPerSecond = 0.0f;
    std::array<float, EnvelopeSegments> envelope{}; // RMS per segment over the loudest segment's
};

Profile Analyse(const engine::AudioClip& clip) {
    Profile profile;
    profile.name = clip.Name();
    profile.length = clip.Length();
    const std::vector<float>& samples = clip.Data();
    double sumSquares = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        profile.peak = std::max(profile.peak, std::fabs(samples[i]));
        sumSquares += static_cast<double>(samples[i]) * samples[i];
        if (i > 0 && (samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    if (samples.empty()) {
        return profile;
    }
    profile.rms = static_cast<float>(std::sqrt(sumSquares / static_cast<double>(samples.size())));
    profile.crossingsPerSecond = static_cast<float>(crossings) / profile.length;
    float loudest = 0.0f;
    for (std::size_t s = 0; s < EnvelopeSegments; ++s) {
        const std::size_t begin = samples.size() * s / EnvelopeSegments;
        const std::size_t end = samples.size() * (s + 1) / EnvelopeSegments;
        double segment = 0.0;
        for (std::size_t i = begin; i < end; ++i) {
            segment += static_cast<double>(samples[i]) * samples[i];
        }
        profile.envelope[s] =
            end > begin ? static_cast<float>(std::sqrt(segment / static_cast<double>(end - begin))) : 0.0f;
        loudest = std::max(loudest, profile.envelope[s]);
    }
    for (float& level : profile.envelope) {
        level /= loudest;
    }
    return profile;
}

float RelativeDifference(float a, float b) {
    return std::fabs(a - b) / std::max(a, b);
}

float EnvelopeDistance(const Profile& a, const Profile& b) {
    float largest = 0.0f;
    for (std::size_t s = 0; s < EnvelopeSegments; ++s) {
        largest = std::max(largest, std::fabs(a.envelope[s] - b.envelope[s]));
    }
    return largest;
}

class SoundEffectClipsTest : public testing::Test {
protected:
    SoundEffectClipsTest() {
        engine::AudioSystem::RegisterAssetLoaders();
        engine::Assets::LoadCatalog();
        engine::LogCapture capture;
        for (int id = 0; id < EffectCount; ++id) {
            const std::string name(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(id)));
            auto clip = engine::Assets::WaitForCompletion<engine::AudioClip>(name);
            if (clip) {
                profiles.push_back(Analyse(*clip.Value()));
            }
        }
        // A description with a bad field loads as a silent clip with one error line.
        loadErrors = capture.Count(engine::LogLevel::Error);
    }

    std::vector<Profile> profiles;
    std::size_t loadErrors = 0;
};

TEST_F(SoundEffectClipsTest, EveryEffectIsAudibleAndUnclipped) {
    ASSERT_EQ(profiles.size(), static_cast<std::size_t>(EffectCount));
    EXPECT_EQ(loadErrors, 0u);
    for (const Profile& p : profiles) {
        SCOPED_TRACE(p.name);
        EXPECT_GE(p.length, 0.04f);
        EXPECT_LE(p.length, 1.5f); // effects, not music
        EXPECT_GE(p.peak, 0.25f);  // heard over the game's music
        EXPECT_GE(p.rms, 0.03f);
        EXPECT_LT(p.peak, 0.98f); // the synthesizer clamps at 1: a sample there was cut off
    }
}

TEST_F(SoundEffectClipsTest, NoTwoEffectsSoundAlike) {
    ASSERT_EQ(profiles.size(), static_cast<std::size_t>(EffectCount));
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (std::size_t j = i + 1; j < profiles.size(); ++j) {
            const Profile& a = profiles[i];
            const Profile& b = profiles[j];
            const float length = RelativeDifference(a.length, b.length);
            const float pitch = RelativeDifference(a.crossingsPerSecond, b.crossingsPerSecond);
            const float envelope = EnvelopeDistance(a, b);
            EXPECT_TRUE(length >= 0.15f || pitch >= 0.15f || envelope >= 0.3f)
                << a.name << " and " << b.name << " differ too little: length " << length << ", pitch "
                << pitch << ", envelope " << envelope;
        }
    }
}

} // namespace
