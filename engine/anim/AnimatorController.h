#pragma once
// What an Animator plays: layers, each a list of named states (a clip and a speed) and a default
// state. A plain struct made by template builders, or read from JSON with FromJson for data-driven
// use; an Animator keeps its own copy. State names are unique within a layer; lookups go by the
// name's Animator::StringToHash and answer the first match, or null.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Sprite;

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f; // times the animator's speed; below 0 counts as 0
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState; // empty: the first state

    const AnimatorState* FindState(std::uint32_t nameHash) const;
    const AnimatorState* FindState(std::string_view name) const;
    // The default state; null for a layer without states or whose default names no state.
    const AnimatorState* DefaultState() const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorLayer> layers;

    bool Empty() const { return layers.empty(); }

    // Sprite addresses in JSON are turned into sprites by this; null answers refuse the controller.
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(const std::string& address)>;
    // Reads
    //   {"layers": [{"name": "Base", "defaultState": "Idle",            (both optional)
    //                "states": [{"name": "Idle", "speed": 1,             (speed optional)
    //                            "clip": {"duration": 1, "loop": true,   (loop optional)
    //                                     "curves": [{"property": "position.x",
    //                                                 "interpolation": "linear" | "smooth",
    //                                                 "keys": [[0, 0], [1, 2]]}],
    //                                     "spriteFrames": [{"time": 0, "sprite": "address"}],
    //                                     "events": [{"time": 0.5, "name": "Hit"}]}}]}]}
    // (curves, spriteFrames and events optional). A missing or wrong field logs one error line
    // naming `assetName` and the field's path, and answers an empty controller. Without a
    // resolver, sprites are loaded from the catalogue at once (Assets::WaitForCompletion).
    static AnimatorController FromJson(const nlohmann::json& json, std::string_view assetName,
                                       const SpriteResolver& resolveSprite = {});
};

} // namespace engine
