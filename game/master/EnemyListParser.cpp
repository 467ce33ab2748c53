#include "game/master/EnemyListParser.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal 32-bit integer with an optional sign and white space around it; anything else
// (an empty field, other characters, a value out of range) is not a number.
std::optional<int> ParseInt(std::string_view field) {
    while (!field.empty() && IsSpace(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && IsSpace(field.back())) {
        field.remove_suffix(1);
    }
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty() || field.front() == '+' || field.front() == '-') {
        return std::nullopt;
    }
    // Read the magnitude into 64 bits so that -2147483648 is accepted and anything wider refused.
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), magnitude);
    if (error != std::errc{} || end != field.data() + field.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// The text between `begin` and the next `separator` (or the end); `begin` moves past it.
std::string_view NextField(std::string_view text, std::size_t& begin, char separator) {
    const std::size_t end = text.find(separator, begin);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view field = text.substr(begin, stop - begin);
    begin = end == std::string_view::npos ? text.size() + 1 : end + 1;
    return field;
}

} // namespace

std::vector<int> EnemyListParser::Parse(std::string_view text, int capacity) {
    std::vector<int> ids;
    if (capacity > 0) {
        ids.reserve(static_cast<std::size_t>(capacity));
    }
    if (text.empty()) {
        return ids;
    }
    std::size_t entryBegin = 0;
    while (entryBegin <= text.size()) {
        const std::string_view entry = NextField(text, entryBegin, ',');
        std::size_t fieldBegin = 0;
        const std::optional<int> id = ParseInt(NextField(entry, fieldBegin, ':'));
        if (!id || fieldBegin > entry.size()) {
            continue; // no ID, or no colon and so no count
        }
        const std::optional<int> count = ParseInt(NextField(entry, fieldBegin, ':'));
        if (!count || *count <= 0) {
            continue;
        }
        int repeat = *count;
        // An authored typo such as "1:2000000000" must not try to allocate gigabytes.
        if (repeat > MaxCountPerEntry) {
            engine::Log::Error(fmt::format("EnemyListParser: enemy {} count {} in '{}' cut to {}", *id,
                                           repeat, text, MaxCountPerEntry));
            repeat = MaxCountPerEntry;
        }
        ids.insert(ids.end(), static_cast<std::size_t>(repeat), *id);
    }
    return ids;
}

} // namespace Orrin::Game
