#include "framework/analytics/AnalyticsJournal.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace KestrelFramework::Fw {

std::filesystem::path AnalyticsJournal::PathOf(std::string_view service) {
    return engine::FileSystem::PersistentDataPath() / "analytics" / (std::string(service) + ".jsonl");
}

std::filesystem::path AnalyticsJournal::OlderPathOf(std::string_view service) {
    return engine::FileSystem::PersistentDataPath() / "analytics" / (std::string(service) + ".1.jsonl");
}

bool AnalyticsJournal::Append(std::string_view service, const nlohmann::ordered_json& line) {
    const std::filesystem::path path = PathOf(service);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        engine::Log::Error("AnalyticsJournal: cannot create the folder of " + path.string() + ": " +
                           error.message());
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size >= kRotateBytes) {
        // rename replaces the older file in one step; if it fails the journal goes on growing
        // rather than losing the record.
        std::filesystem::rename(path, OlderPathOf(service), error);
        if (error) {
            engine::Log::Warning("AnalyticsJournal: cannot rotate " + path.string() + ": " + error.message());
        }
    }
    // Appending, not the atomic rewrite: the journal only grows, and a torn last line after a crash
    // costs one record instead of the whole history.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) {
        engine::Log::Error("AnalyticsJournal: cannot open " + path.string() + " for appending");
        return false;
    }
    file << engine::Json::Dump(line) << '\n';
    file.flush();
    if (!file) {
        engine::Log::Error("AnalyticsJournal: cannot write to " + path.string());
        return false;
    }
    return true;
}

} // namespace KestrelFramework::Fw
