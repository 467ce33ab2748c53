/*
 * Finds states within a layer and turns JSON into an AnimatorController. The readers nest as the
 * data does: FromJson calls ReadLayer, which calls ReadClip, which calls ReadCurve and
 * ResolveSprite, each handing down the path of the value being read. The first bad field throws a
 * FieldError from whatever depth it is found; FromJson catches it, logs it and answers an empty
 * controller, so a partly read one never gets out. Exceptions of other types, such as one thrown
 * by a resolver, pass through to the caller.
 */
#include "engine/anim/AnimatorController.h"

#include <optional>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

// Hashes the states' names again on every call, so the cost grows with the number of states. The
// answer points into `states`: adding a state or destroying the layer can leave it dangling.
const AnimatorState* AnimatorLayer::FindState(std::uint32_t nameHash) const {
    for (const auto& state : states) {
        if (Animator::StringToHash(state.name) == nameHash) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    for (const auto& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorState* AnimatorLayer::DefaultState() const {
    if (defaultState.empty()) {
        return states.empty() ? nullptr : &states.front();
    }
    return FindState(defaultState);
}

namespace {

// Parsing stops at the first bad field; FromJson turns this into its one log line.
struct FieldError {
    // Full path from the root, such as ".layers[0].states[2].clip.duration". The reason is worded
    // to follow it in the log line, as in "field '...' is missing".
    std::string path;
    std::string reason;
};

// `path` is the parent's, and the key is added only for the error: ".layers[0]" with "states"
// reports ".layers[0].states". Callers check for an object first, because find on any other kind
// of value also answers end() and would be reported as a missing field. The reference points into
// the document and lives no longer than it.
const nlohmann::json& Member(const nlohmann::json& object, const std::string& path, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) {
        throw FieldError{path + "." + key, "is missing"};
    }
    return *found;
}

const nlohmann::json* OptionalMember(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Integers and floating-point values both count as numbers; booleans and numbers written as text
// do not.
float Number(const nlohmann::json& value, const std::string& path) {
    if (!value.is_number()) {
        throw FieldError{path, "is not a number"};
    }
    const std::optional<float> number = Json::FloatIn(value);
    if (!number) {
        throw FieldError{path, "is beyond a float's range"};
    }
    return *number;
}

std::string Text(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) {
        throw FieldError{path, "is not a string"};
    }
    return value.get<std::string>();
}

// Answers its own argument, so a caller can check and bind in one step, or call it for the check
// alone as ReadClip does.
const nlohmann::json& Array(const nlohmann::json& value, const std::string& path) {
    if (!value.is_array()) {
        throw FieldError{path, "is not an array"};
    }
    return value;
}

void RequireObject(const nlohmann::json& value, const std::string& path) {
    if (!value.is_object()) {
        throw FieldError{path, "is not an object"};
    }
}

// At(".layers", 0) gives ".layers[0]"; indexes count from 0 in file order.
std::string At(const std::string& path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

AnimationCurveBinding ReadCurve(const nlohmann::json& json, const std::string& path) {
    RequireObject(json, path);
    const std::string propertyName = Text(Member(json, path, "property"), path + ".property");
    auto property = AnimatedPropertyFromName(propertyName);
    if (!property) {
        throw FieldError{path + ".property", "names no animated property ('" + propertyName + "')"};
    }
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    if (const auto* mode = OptionalMember(json, "interpolation")) {
        const std::string text = Text(*mode, path + ".interpolation");
        if (text == "smooth") {
            interpolation = CurveInterpolation::Smooth;
        } else if (text != "linear") {
            throw FieldError{path + ".interpolation", "is neither 'linear' nor 'smooth'"};
        }
    }
    const std::string keysPath = path + ".keys";
    const auto& keysJson = Array(Member(json, path, "keys"), keysPath);
    // A curve read from JSON therefore has at least one key.
    if (keysJson.empty()) {
        throw FieldError{keysPath, "is empty"};
    }
    std::vector<AnimationCurve::Key> keys;
    for (std::size_t i = 0; i < keysJson.size(); ++i) {
        const auto& key = keysJson[i];
        // The size must be checked before key[0] and key[1] are read: indexing a const json array
        // past its end is undefined behaviour, not an exception.
        if (!key.is_array() || key.size() != 2) {
            throw FieldError{At(keysPath, i), "is not a [time, value] pair"};
        }
        const float time = Number(key[0], At(keysPath, i) + "[0]");
        const float value = Number(key[1], At(keysPath, i) + "[1]");
        keys.push_back({time, value});
    }
    return {*property, AnimationCurve(std::move(keys), interpolation)};
}

std::shared_ptr<const Sprite> ResolveSprite(const std::string& address, const std::string& path,
                                            const AnimatorController::SpriteResolver& resolveSprite) {
    std::shared_ptr<const Sprite> sprite;
    // A given resolver decides alone: when it answers null the catalogue is not tried. Without
    // one, an address the catalogue does not list is never loaded, and a failed load leaves the
    // pointer null, so both end in the same error below.
    if (resolveSprite) {
        sprite = resolveSprite(address);
    } else if (Assets::Contains(address)) {
        auto loaded = Assets::WaitForCompletion<Sprite>(address);
        if (loaded) {
            sprite = loaded.Value();
        }
    }
    if (!sprite) {
        throw FieldError{path, "names no sprite ('" + address + "')"};
    }
    return sprite;
}

AnimationClip ReadClip(const nlohmann::json& json, const std::string& path,
                       const AnimatorController::SpriteResolver& resolveSprite) {
    RequireObject(json, path);
    AnimationClip clip;
    clip.duration = Number(Member(json, path, "duration"), path + ".duration");
    // Written as a negated comparison so that NaN is refused too; `duration <= 0` would let it
    // through. The event check below relies on this value, so the duration has to be read first.
    if (!(clip.duration > 0.0f)) {
        throw FieldError{path + ".duration", "is not above 0"};
    }
    if (const auto* loop = OptionalMember(json, "loop")) {
        if (!loop->is_boolean()) {
            throw FieldError{path + ".loop", "is not a boolean"};
        }
        clip.loop = loop->get<bool>();
    }
    if (const auto* curves = OptionalMember(json, "curves")) {
        const std::string curvesPath = path + ".curves";
        Array(*curves, curvesPath);
        for (std::size_t i = 0; i < curves->size(); ++i) {
            clip.curves.push_back(ReadCurve((*curves)[i], At(curvesPath, i)));
        }
    }
    if (const auto* frames = OptionalMember(json, "spriteFrames")) {
        const std::string framesPath = path + ".spriteFrames";
        Array(*frames, framesPath);
        for (std::size_t i = 0; i < frames->size(); ++i) {
            const std::string framePath = At(framesPath, i);
            RequireObject((*frames)[i], framePath);
            const float time = Number(Member((*frames)[i], framePath, "time"), framePath + ".time");
            const std::string address =
                Text(Member((*frames)[i], framePath, "sprite"), framePath + ".sprite");
            clip.spriteFrames.push_back({time, ResolveSprite(address, framePath + ".sprite", resolveSprite)});
        }
        // Keys may be listed in any order. The sort is stable, so keys with the same time keep
        // their file order: 0.5 (A), 0, 0.5 (B) becomes 0, A, B. It runs after the loop, so the
        // indexes in error paths still match the file.
        std::stable_sort(clip.spriteFrames.begin(), clip.spriteFrames.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    }
    if (const auto* events = OptionalMember(json, "events")) {
        const std::string eventsPath = path + ".events";
        Array(*events, eventsPath);
        for (std::size_t i = 0; i < events->size(); ++i) {
            const std::string eventPath = At(eventsPath, i);
            RequireObject((*events)[i], eventPath);
            const float time = Number(Member((*events)[i], eventPath, "time"), eventPath + ".time");
            // Both ends are allowed: in a clip of duration 1, events at 0 and at 1 are accepted
            // and one at 1.5 is refused.
            if (time < 0.0f || time > clip.duration) {
                throw FieldError{eventPath + ".time", "is outside the clip"};
            }
            clip.events.push_back({time, Text(Member((*events)[i], eventPath, "name"), eventPath + ".name")});
        }
    }
    return clip;
}

AnimatorLayer ReadLayer(const nlohmann::json& json, const std::string& path,
                        const AnimatorController::SpriteResolver& resolveSprite) {
    RequireObject(json, path);
    AnimatorLayer layer;
    if (const auto* name = OptionalMember(json, "name")) {
        layer.name = Text(*name, path + ".name");
    }
    const std::string statesPath = path + ".states";
    const auto& states = Array(Member(json, path, "states"), statesPath);
    if (states.empty()) {
        throw FieldError{statesPath, "is empty"};
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string statePath = At(statesPath, i);
        RequireObject(states[i], statePath);
        AnimatorState state;
        state.name = Text(Member(states[i], statePath, "name"), statePath + ".name");
        // The state is added only at the end of the loop body, so this searches the earlier ones,
        // and the error carries the index of the second state with the name.
        if (layer.FindState(state.name)) {
            throw FieldError{statePath + ".name", "repeats the state name '" + state.name + "'"};
        }
        if (const auto* speed = OptionalMember(states[i], "speed")) {
            state.speed = Number(*speed, statePath + ".speed");
        }
        state.clip = ReadClip(Member(states[i], statePath, "clip"), statePath + ".clip", resolveSprite);
        // A clip has no name field of its own in the JSON; it takes the state's.
        state.clip.name = state.name;
        layer.states.push_back(std::move(state));
    }
    // Read after the states, since the name is looked up among them. An empty text is looked up
    // like any other and is refused unless a state has an empty name; leaving the member out is
    // the way to get the first state.
    if (const auto* defaultState = OptionalMember(json, "defaultState")) {
        layer.defaultState = Text(*defaultState, path + ".defaultState");
        if (!layer.FindState(layer.defaultState)) {
            throw FieldError{path + ".defaultState", "names no state ('" + layer.defaultState + "')"};
        }
    }
    return layer;
}

} // namespace

AnimatorController AnimatorController::FromJson(const nlohmann::json& json, std::string_view assetName,
                                                const SpriteResolver& resolveSprite) {
    AnimatorController controller;
    try {
        // "(root)" has no leading dot, so the handler below logs it unchanged. The next line
        // passes an empty path instead, which is what gives the paths below it their leading dot.
        RequireObject(json, "(root)");
        const auto& layers = Array(Member(json, "", "layers"), ".layers");
        if (layers.empty()) {
            throw FieldError{".layers", "is empty"};
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            controller.layers.push_back(ReadLayer(layers[i], At(".layers", i), resolveSprite));
        }
    } catch (const FieldError& error) {
        // Paths are built with a leading dot; the log shows them from the root ("layers[0].states").
        const std::string path = error.path.starts_with('.') ? error.path.substr(1) : error.path;
        Log::Error(fmt::format("animator controller '{}': field '{}' {}", assetName, path, error.reason));
        return {};
    }
    // Set only once every layer has been read; the controller answered on failure has no name
    // either.
    controller.name = std::string(assetName);
    return controller;
}

} // namespace engine
