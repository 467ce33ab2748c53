/*
 * Builds a group's path once, at construction, and works out its gain afresh on each call, so
 * changes to the shared table need no cache reset.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/math/Mathf.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                                 std::string volumeParameter,
                                 std::shared_ptr<const ParameterTable> parameters)
    : name_(std::move(name)), parent_(std::move(parent)), volumeParameter_(std::move(volumeParameter)),
      parameters_(std::move(parameters)) {
    // Set in the body because path_ is declared before parent_, which an initialiser would read
    // too early.
    path_ = parent_ ? parent_->Path() + "/" + name_ : name_;
}

float AudioMixerGroup::OwnGain() const {
    if (volumeParameter_.empty()) {
        return 1.0f;
    }
    auto it = parameters_->find(volumeParameter_);
    if (it == parameters_->end()) {
        return 1.0f;
    }
    const float decibels = it->second;
    // The mixer's floor: at -80 dB a group is silent, not merely 1/10000 loud.
    if (decibels <= -80.0f) {
        return 0.0f;
    }
    // Amplitude scale: -20 dB gives 0.1.
    return Mathf::Pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = OwnGain();
    // Two groups at -20 dB, one inside the other, give 0.1 x 0.1 = 0.01.
    for (const AudioMixerGroup* group = parent_.get(); group != nullptr; group = group->parent_.get()) {
        gain = gain * group->OwnGain();
    }
    return gain;
}

} // namespace engine
