#pragma once
// The 32 object layers by name, and which pairs of layers' trigger colliders meet (the physics
// system asks Collide for each candidate pair). Set from the engine settings with Apply; until
// then, and after a test reset, the defaults: "Default" at 0, "UI" at 5, every pair meets.
// Names match exactly. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct EngineSettings;

class Layers {
public:
    static constexpr int kCount = 32;

    // -1 for a name no layer has (and for the empty name).
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);

    // Symmetric; false for an index outside 0..31.
    static bool Collide(int a, int b);
    // The layers `layer` meets, bit b for layer b (Collide(layer, b)); 0 outside 0..31.
    static std::uint32_t CollisionMask(int layer);
    static void SetCollide(int a, int b, bool collide);

    static void Apply(const EngineSettings& settings);
};

} // namespace engine
