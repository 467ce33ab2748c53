#pragma once
// The local file that stands in for the remote-configuration servers: one JSON object with a
// "firebase" and a "gameAnalytics" section, each mapping keys to values (texts, numbers, bools).
// Read() answers one section's values as texts; a missing or malformed file or section logs one line
// naming the file and answers no values, so every key reads its default. Stateless.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace KestrelFramework::Fw {

class LocalRemoteConfigFile {
public:
    static constexpr std::string_view kShippedFile = "settings/remote-config.json"; // under the assets root
    static constexpr std::string_view kFirebaseSection = "firebase";
    static constexpr std::string_view kGameAnalyticsSection = "gameAnalytics";

    // The shipped file under the catalogue's assets root.
    static std::filesystem::path ShippedPath();
    static std::map<std::string, std::string> Read(const std::filesystem::path& file,
                                                   std::string_view section);
};

} // namespace KestrelFramework::Fw
