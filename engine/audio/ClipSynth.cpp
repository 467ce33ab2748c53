/*
 * Renders a mono clip from a JSON description. Synthesize reads layers, timed in seconds, and
 * notes, timed in beats with defaults from a shared instrument, into one list of tones; Render
 * then adds each tone into a common sample buffer, which is scaled and clamped at the end. The
 * readers check ranges as they go, so Render can divide and index without tests of its own. A bad
 * field ends in a log line and a silent clip, whereas text that is not JSON makes the loader
 * throw.
 */
#include "engine/audio/ClipSynth.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Thrown by the readers below and caught once in FromJson, so a bad description gives exactly one
// log line, for the first field that is wrong.
struct FieldError {
    // Dotted path from the root, such as "layers[2].envelope.attack".
    std::string field;
    std::string problem;
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release are seconds; sustain is a level from 0 to 1. The defaults hold level 1
// for the whole tone.
struct Envelope {
    float attack = 0.0f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.0f;
};

// What both readers produce and Render consumes. Times are in seconds and frequencies in Hz, so
// beats and MIDI pitches are already converted here.
struct Tone {
    Waveform waveform = Waveform::Sine;
    std::optional<float> frequency; // none: white noise
    // Read only when `sweep` is set.
    float frequencyEnd = 0.0f;
    bool sweep = false;
    bool exponential = false;
    float start = 0.0f;
    float duration = 0.0f;
    float volume = 1.0f;
    // Share of each period that a square wave spends at +1; the other waveforms ignore it.
    float duty = 0.5f;
    Envelope envelope;
};

// Defaults for the notes. Each note can override a field by itself, and its volume replaces this
// one rather than multiplying it.
struct Instrument {
    Waveform waveform = Waveform::Sine;
    float volume = 1.0f;
    float duty = 0.5f;
    Envelope envelope;
};

using Json = nlohmann::json;

// Top-level fields have an empty prefix and are named by the bare key.
std::string Join(const std::string& prefix, const char* key) {
    return prefix.empty() ? key : prefix + "." + key;
}

// The pointer refers into `object` and lasts only as long as it does. A key present with a JSON
// null is found, so it fails the type checks instead of taking the default.
const Json* Find(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Passing no fallback makes the field required. Both bounds are inclusive, and the fallback itself
// is not checked against them.
float Number(const Json& object, const char* key, const std::string& prefix, std::optional<float> fallback,
             float min, float max) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        if (!fallback) {
            throw FieldError{Join(prefix, key), "is missing"};
        }
        return *fallback;
    }
    if (!value->is_number()) {
        throw FieldError{Join(prefix, key), "must be a number"};
    }
    // The qualified name is needed because plain Json in this namespace is the nlohmann alias.
    const std::optional<float> number = ::engine::Json::FloatIn(*value);
    // Written as "not inside" so that NaN, which fails both comparisons, is refused.
    if (!number || !(*number >= min && *number <= max)) {
        throw FieldError{Join(prefix, key), fmt::format("must lie in {:g} .. {:g}", min, max)};
    }
    return *number;
}

const Json& Object(const Json& value, const std::string& field) {
    if (!value.is_object()) {
        throw FieldError{field, "must be an object"};
    }
    return value;
}

Waveform ReadWaveform(const Json& value, const std::string& field) {
    static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                             {"square", Waveform::Square},
                                                             {"triangle", Waveform::Triangle},
                                                             {"saw", Waveform::Saw},
                                                             {"noise", Waveform::Noise}};
    if (value.is_string()) {
        for (const auto& [name, waveform] : names) {
            if (value.get<std::string>() == name) {
                return waveform;
            }
        }
    }
    throw FieldError{field, "must be one of sine, square, triangle, saw, noise"};
}

// The fallback applies field by field: a note with only "attack" in its envelope keeps the
// instrument's decay, sustain and release.
Envelope ReadEnvelope(const Json& object, const std::string& prefix, const Envelope& fallback) {
    const Json* value = Find(object, "envelope");
    if (value == nullptr) {
        return fallback;
    }
    const std::string field = Join(prefix, "envelope");
    const Json& envelope = Object(*value, field);
    Envelope result;
    result.attack = Number(envelope, "attack", field, fallback.attack, 0.0f, ClipSynth::MaxDuration);
    result.decay = Number(envelope, "decay", field, fallback.decay, 0.0f, ClipSynth::MaxDuration);
    result.sustain = Number(envelope, "sustain", field, fallback.sustain, 0.0f, 1.0f);
    result.release = Number(envelope, "release", field, fallback.release, 0.0f, ClipSynth::MaxDuration);
    return result;
}

