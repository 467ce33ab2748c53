#pragma once
// The real output: an SDL2 audio device, float32 stereo at 48 kHz. SDL's thread calls back for
// each buffer; the callback renders every playing voice with its gain under the base class's mutex
// and moves the voices' positions, so IsVoicePlaying follows what was heard, not the frame clock.
// Open() answers null after one log line when SDL cannot give a device. Owned by AudioSystem;
// destruction closes the device (joining SDL's thread) before the voices go.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include <SDL2/SDL_audio.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    std::string_view Name() const override { return "sdl"; }
    void Advance(float unscaledDelta) override;

    // Frames the callback has rendered since Open; for diagnostics and the device tests, which
    // wait on it instead of the wall clock.
    std::uint64_t RenderedFrames() const;
    // Blocks until at least `frames` are rendered or `timeout` passes; answers whether they were.
    bool WaitForRenderedFrames(std::uint64_t frames, std::chrono::milliseconds timeout) const;

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    mutable std::mutex renderedMutex_;
    mutable std::condition_variable renderedChanged_;
    std::uint64_t rendered_ = 0;
};

} // namespace engine
