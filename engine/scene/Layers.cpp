/*
 * Answers layer names and trigger pairs from one static State, built from the default settings on
 * first use. Apply and the test reset replace that State whole, so earlier SetCollide changes do
 * not survive them.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <cstdint>

#include "engine/assets/EngineSettings.h"
#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"

namespace engine {

namespace {
struct State {
    std::array<std::string, Layers::kCount> names;
    std::array<std::uint32_t, Layers::kCount> meets{}; // bit b of meets[a]: a and b meet
};

State FromSettings(const EngineSettings& settings) {
    State state;
    state.names = settings.layerNames;
    // No pair list at all means every pair meets, while a list that is present but empty leaves
    // every mask at 0.
    if (!settings.triggerPairs) {
        state.meets.fill(0xFFFFFFFFu);
        return state;
    }
    for (const auto& [a, b] : *settings.triggerPairs) {
        // Both directions are stored: the pair (0, 5) sets bit 5 of meets[0] and bit 0 of
        // meets[5]. For a layer paired with itself both lines set the same bit.
        state.meets[static_cast<std::size_t>(a)] |= 1u << b;
        state.meets[static_cast<std::size_t>(b)] |= 1u << a;
    }
    return state;
}

State& GetState() {
    static State state = FromSettings(EngineSettings::Defaults());
    return state;
}

TestResetEntry resetEntry{"Layers", [] { GetState() = FromSettings(EngineSettings::Defaults()); }};

bool InRange(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = GetState().names;
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return InRange(layer) ? GetState().names[static_cast<std::size_t>(layer)] : std::string();
}

bool Layers::Collide(int a, int b) {
    if (!InRange(a) || !InRange(b)) {
        return false;
    }
    // The shift binds tighter than the mask: with meets[a] = 0x21, b = 5 gives 1 and so true, b =
    // 4 gives 2 & 1 = 0 and so false.
    return (GetState().meets[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

std::uint32_t Layers::CollisionMask(int layer) {
    return InRange(layer) ? GetState().meets[static_cast<std::size_t>(layer)] : 0u;
}

void Layers::SetCollide(int a, int b, bool collide) {
    ENGINE_ASSERT(InRange(a) && InRange(b), "SetCollide: layer out of range 0..31");
    // Both rows change together, which keeps Collide(a, b) equal to Collide(b, a).
    auto& meets = GetState().meets;
    if (collide) {
        meets[static_cast<std::size_t>(a)] |= 1u << b;
        meets[static_cast<std::size_t>(b)] |= 1u << a;
    } else {
        meets[static_cast<std::size_t>(a)] &= ~(1u << b);
        meets[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
}

void Layers::Apply(const EngineSettings& settings) {
    GetState() = FromSettings(settings);
}

} // namespace engine
