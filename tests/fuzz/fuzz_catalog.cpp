// The catalogue as shipped beside the game: any bytes written as catalog.json in a fresh assets
// folder and read, then every address it took looked up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "support/TempFolder.h"

namespace {

const enginetest::TempFolder& Folder() {
    static const enginetest::TempFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    Folder().Write("catalog.json", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Assets::SetRoot(Folder().Path());
    if (engine::Assets::LoadCatalog()) {
        for (const std::string& address : engine::Assets::Addresses()) {
            if (!engine::Assets::Contains(address)) {
                __builtin_trap(); // every listed address is held
            }
        }
    }
    engine::TestReset::RunAll();
    return 0;
}
