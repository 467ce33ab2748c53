#pragma once
// JSON text in and out for saves, settings, analytics lines and the catalogue. Writing never
// throws: invalid UTF-8 in a string is written as U+FFFD, so one bad text cannot break a save.
// Reading logs one line naming what was read (`what`: a file or a description) and answers
// nullopt on a parse error. Use ordered_json wherever the key order matters in the output.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Json {
public:
    // indent < 0: compact, one line.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);

    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string_view what);

    // A missing, unreadable or unparsable file logs one line naming it and answers nullopt.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path);
    static std::optional<nlohmann::ordered_json> ReadOrderedFile(const std::filesystem::path& path);
    // Dump, then FileSystem::WriteTextAtomic.
    static bool WriteFileAtomic(const std::filesystem::path& path, const nlohmann::ordered_json& value,
                                int indent = 2);
};

} // namespace engine
