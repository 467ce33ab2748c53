#pragma once
// The engine's own settings, read from the settings asset "settings/engine"
// (assets/settings/engine.json):
//   {"layers": {"0": "Default", "5": "UI", ...},          index (0..31) -> name
//    "triggerMatrix": [["PlayerAttack", "Enemy"], ...],   the layer pairs whose triggers meet
//    "referenceResolution": {"width": 1080, "height": 1920},
//    "fixedStepMilliseconds": 20}
// A missing member keeps its default; without "triggerMatrix" every pair of layers meets. A bad
// member or pair is logged and skipped; so is a value out of range (each side of the resolution
// from 1 to kMaxReferenceSide, the step from kMinFixedStepMilliseconds to kMaxFixedStepMilliseconds),
// which keeps its default. A plain value; Layers::Apply installs its layers and matrix.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SettingsAsset;

struct EngineSettings {
    static constexpr int kLayerCount = 32;
    static constexpr int kMaxReferenceSide = 16384;
    static constexpr double kMinFixedStepMilliseconds = 0.1;
    static constexpr double kMaxFixedStepMilliseconds = 1000.0;

    std::array<std::string, kLayerCount> layerNames; // empty: an unnamed slot
    std::optional<std::vector<std::pair<int, int>>> triggerPairs;
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    std::int64_t fixedStepNanoseconds = 20'000'000;

    // "Default" at 0, "UI" at 5, every pair meets, 1080 x 1920, 20 ms.
    static EngineSettings Defaults();
    static EngineSettings FromSettings(const SettingsAsset& asset);
    // Loads the asset at once (and releases it); defaults with one logged line when it is missing
    // or cannot be loaded.
    static EngineSettings Load(const std::string& address = "settings/engine");
};

} // namespace engine
