// The settings files read at start: any bytes read as the engine settings and as the project
// settings, each from one JSON object as the catalogue hands it over.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/EngineSettings.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"
#include "framework/core/ProjectSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return 0;
    }
    const engine::SettingsAsset asset(json);
    const engine::EngineSettings settings = engine::EngineSettings::FromSettings(asset);
    if (settings.referenceWidth < 1 || settings.referenceWidth > engine::EngineSettings::kMaxReferenceSide ||
        settings.referenceHeight < 1 ||
        settings.referenceHeight > engine::EngineSettings::kMaxReferenceSide ||
        settings.fixedStepNanoseconds <= 0) {
        __builtin_trap(); // out-of-range members keep their defaults
    }
    try {
        const KestrelFramework::Fw::ProjectSettings project(std::move(json), "settings/project");
        (void)project;
    } catch (const std::runtime_error&) {
        // a member of the wrong kind names itself; the catalogue logs it
    }
    return 0;
}
