/*
 * Builds clips from JSON descriptions and measures the resulting samples: pitch by counting rising
 * zero crossings, loudness by the peak within a range. Positions are sample indexes at 48 kHz, so
 * 4800 is a tenth of a second. The last test covers bad input, which gives an empty clip and one
 * error line instead of a null pointer.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::ClipSynth;
using nlohmann::json;

// Rising zero crossings over the clip: a tone's frequency times its length.
int RisingCrossings(const engine::AudioClip& clip, std::int64_t from = 0, std::int64_t to = -1) {
    // A negative `to` stands for the end of the clip.
    if (to < 0) {
        to = clip.SampleCount();
    }
    int crossings = 0;
    // Starts one past `from` because each turn looks back one sample, which keeps every pair
    // inside the range.
    for (std::int64_t i = from + 1; i < to; ++i) {
        // Strictly below zero, then zero or above: -0.1, 0, 0.1 counts once, and silence counts
        // nothing.
        if (clip.Sample(i - 1, 0) < 0.0f && clip.Sample(i, 0) >= 0.0f) {
            ++crossings;
        }
    }
    return crossings;
}

// Loudest absolute value on channel 0 from `from` up to but not including `to`; an empty range
// gives 0.
float Peak(const engine::AudioClip& clip, std::int64_t from, std::int64_t to) {
    float peak = 0.0f;
    for (std::int64_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(clip.Sample(i, 0)));
    }
    return peak;
}

TEST(ClipSynth, LayerHasItsPitchLengthAndEnvelope) {
    auto clip = ClipSynth::FromJson(json::parse(R"({"layers": [{"waveform": "sine", "frequency": 1000,
        "duration": 0.5, "volume": 0.5, "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5,
        "release": 0.1}}]})"),
                                    "beep");
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_EQ(clip->SampleCount(), 24000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_NEAR(RisingCrossings(*clip), 500, 1);
    // 480 samples are 0.01 s, a tenth of the attack, so the level reaches 0.1 × 0.5 = 0.05.
    EXPECT_NEAR(Peak(*clip, 0, 480), 0.05f, 0.005f);       // early in the attack
    EXPECT_NEAR(Peak(*clip, 4560, 5040), 0.5f, 0.01f);     // the top of the attack
    // The sustain level scales the layer's volume: 0.5 × 0.5 = 0.25.
    EXPECT_NEAR(Peak(*clip, 12000, 14400), 0.25f, 0.005f); // sustain
    // The last 240 samples are 0.005 s of a 0.1 s release, so at most a twentieth of 0.25 is left,
    // which is 0.0125.
    EXPECT_LT(Peak(*clip, 23760, 24000), 0.0125f);         // the end of the release
}

TEST(ClipSynth, ExponentialSweepEndsAtItsEndFrequency) {
    auto clip = ClipSynth::FromJson(json::parse(R"({"layers": [{"waveform": "square", "frequency": 2000,
        "duration": 1, "sweep": {"end": 500, "curve": "exponential"}}]})"),
                                    "sweep");
    // Exponential: the first quarter second sweeps 2000 -> ~1414 Hz, the last 707 -> 500 Hz.
    EXPECT_NEAR(RisingCrossings(*clip, 0, 12000), 424, 3);
    // The count tells the curves apart: a linear sweep would average 687.5 Hz here and give about
    // 172 crossings.
    EXPECT_NEAR(RisingCrossings(*clip, 36000, 48000), 150, 3);
}

TEST(ClipSynth, NotesFollowTempoAndMidiPitch) {
    // The notes are listed out of time order, so the length has to come from the latest end and
    // not from the last entry.
    auto clip = ClipSynth::FromJson(json::parse(R"({"tempo": 120, "instrument": {"waveform": "triangle"},
        "notes": [{"start": 2, "duration": 1, "pitch": 69}, {"start": 0, "duration": 1, "frequency": 100,
        "volume": 0}]})"),
                                    "loop");
    // Beats of 0.5 s: the last note ends at 1.5 s; before 1 s only a silent note plays.
    EXPECT_EQ(clip->SampleCount(), 72000);
    // Exact zero is expected: the first note has volume 0, and from 0.5 s to 1 s no note plays.
    EXPECT_EQ(Peak(*clip, 0, 48000), 0.0f);
    EXPECT_NEAR(RisingCrossings(*clip, 48000, 72000), 220, 1); // A4 for half a second
}

TEST(ClipSynth, SameDescriptionGivesTheSameSamplesAndTheSeedChangesNoise) {
    const json description = json::parse(R"({"seed": 7, "duration": 0.3, "layers": [
        {"waveform": "noise", "duration": 0.2, "volume": 0.5},
        {"waveform": "noise", "frequency": 3000, "start": 0.1, "duration": 0.2},
        {"waveform": "saw", "frequency": 220, "duration": 0.3, "sweep": {"end": 110}}]})");
    auto first = ClipSynth::FromJson(description, "hit");
    auto second = ClipSynth::FromJson(description, "hit");
    ASSERT_EQ(first->SampleCount(), 14400);
    EXPECT_EQ(first->Data(), second->Data());
    // Makes sure the equality above did not just compare two silent clips.
    EXPECT_GT(Peak(*first, 0, first->SampleCount()), 0.1f);

    // A copy with only the seed changed, so any difference in the samples comes from the seed.
    json reseeded = description;
    reseeded["seed"] = 8;
    EXPECT_NE(ClipSynth::FromJson(reseeded, "hit")->Data(), first->Data());
}

TEST(ClipSynth, BadDescriptionLogsOneLineNamingTheFieldAndYieldsSilence) {
    // Each pair holds a description and the field path the log must contain. The quotes are part
    // of the match: 'layers' with its closing quote does not match 'layers[0].waveform'.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"([1, 2])", "'(description)'"},
        {R"({"volume": 1})", "'layers'"},
        {R"({"layers": 3})", "'layers'"},
        {R"({"layers": [{"frequency": 440, "duration": 1}]})", "'layers[0].waveform'"},
        {R"({"layers": [{"waveform": "banjo", "frequency": 440, "duration": 1}]})", "'layers[0].waveform'"},
        {R"({"layers": [{"waveform": "sine", "frequency": "high", "duration": 1}]})",
         "'layers[0].frequency'"},
        {R"({"layers": [{"waveform": "sine", "frequency": 440}]})", "'layers[0].duration'"},
        {R"({"layers": [{"waveform": "sine", "frequency": 440, "duration": 1}, {"waveform": "sine",
            "frequency": 440, "duration": 1, "envelope": {"sustain": 2}}]})",
         "'layers[1].envelope.sustain'"},
        {R"({"layers": [{"waveform": "sine", "frequency": 440, "duration": 1, "sweep": {"end": 220,
            "curve": "wobbly"}}]})",
         "'layers[0].sweep.curve'"},
        {R"({"layers": [{"waveform": "sine", "frequency": 440, "duration": 100}]})", "'layers[0].duration'"},
        {R"({"notes": [{"start": 0, "duration": 1}]})", "'notes[0].pitch'"},
        {R"({"seed": -1, "notes": []})", "'seed'"},
    };
    for (const auto& [text, field] : cases) {
        // Created anew for each case, so the count of one covers that case's lines only.
        engine::LogCapture capture;
        auto clip = ClipSynth::FromJson(json::parse(text), "se/broken");
        ASSERT_NE(clip, nullptr) << text;
        EXPECT_EQ(clip->Name(), "se/broken");
        EXPECT_EQ(clip->SampleCount(), 0) << text;
        // Has to be an ASSERT, because the last check reads the first entry.
        ASSERT_EQ(capture.Entries().size(), 1u) << text;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "se/broken"), 1u) << text;
        EXPECT_TRUE(capture.Contains(field)) << capture.Entries()[0].text;
    }
}

} // namespace
