#pragma once
// The mixer asset: a tree of groups under one master group, and exposed volume parameters in dB
// that the groups read. Loaded from JSON (catalogue type "audio-mixer"; FromJson for code):
//   {"master": {"name": "Master", "volumeParameter": "MasterVolume", "volume": 0,
//               "children": [{"name": "Game", ...}]}}
// "volumeParameter" is optional; "volume" is its starting value in dB (default 0).
// Shared (std::shared_ptr); parameters are set and read on the main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public Asset {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    // A bad description logs one line naming the asset and the field and answers null.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& description, std::string name);
    // Registers the "audio-mixer" loader with the catalogue (a bad file faults the load).
    static void RegisterLoader();

    const std::string& Name() const { return name_; }

    // Exposed parameters. GetFloat answers false (value untouched) for an unknown name. SetFloat
    // clamps to MinDecibels..MaxDecibels; an unknown name or NaN logs one line and answers false.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool SetFloat(std::string_view parameter, float decibels);

    // Every group whose path holds `subPath` as whole segments, in tree pre-order; empty when none.
    // "SE" and "Game/SE" match "Master/Game/SE" (not "Master/Game/SEx"); "Game" matches the Game
    // group and everything under it; "Game/" only what is under it; "" and "Master" every group.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    // The group whose full path is exactly `path`, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    const std::shared_ptr<AudioMixerGroup>& MasterGroup() const { return groups_.front(); }
    // Every group in tree pre-order, the master first.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

private:
    AudioMixer() = default;
    // Answers null and the reason ("field 'master.children[1].name' is missing") on a bad description.
    static std::shared_ptr<AudioMixer> Build(const nlohmann::json& description, std::string name,
                                             std::string& error);

    std::string name_;
    std::shared_ptr<AudioMixerGroup::ParameterTable> parameters_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

} // namespace engine
