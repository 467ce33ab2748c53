#pragma once
// JSON text in and out for saves, settings, analytics lines and the catalogue. Writing never
// throws: invalid UTF-8 in a string is written as U+FFFD, so one bad text cannot break a save.
// Reading logs one line naming what was read (`what`: a file or a description) and answers
// nullopt on a parse error. Use ordered_json wherever the key order matters in the output.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // A JSON integer as T when it lies in [min, max]; nullopt for anything else (not a number, a
    // float, or an integer beyond the range). Integers read from JSON go through this, so a
    // 4294967297 is refused instead of wrapping to 1.
    template <class T, class J>
    static std::optional<T> IntegerIn(const J& value, T min = std::numeric_limits<T>::min(),
                                      T max = std::numeric_limits<T>::max()) {
        static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(std::int64_t));
        const auto inRange = [&](auto number) -> std::optional<T> {
            if (std::cmp_less(number, min) || std::cmp_greater(number, max)) {
                return std::nullopt;
            }
            return static_cast<T>(number);
        };
        if (value.is_number_unsigned()) {
            return inRange(value.template get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return inRange(value.template get<std::int64_t>());
        }
        return std::nullopt;
    }
    // A JSON number as a float when it lies within a float's range; nullopt for anything else (not
    // a number, or a magnitude a float cannot hold, which narrowing would turn into infinity).
    template <class J> static std::optional<float> FloatIn(const J& value) {
        if (!value.is_number()) {
            return std::nullopt;
        }
        const double number = value.template get<double>();
        if (!(number >= -static_cast<double>(std::numeric_limits<float>::max()) &&
              number <= static_cast<double>(std::numeric_limits<float>::max()))) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
};

} // namespace engine
