#pragma once
// The local record the stand-in analytics services keep: one JSON object per line, appended to
// "analytics/<service>.jsonl" in the persistent-data folder. Use it from the local service clients
// on the main thread; nobody owns the files, each append opens and closes its file. A journal does
// not grow without end: an append that finds the file at kRotateBytes or more first renames it to
// "<service>.1.jsonl" (replacing the older one), so at most about twice that stays on disk.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KestrelFramework::Fw {

class AnalyticsJournal {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    static std::filesystem::path PathOf(std::string_view service);
    // The older file kept by the last rotation.
    static std::filesystem::path OlderPathOf(std::string_view service);
    // Writes `line` compactly and never throws; false with one error line naming the file when the
    // folder or the file cannot be written.
    static bool Append(std::string_view service, const nlohmann::ordered_json& line);
};

} // namespace KestrelFramework::Fw
