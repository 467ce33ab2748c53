#pragma once
// The local record the stand-in analytics services keep: one JSON object per line, appended to
// "analytics/<service>.jsonl" in the persistent-data folder. Use it from the local service clients
// on the main thread; nobody owns the files, each append opens and closes its file.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KestrelFramework::Fw {

class AnalyticsJournal {
public:
    static std::filesystem::path PathOf(std::string_view service);
    // Writes `line` compactly and never throws; false with one error line naming the file when the
    // folder or the file cannot be written.
    static bool Append(std::string_view service, const nlohmann::ordered_json& line);
};

} // namespace KestrelFramework::Fw
