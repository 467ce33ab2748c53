#pragma once
// The process-wide audio state: the current device and the live audio sources. Until Open picks
// one, the device is the null device. Each frame, at the engine's unscaled systems, every source
// pushes its settings (with its group's current gain) and then the device advances by
// Time::UnscaledDeltaTime(). The frame system joins whichever Engine is current when a source is
// made. Main thread only. Reset through engine::TestReset: the null device, no frame system.
#include <memory>

namespace engine {

class AudioDevice;
class AudioSource;

class AudioSystem {
public:
    // Headless: the null device. Otherwise SDL audio; when SDL cannot give a device, one log line
    // and the null device. Voices playing on the previous device are dropped: open before playing.
    static void Open(bool headless);
    // Closes the device in use and returns to the null device.
    static void Close();
    static AudioDevice& Device();
    // Registers the catalogue loaders "audio-clip" (a synthesis description) and "audio-mixer".
    static void RegisterAssetLoaders();

private:
    friend class AudioSource;
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    static void JoinFrame();
    static void RunFrame();
};

} // namespace engine