Instrument ReadInstrument(const Json& description) {
    Instrument instrument;
    const Json* value = Find(description, "instrument");
    if (value == nullptr) {
        return instrument;
    }
    const Json& object = Object(*value, "instrument");
    if (const Json* waveform = Find(object, "waveform")) {
        instrument.waveform = ReadWaveform(*waveform, "instrument.waveform");
    }
    instrument.volume = Number(object, "volume", "instrument", 1.0f, 0.0f, 4.0f);
    instrument.duty = Number(object, "duty", "instrument", 0.5f, 0.01f, 0.99f);
    instrument.envelope = ReadEnvelope(object, "instrument", Envelope{});
    return instrument;
}

Tone ReadLayer(const Json& value, const std::string& field, int sampleRate) {
    const Json& layer = Object(value, field);
    // Half the sample rate is the highest frequency the samples can represent: 24000 Hz at 48000.
    // A higher one would fold back as a different, lower tone.
    const float nyquist = static_cast<float>(sampleRate) * 0.5f;
    Tone tone;
    const Json* waveform = Find(layer, "waveform");
    if (waveform == nullptr) {
        throw FieldError{Join(field, "waveform"), "is missing"};
    }
    tone.waveform = ReadWaveform(*waveform, Join(field, "waveform"));
    // Only noise may leave out its frequency; if it gives one, the same range applies.
    if (tone.waveform != Waveform::Noise || Find(layer, "frequency") != nullptr) {
        tone.frequency = Number(layer, "frequency", field, std::nullopt, 0.001f, nyquist);
    }
    if (const Json* sweep = Find(layer, "sweep")) {
        const std::string sweepField = Join(field, "sweep");
        const Json& object = Object(*sweep, sweepField);
        // Only noise gets here without a frequency, as the other waveforms have already thrown.
        if (!tone.frequency) {
            throw FieldError{Join(field, "frequency"), "is missing (a sweep needs a start frequency)"};
        }
        tone.sweep = true;
        // The lower bound above 0 matters for exponential sweeps, which raise the ratio of the two
        // frequencies to a power.
        tone.frequencyEnd = Number(object, "end", sweepField, std::nullopt, 0.001f, nyquist);
        // Without a curve the sweep is linear.
        if (const Json* curve = Find(object, "curve")) {
            if (*curve == "exponential") {
                tone.exponential = true;
            } else if (*curve != "linear") {
                throw FieldError{Join(sweepField, "curve"), "must be linear or exponential"};
            }
        }
    }
    tone.start = Number(layer, "start", field, 0.0f, 0.0f, ClipSynth::MaxDuration);
    tone.duration = Number(layer, "duration", field, std::nullopt, 0.0f, ClipSynth::MaxDuration);
    tone.volume = Number(layer, "volume", field, 1.0f, 0.0f, 4.0f);
    tone.duty = Number(layer, "duty", field, 0.5f, 0.01f, 0.99f);
    tone.envelope = ReadEnvelope(layer, field, Envelope{});
    return tone;
}

Tone ReadNote(const Json& value, const std::string& field, const Instrument& instrument, float beat,
              int sampleRate) {
    const Json& note = Object(value, field);
    const float nyquist = static_cast<float>(sampleRate) * 0.5f;
    Tone tone;
    tone.waveform = instrument.waveform;
    if (const Json* waveform = Find(note, "waveform")) {
        tone.waveform = ReadWaveform(*waveform, Join(field, "waveform"));
    }
    const bool hasPitch = Find(note, "pitch") != nullptr;
    const bool hasFrequency = Find(note, "frequency") != nullptr;
    // Equal flags mean both or neither, so one test refuses both cases.
    if (hasPitch == hasFrequency) {
        throw FieldError{Join(field, "pitch"), "needs exactly one of pitch (MIDI) or frequency (Hz)"};
    }
    if (hasPitch) {
        const float midi = Number(note, "pitch", field, std::nullopt, 0.0f, 135.0f);
        // Equal temperament: 69 is 440 Hz and each 12 steps double it, so 81 gives 880 Hz and 60
        // about 261.6 Hz.
        tone.frequency = 440.0f * Mathf::Pow(2.0f, (midi - 69.0f) / 12.0f);
    } else {
        tone.frequency = Number(note, "frequency", field, std::nullopt, 0.001f, nyquist);
    }
    // The limit is in beats, so that after the conversion neither value exceeds MaxDuration. At
    // tempo 120 a beat is 0.5 s, and a note with start 3 begins at 1.5 s.
    const float limit = ClipSynth::MaxDuration / beat;
    tone.start = Number(note, "start", field, std::nullopt, 0.0f, limit) * beat;
    tone.duration = Number(note, "duration", field, std::nullopt, 0.0f, limit) * beat;
    tone.volume = Number(note, "volume", field, instrument.volume, 0.0f, 4.0f);
    tone.duty = Number(note, "duty", field, instrument.duty, 0.01f, 0.99f);
    tone.envelope = ReadEnvelope(note, field, instrument.envelope);
    return tone;
}

