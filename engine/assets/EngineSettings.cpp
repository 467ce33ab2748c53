/*
 * Turns a settings asset into an EngineSettings value, starting from the defaults and overwriting
 * them with the members that pass their checks. Load takes the asset from the catalogue, lets
 * FromSettings copy out what it needs and gives the handle back. Bad input never fails the whole
 * read: it costs a log line and that one member, layer entry or pair. Layer names become slot
 * indexes here, so the trigger pairs hold numbers and no longer depend on the names.
 */
#include "engine/assets/EngineSettings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The lowest slot wins when two layers share a name. An empty name never matches, because unnamed
// slots hold empty strings and would otherwise answer the first free slot.
int IndexOf(const EngineSettings& settings, const std::string& name) {
    for (int i = 0; i < EngineSettings::kLayerCount; ++i) {
        if (!name.empty() && settings.layerNames[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

void ReadLayers(EngineSettings& settings, const nlohmann::ordered_json& layers, const std::string& where) {
    if (!layers.is_object()) {
        Log::Error(where + ": \"layers\" is not an object of index -> name; default layers kept");
        return;
    }
    // The whole table is cleared, so the default names survive only if the object repeats them:
    // {"3": "Enemy"} leaves slots 0 and 5 unnamed.
    settings.layerNames = {};
    for (const auto& [key, value] : layers.items()) {
        int index = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // from_chars stops at the first character that is no digit, so the end check is what
        // refuses "5x"; "-1" parses and falls to the range check. "05" passes as 5, and of two
        // keys for one slot the later wins.
        if (error != std::errc() || end != key.data() + key.size() || index < 0 ||
            index >= EngineSettings::kLayerCount) {
            Log::Error(where + ": layer index '" + key + "' is not 0..31; skipped");
            continue;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            Log::Error(where + ": layer " + key + " has no name; skipped");
            continue;
        }
        settings.layerNames[static_cast<std::size_t>(index)] = value.get<std::string>();
    }
}

void ReadMatrix(EngineSettings& settings, const nlohmann::ordered_json& matrix, const std::string& where) {
    if (!matrix.is_array()) {
        Log::Error(where + ": \"triggerMatrix\" is not a list of layer-name pairs; every pair meets");
        return;
    }
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : matrix) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Log::Error(where + ": trigger pair " + pair.dump() + " is not two layer names; skipped");
            continue;
        }
        const int a = IndexOf(settings, pair[0].get<std::string>());
        const int b = IndexOf(settings, pair[1].get<std::string>());
        if (a < 0 || b < 0) {
            Log::Error(where + ": trigger pair " + pair.dump() + " names an unknown layer; skipped");
            continue;
        }
        pairs.emplace_back(a, b);
    }
    // Assigned even when no pair survived: an empty list stays distinct from the unset optional,
    // which stands for every pair meeting.
    settings.triggerPairs = std::move(pairs);
}
} // namespace

EngineSettings EngineSettings::Defaults() {
    EngineSettings settings;
    settings.layerNames[0] = "Default";
    settings.layerNames[5] = "UI";
    return settings;
}

EngineSettings EngineSettings::FromSettings(const SettingsAsset& asset) {
    EngineSettings settings = Defaults();
    const std::string where = "engine settings " + asset.Address();
    const auto& data = asset.Data();
    if (auto layers = data.find("layers"); layers != data.end()) {
        ReadLayers(settings, *layers, where);
    }
    // After the layers: the pairs name them.
    if (auto matrix = data.find("triggerMatrix"); matrix != data.end()) {
        ReadMatrix(settings, *matrix, where);
    }
    if (auto resolution = data.find("referenceResolution"); resolution != data.end()) {
        // Answers nullopt for a missing key as well as for a bad value. IntegerIn takes JSON
        // integers only, so 1080.0 is refused too.
        const auto side = [&](const char* key) -> std::optional<int> {
            if (!resolution->is_object() || !resolution->contains(key)) {
                return std::nullopt;
            }
            return Json::IntegerIn<int>(resolution->at(key), 1, kMaxReferenceSide);
        };
        const auto width = side("width");
        const auto height = side("height");
        // Both sides or neither: a valid width beside a bad height is dropped, so the two always
        // come from the same source.
        if (width && height) {
            settings.referenceWidth = *width;
            settings.referenceHeight = *height;
        } else {
            Log::Error(where + ": \"referenceResolution\" needs integer \"width\" and \"height\" from 1 to " +
                       std::to_string(kMaxReferenceSide) + "; 1080 x 1920 kept");
        }
    }
    if (auto step = data.find("fixedStepMilliseconds"); step != data.end()) {
        // Anything but a number becomes 0, which lies below the minimum and so ends in the same
        // error branch.
        const double milliseconds = step->is_number() ? step->get<double>() : 0.0;
        if (milliseconds >= kMinFixedStepMilliseconds && milliseconds <= kMaxFixedStepMilliseconds) {
            // Milliseconds to nanoseconds, rounded to the nearest: 16.6667 gives 16,666,700. The
            // range check above keeps the result between 100,000 and 1,000,000,000.
            settings.fixedStepNanoseconds = std::llround(milliseconds * 1e6);
        } else {
            Log::Error(where + ": \"fixedStepMilliseconds\" must be a number from " +
                       fmt::format("{}", kMinFixedStepMilliseconds) + " to " +
                       fmt::format("{}", kMaxFixedStepMilliseconds) + "; 20 kept");
        }
    }
    return settings;
}

EngineSettings EngineSettings::Load(const std::string& address) {
    // Asked first so that an absent entry is only a warning; WaitForCompletion would log it as a
    // failed load.
    if (!Assets::Contains(address)) {
        Log::Warning("no engine settings at '" + address + "' in the catalogue; defaults used");
        return Defaults();
    }
    auto asset = Assets::WaitForCompletion<SettingsAsset>(address);
    // Nothing is logged here, since WaitForCompletion has already logged the failure. A failed
    // load took no handle, so there is none to release.
    if (!asset) {
        return Defaults();
    }
    EngineSettings settings = FromSettings(*asset.Value());
    // Balances the handle taken by WaitForCompletion. The settings are a copy by now and do not
    // need the asset.
    Assets::Release(address);
    return settings;
}

} // namespace engine
