/*
 * Moves voices by the caller's delta, then forgets ended ones.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Advance(float unscaledDelta) {
    AdvanceVoices(unscaledDelta);
    ForgetEnded();
}

} // namespace engine