// Level at `t` seconds into the tone. With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and
// duration 1, it is 0.5 at 0.05, 0.75 at 0.15, 0.5 from 0.2 to 0.8, and 0.25 at 0.9.
float EnvelopeLevel(const Envelope& envelope, float duration, float t) {
    auto held = [&](float at) {
        // With an attack of 0 this is false from the start, so the division is never reached; the
        // decay test works the same way.
        if (at < envelope.attack) {
            return at / envelope.attack;
        }
        const float afterAttack = at - envelope.attack;
        if (afterAttack < envelope.decay) {
            return 1.0f - (1.0f - envelope.sustain) * (afterAttack / envelope.decay);
        }
        return envelope.sustain;
    };
    // The release ends at the tone's end and starts from whatever level the tone had reached.
    const float releaseStart = Mathf::Max(duration - envelope.release, 0.0f);
    // The release test also guards the division below, whose divisor is 0 when there is no
    // release.
    if (t < releaseStart || envelope.release <= 0.0f) {
        return held(t);
    }
    return held(releaseStart) * Mathf::Max(duration - t, 0.0f) / (duration - releaseStart);
}

// Expects a phase from 0 up to but not including 1, which Render maintains, and gives a value in
// -1..1.
float Wave(Waveform waveform, float phase, float duty, float held) {
    switch (waveform) {
    case Waveform::Sine:
        return Mathf::Sin(2.0f * Mathf::PI * phase);
    case Waveform::Square:
        return phase < duty ? 1.0f : -1.0f;
    case Waveform::Triangle:
        // Rises from -1 to 1 over the first half and falls back over the second: phases 0.25 and
        // 0.75 both give 0.
        return phase < 0.5f ? -1.0f + 4.0f * phase : 3.0f - 4.0f * phase;
    case Waveform::Saw:
        return 2.0f * phase - 1.0f;
    case Waveform::Noise:
        // Noise has no shape of its own: Render picks a random value and holds it for one period.
        return held;
    }
    return 0.0f;
}

// Adds to `out` instead of overwriting it, so overlapping tones mix.
void Render(const Tone& tone, std::uint64_t seed, int sampleRate, std::vector<float>& out) {
    const float rate = static_cast<float>(sampleRate);
    const std::int64_t first = Mathf::RoundToInt(tone.start * rate);
    const std::int64_t count = Mathf::RoundToInt(tone.duration * rate);
    const std::int64_t size = static_cast<std::int64_t>(out.size());
    Random random(seed);
    float held = random.Range(-1.0f, 1.0f);
    float phase = 0.0f;
    // The second test cuts off a tone that runs past the buffer, which happens when the
    // description sets a duration shorter than its tones.
    for (std::int64_t i = 0; i < count && first + i < size; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Without a frequency the phase advances a full period per sample, so noise gets a new
        // value each time. At 1000 Hz and a rate of 48000 a value lasts about 48 samples, which
        // sounds coarser.
        float frequency = tone.frequency.value_or(rate);
        if (tone.sweep) {
            const float progress = t / tone.duration;
            // Halfway from 200 to 800 Hz the exponential curve is at 200 x 4^0.5 = 400 Hz and the
            // linear one at 500 Hz.
            frequency = tone.exponential ? frequency * Mathf::Pow(tone.frequencyEnd / frequency, progress)
                                         : frequency + (tone.frequencyEnd - frequency) * progress;
        }
        const float level = EnvelopeLevel(tone.envelope, tone.duration, t);
        out[static_cast<std::size_t>(first + i)] +=
            Wave(tone.waveform, phase, tone.duty, held) * level * tone.volume;
        // The phase is summed step by step rather than computed from `t`, so the wave stays
        // continuous while a sweep changes the frequency.
        phase += frequency / rate;
        if (phase >= 1.0f) {
            // Keeps the fraction instead of resetting to 0, which would shift the pitch by
            // rounding each period to whole samples.
            phase -= Mathf::Floor(phase);
            if (tone.waveform == Waveform::Noise) {
                held = random.Range(-1.0f, 1.0f);
            }
        }
    }
}

