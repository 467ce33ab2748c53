// The store file as a previous run (or a damaged disk) left it: any bytes written as
// local_prefs.json in a fresh folder, opened, every kept key read back and the store closed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FileSystem.h"
#include "framework/storage/LocalPrefs.h"
#include "support/TempFolder.h"

namespace {

const enginetest::TempFolder& Folder() {
    static const enginetest::TempFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using KestrelFramework::Fw::LocalPrefs;
    engine::LogCapture quiet;
    const std::filesystem::path& folder = Folder().Path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    Folder().Write(LocalPrefs::kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::FileSystem::SetPersistentDataPath(folder);
    LocalPrefs::Init();
    // Whatever was kept reads back under each kind without a fault.
    for (const std::string_view key : {"SaveData", "Volume", "BigMoney", ""}) {
        if (LocalPrefs::HasKey(key)) {
            (void)LocalPrefs::GetString(key);
            (void)LocalPrefs::GetFloat(key);
            (void)LocalPrefs::GetInt(key);
            (void)LocalPrefs::GetBool(key);
            (void)LocalPrefs::GetBigInteger(key);
        }
    }
    LocalPrefs::Save();
    LocalPrefs::Close();
    // What the store wrote back opens again whole: nothing dropped, nothing set aside.
    {
        engine::LogCapture reopen;
        LocalPrefs::Init();
        LocalPrefs::Close();
        if (reopen.Count(engine::LogLevel::Error) != 0) {
            __builtin_trap();
        }
    }
    engine::TestReset::RunAll();
    return 0;
}
