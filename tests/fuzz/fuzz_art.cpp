// The art descriptions: any bytes read as one sprite description and drawn into its pixels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"

namespace {

// A full-size canvas (4096 x 4096) takes more than a second a layer in this build, so a
// description of many such layers would stop the run as a hang though the factory is only doing
// the work asked of it. Those are left out: canvas pixels times layers beyond four full canvases.
bool TooMuchWork(std::string_view text) {
    constexpr double Budget = 4.0 * 4096.0 * 4096.0;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return false;
    }
    const auto size = json.find("size");
    const auto layers = json.find("layers");
    if (size == json.end() || layers == json.end() || !size->is_array() || size->size() != 2 ||
        !(*size)[0].is_number() || !(*size)[1].is_number() || !layers->is_array()) {
        return false;
    }
    const double width = (*size)[0].get<double>();
    const double height = (*size)[1].get<double>();
    if (!(width >= 1.0 && width <= 4096.0 && height >= 1.0 && height <= 4096.0)) {
        return false; // the factory refuses it before drawing: that check is fuzzed too
    }
    return width * height * static_cast<double>(layers->size()) > Budget;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (TooMuchWork(text)) {
        return 0;
    }
    if (engine::SpriteFactory::FromText(text, "art/fuzz") == nullptr) {
        __builtin_trap(); // a bad description gives the placeholder, never nothing
    }
    return 0;
}
