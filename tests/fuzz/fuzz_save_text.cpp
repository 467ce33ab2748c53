// The save text as the store hands it back: any bytes read, repaired and written again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "game/save/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<Orrin::Game::SaveData> save = Orrin::Game::SaveData::FromText(text)) {
        // A repaired tree writes a text that reads back.
        if (!Orrin::Game::SaveData::FromText(save->ToText())) {
            __builtin_trap();
        }
    }
    return 0;
}