std::shared_ptr<AudioClip> Synthesize(const Json& root, const std::string& name) {
    const Json& description = Object(root, "(description)");
    const int sampleRate = Mathf::RoundToInt(Number(
        description, "sampleRate", "", static_cast<float>(AudioClip::DefaultSampleRate), 8000.0f, 192000.0f));
    const float volume = Number(description, "volume", "", 1.0f, 0.0f, 4.0f);
    // A fixed default, so a description without a seed does not start from a different one on each
    // run.
    std::uint64_t seed = 1;
    if (const Json* value = Find(description, "seed")) {
        // Any unsigned 64-bit value is a seed; reading it as signed first would refuse the upper half.
        if (value->is_number_unsigned()) {
            seed = value->get<std::uint64_t>();
        } else if (value->is_number_integer() && value->get<std::int64_t>() >= 0) {
            // nlohmann parses non-negative integers as unsigned, so this branch serves JSON built
            // in code from signed integers.
            seed = static_cast<std::uint64_t>(value->get<std::int64_t>());
        } else {
            throw FieldError{"seed", "must be a non-negative integer"};
        }
    }

    std::vector<Tone> tones;
    const Json* layers = Find(description, "layers");
    const Json* notes = Find(description, "notes");
    // An empty array counts as present. It adds no tones, and the clip is then silence of the
    // given duration, or has no samples without one.
    if (layers == nullptr && notes == nullptr) {
        throw FieldError{"layers", "is missing (a description needs layers or notes)"};
    }
    if (layers != nullptr) {
        if (!layers->is_array()) {
            throw FieldError{"layers", "must be an array"};
        }
        for (std::size_t i = 0; i < layers->size(); ++i) {
            tones.push_back(ReadLayer((*layers)[i], "layers[" + std::to_string(i) + "]", sampleRate));
        }
    }
    if (notes != nullptr) {
        if (!notes->is_array()) {
            throw FieldError{"notes", "must be an array"};
        }
        // Instrument and tempo are read only when there are notes, so errors in them go unreported
        // in a description with layers alone.
        const Instrument instrument = ReadInstrument(description);
        const float tempo = Number(description, "tempo", "", 60.0f, 1.0f, 1000.0f);
        // Seconds per beat. The default tempo of 60 makes a beat one second, so notes without a
        // tempo are in effect timed in seconds.
        const float beat = 60.0f / tempo;
        for (std::size_t i = 0; i < notes->size(); ++i) {
            tones.push_back(
                ReadNote((*notes)[i], "notes[" + std::to_string(i) + "]", instrument, beat, sampleRate));
        }
    }

    float end = 0.0f;
    for (const Tone& tone : tones) {
        // Tones may overlap, so the length is the latest end, not the sum of the durations.
        end = Mathf::Max(end, tone.start + tone.duration);
    }
    // An explicit duration may cut the tones short or leave silence after them.
    const float duration = Number(description, "duration", "", end, 0.0f, ClipSynth::MaxDuration);
    // Start and duration are each checked alone, so their sum can reach twice the limit, and
    // Number does not check its fallback. The test also holds when an explicit duration would cut
    // the tone.
    if (!(end <= ClipSynth::MaxDuration)) {
        throw FieldError{"duration", fmt::format("the last tone ends after {:g} s", ClipSynth::MaxDuration)};
    }

    std::vector<float> samples(
        static_cast<std::size_t>(Mathf::RoundToInt(duration * static_cast<float>(sampleRate))), 0.0f);
    // Each tone draws its noise from its own generator, so adding a layer never changes another's.
    std::uint64_t index = 0;
    for (const Tone& tone : tones) {
        Render(tone, seed + index, sampleRate, samples);
        ++index;
    }
    for (float& sample : samples) {
        // The volume is applied before the clamp, so it can rescue a loud mix: tones adding up to
        // 1.5 become 0.75 at volume 0.5, but are clipped to 1 at volume 1.
        sample = Mathf::Clamp(sample * volume, -1.0f, 1.0f);
    }
    return std::make_shared<AudioClip>(name, 1, sampleRate, std::move(samples));
}

} // namespace

std::shared_ptr<AudioClip> ClipSynth::FromJson(const nlohmann::json& description, std::string name) {
    try {
        return Synthesize(description, name);
    } catch (const FieldError& error) {
        Log::Error("audio clip '" + name + "': field '" + error.field + "' " + error.problem);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("audio clip '" + name + "': " + error.what());
    }
    // Reached only after one of the handlers has logged; `name` is still intact because Synthesize
    // takes it by reference.
    return AudioClip::Silent(std::move(name));
}

void ClipSynth::RegisterLoader() {
    Assets::RegisterLoader("audio-clip", [](const AssetSource& source) -> std::shared_ptr<Asset> {
        nlohmann::json description;
        try {
            description = nlohmann::json::parse(source.ReadText());
        } catch (const nlohmann::json::exception& error) {
            // Only unparsable text is thrown from here; a wrong field is handled inside FromJson
            // and still yields a clip.
            throw std::runtime_error(std::string("malformed JSON: ") + error.what());
        }
        return FromJson(description, source.address);
    });
}

} // namespace engine
