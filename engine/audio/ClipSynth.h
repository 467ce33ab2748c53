#pragma once
// Makes mono audio clips from small JSON descriptions (the game's sound effects and music loops;
// catalogue type "audio-clip"). Stateless; each call answers a new shared clip. The same
// description always gives the same samples; a bad one gives a logged, silent clip.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AudioClip;

class ClipSynth {
public:
    static constexpr float MaxDuration = 60.0f;

    // The description:
    //   {"sampleRate": 48000, "duration": 0.4, "volume": 0.8, "seed": 7, "tempo": 120,
    //    "layers": [{"waveform": "square", "frequency": 880, "start": 0, "duration": 0.2,
    //                "sweep": {"end": 440, "curve": "exponential"}, "duty": 0.5, "volume": 0.5,
    //                "envelope": {"attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.1}}],
    //    "instrument": {"waveform": "triangle", "volume": 0.4, "envelope": {...}},
    //    "notes": [{"start": 0, "duration": 1, "pitch": 60}, {"start": 1, "duration": 1, "frequency": 440}]}
    // Waveforms: sine, square, triangle, saw, noise (a new value `frequency` times a second, every
    // sample without one). A layer's "duration" includes its release; a note's pitch is a MIDI
    // number ("pitch") or Hz ("frequency"), its other fields default to "instrument"; with "tempo"
    // the notes' start and duration are in beats. "duration" defaults to the end of the last tone.
    // Noise comes from engine::Random seeded by "seed" (default 1). A missing or wrong field logs
    // one line naming the asset and the field and answers an empty (silent) clip named `name`.
    static std::shared_ptr<AudioClip> FromJson(const nlohmann::json& description, std::string name);
    // Registers the "audio-clip" loader with the catalogue. Unparsable JSON faults the load; a
    // description with a bad field loads as the silent clip (logged).
    static void RegisterLoader();
};

} // namespace engine
