#pragma once
// One group of an AudioMixer: a node of the mixer's tree with a path ("Master/Game/SE") and an
// optional exposed volume parameter. Sources send to a group; its Gain() is what the devices apply.
// Made only by AudioMixer and shared: a group keeps its ancestors and the mixer's parameter table
// alive, so a source that holds its output group is safe after the mixer asset is released.
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    // Exposed parameter name -> value in dB, shared by a mixer and its groups.
    using ParameterTable = std::map<std::string, float, std::less<>>;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Null for the mixer's master group.
    const AudioMixerGroup* Parent() const { return parent_.get(); }
    // Empty when the group has no exposed volume parameter (its own factor is then 1).
    const std::string& VolumeParameter() const { return volumeParameter_; }
    // The product over this group and its ancestors of 10^(dB / 20); -80 dB or lower counts as 0.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                    std::string volumeParameter, std::shared_ptr<const ParameterTable> parameters);
    float OwnGain() const;

    std::string name_;
    std::string path_;
    std::shared_ptr<const AudioMixerGroup> parent_;
    std::string volumeParameter_;
    std::shared_ptr<const ParameterTable> parameters_;
};

} // namespace engine
