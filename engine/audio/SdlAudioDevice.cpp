/*
 * Opens an SDL output whose own thread pulls samples through Callback, while the frame's Advance
 * just forgets ended voices. The callback counts rendered frames under a mutex and signals a
 * condition variable, so other threads can read or await the count.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: SDL audio is unavailable (") + SDL_GetError() +
                   "); using the null device");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer; returning the unique_ptr moves ownership, not the object, so it
    // stays valid.
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants, so Render always writes
    // float32 stereo at 48 kHz.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // Id 0 means failure. The destructor skips a zero id, so the subsystem is released here, after
    // the error text is read.
    if (device->device_ == 0) {
        Log::Error(std::string("audio: cannot open an SDL audio device (") + SDL_GetError() +
                   "); using the null device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; no callback comes before this call.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Advance(float unscaledDelta) {
    (void)unscaledDelta;
    ForgetEnded();
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // SDL gives the length in bytes: 8192 bytes of stereo floats are 8192 / 8 = 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float) * Channels);
    device->Render(reinterpret_cast<float*>(stream), frames);
    {
        std::lock_guard lock(device->renderedMutex_);
        device->rendered_ += static_cast<std::uint64_t>(frames);
    }
    device->renderedChanged_.notify_all();
}

std::uint64_t SdlAudioDevice::RenderedFrames() const {
    std::lock_guard lock(renderedMutex_);
    return rendered_;
}

bool SdlAudioDevice::WaitForRenderedFrames(std::uint64_t frames, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(renderedMutex_);
    return renderedChanged_.wait_for(lock, timeout, [&] { return rendered_ >= frames; });
}

} // namespace engine
