#pragma once
// The device of headless runs and tests: nothing is heard, and voice positions move by the frame's
// unscaled delta in Advance, so "is playing" turns false on a predictable frame. Owned by AudioSystem.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    void Advance(float unscaledDelta) override;
};

} // namespace engine
