// The art descriptions: any bytes read as one sprite description and drawn into its pixels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::SpriteFactory::FromText(text, "art/fuzz") == nullptr) {
        __builtin_trap(); // a bad description gives the placeholder, never nothing
    }
    return 0;
}
