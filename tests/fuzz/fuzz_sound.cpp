// The sound descriptions: any bytes read as one clip description and synthesised.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0; // the catalogue faults the load of text that is not JSON
    }
    if (engine::ClipSynth::FromJson(json, "audio/fuzz") == nullptr) {
        __builtin_trap(); // a bad description gives the silent clip, never nothing
    }
    return 0;
}
