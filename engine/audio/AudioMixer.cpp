/*
 * Builds a mixer from JSON as a flat pre-order list of groups, and answers lookups by parameter
 * name and by path. Build does the work for both ways in: FromJson logs its error and returns
 * null, while the catalogue loader throws it. The mixer and its groups share one parameter table,
 * so a value written by SetFloat is what a group's next Gain call reads, with no notification in
 * between.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Thrown from any depth of the group tree and caught at the end of Build, so the recursion needs
// no error returns.
struct FieldError {
    std::string field;
    std::string problem;
};

using GroupList = std::vector<std::shared_ptr<AudioMixerGroup>>;

// True when `subPath` covers whole segments of `path`: it starts at the path's start or after a '/',
// and ends at the path's end, before a '/', or with a '/' of its own.
bool HoldsSegments(std::string_view path, std::string_view subPath) {
    // Also keeps subPath.back() below from being called on an empty view.
    if (subPath.empty()) {
        return true;
    }
    // A rejected hit does not end the search: in "Master/GameSE/SE", "SE" is first found at 11,
    // inside a segment, and then at 14, where it starts after '/' and ends the path.
    for (std::size_t at = path.find(subPath); at != std::string_view::npos; at = path.find(subPath, at + 1)) {
        const std::size_t end = at + subPath.size();
        const bool startsSegment = at == 0 || path[at - 1] == '/';
        // The size test must come first, because path[end] is out of range when the match reaches
        // the end of the path.
        const bool endsSegment = end == path.size() || path[end] == '/' || subPath.back() == '/';
        if (startsSegment && endsSegment) {
            return true;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& description, std::string name) {
    std::string error;
    // `name` is copied rather than moved, since the log line below still needs it.
    auto mixer = Build(description, name, error);
    if (!mixer) {
        Log::Error("audio mixer '" + name + "': " + error);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Build(const nlohmann::json& description, std::string name,
                                              std::string& error) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name_ = std::move(name);
    // The table must exist before the first group is made, because each group stores a pointer to
    // it.
    mixer->parameters_ = std::make_shared<AudioMixerGroup::ParameterTable>();
    auto& parameters = *mixer->parameters_;

    // Pre-order, so groups_ lists parents before their children and siblings in file order.
    auto addGroup = [&](auto& self, const nlohmann::json& node, const std::string& field,
                        const std::shared_ptr<const AudioMixerGroup>& parent) -> void {
        if (!node.is_object()) {
            throw FieldError{field, "is not an object"};
        }
        auto name = node.find("name");
        if (name == node.end()) {
            throw FieldError{field + ".name", "is missing"};
        }
        // '/' separates path segments. A name holding one could give the same path as a nested
        // group and would mislead HoldsSegments.
        if (!name->is_string() || name->get<std::string>().empty() ||
            name->get<std::string>().find('/') != std::string::npos) {
            throw FieldError{field + ".name", "must be a non-empty text without '/'"};
        }
        std::string parameter;
        if (auto it = node.find("volumeParameter"); it != node.end()) {
            if (!it->is_string() || it->get<std::string>().empty()) {
                throw FieldError{field + ".volumeParameter", "must be a non-empty text"};
            }
            parameter = it->get<std::string>();
            // Two groups under one name would share a table entry, and the later starting volume
            // would overwrite the earlier one.
            if (parameters.count(parameter) != 0) {
                throw FieldError{field + ".volumeParameter", "'" + parameter + "' is exposed twice"};
            }
        }
        float decibels = 0.0f;
        if (auto it = node.find("volume"); it != node.end()) {
            if (!it->is_number()) {
                throw FieldError{field + ".volume", "must be a number (dB)"};
            }
            // Out-of-range volumes are clamped, not refused: 35 becomes 20.
            decibels = Mathf::Clamp(it->get<float>(), MinDecibels, MaxDecibels);
        }
        if (!parameter.empty()) {
            parameters[parameter] = decibels;
        }
        std::shared_ptr<AudioMixerGroup> group(
            new AudioMixerGroup(name->get<std::string>(), parent, parameter, mixer->parameters_));
        // FindGroup relies on unique paths. As names hold no '/', a clash means two siblings with
        // the same name.
        for (const auto& existing : mixer->groups_) {
            if (existing->Path() == group->Path()) {
                throw FieldError{field + ".name", "path '" + group->Path() + "' is used twice"};
            }
        }
        // Added before its children are read, which gives the pre-order and puts the master at the
        // front, where MasterGroup expects it.
        mixer->groups_.push_back(group);
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                throw FieldError{field + ".children", "must be an array"};
            }
            for (std::size_t i = 0; i < children->size(); ++i) {
                // The lambda gets itself as an argument because it cannot use its own name inside
                // its initialiser. The field path grows per level, as in
                // "master.children[1].children[0]".
                self(self, (*children)[i], field + ".children[" + std::to_string(i) + "]", group);
            }
        }
    };

    // On failure the half-built tree is dropped with the local pointer, so a caller gets a whole
    // mixer or null.
    try {
        if (!description.is_object()) {
            throw FieldError{"(description)", "is not an object"};
        }
        auto master = description.find("master");
        if (master == description.end()) {
            throw FieldError{"master", "is missing"};
        }
        addGroup(addGroup, *master, "master", nullptr);
    } catch (const FieldError& failure) {
        error = "field '" + failure.field + "' " + failure.problem;
        return nullptr;
    }
    return mixer;
}

void AudioMixer::RegisterLoader() {
    Assets::RegisterLoader("audio-mixer", [](const AssetSource& source) -> std::shared_ptr<Asset> {
        nlohmann::json description;
        try {
            description = nlohmann::json::parse(source.ReadText());
        } catch (const nlohmann::json::exception& failure) {
            throw std::runtime_error(std::string("malformed JSON: ") + failure.what());
        }
        std::string error;
        // The asset's address becomes the mixer's name, so later SetFloat errors point to the
        // asset.
        auto mixer = Build(description, source.address, error);
        if (!mixer) {
            // The load faults with this text; whoever awaits it reports it.
            throw std::runtime_error("audio mixer '" + source.address + "': " + error);
        }
        return mixer;
    });
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    // The table's std::less<> comparator lets find take the string_view without building a
    // std::string.
    auto it = parameters_->find(parameter);
    if (it == parameters_->end()) {
        return false;
    }
    decibels = it->second;
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters_->find(parameter);
    if (it == parameters_->end()) {
        Log::Error("audio mixer '" + name_ + "': no exposed parameter '" + std::string(parameter) + "'");
        return false;
    }
    // Tested before the clamp: comparisons with NaN are false, so a clamp could let it through
    // into the gains.
    if (Mathf::IsNaN(decibels)) {
        Log::Error("audio mixer '" + name_ + "': parameter '" + std::string(parameter) + "' set to NaN");
        return false;
    }
    it->second = Mathf::Clamp(decibels, MinDecibels, MaxDecibels);
    return true;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    GroupList matches;
    for (const auto& group : groups_) {
        if (HoldsSegments(group->Path(), subPath)) {
            matches.push_back(group);
        }
    }
    return matches;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& group : groups_) {
        if (group->Path() == path) {
            return group;
        }
    }
    return nullptr;
}

} // namespace engine
