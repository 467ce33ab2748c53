/*
 * Splits a text at its dots, reads the first three parts as integers and derives an ordering key
 * from them. The parts are all checked before a member is written, so a failed parse keeps the
 * defaults. Equals and ToString use the numbers rather than the stored text: "1.02.3" prints as
 * 1.2.3.
 */
#include "game/ui/VersionNumber.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game {

namespace {

std::optional<int> ParseInt(const std::string& part) {
    int value = 0;
    const char* first = part.data();
    const char* last = part.data() + part.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole part must be consumed, so "3b" fails, as do a leading space or plus sign and a
    // number too large for int; a minus sign is accepted.
    if (error != std::errc() || end != last || part.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

VersionNumber::VersionNumber(const std::string& text) {
    if (text.empty()) {
        return;
    }
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    while (true) {
        const std::string::size_type dot = text.find('.', begin);
        // The piece after the last dot is stored before the loop ends, so "1.2." yields an empty
        // third part, which then fails to parse.
        parts.push_back(text.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin));
        if (dot == std::string::npos) {
            break;
        }
        begin = dot + 1;
    }
    if (parts.size() < 3) {
        return;
    }
    const std::optional<int> major = ParseInt(parts[0]);
    const std::optional<int> minor = ParseInt(parts[1]);
    const std::optional<int> patch = ParseInt(parts[2]);
    // A bad part fails the whole parse rather than leaving a half-read version behind.
    if (!major || !minor || !patch) {
        engine::Log::Error(fmt::format("VersionNumber: '{}' is not a major.minor.patch version", text));
        return;
    }
    text_ = text;
    major_ = *major;
    minor_ = *minor;
    patch_ = *patch;
    // The key keeps two digits each for minor and patch, so 1.2.3 orders as 10203.
    const std::optional<int> key = ParseInt(fmt::format("{}{:02}{:02}", major_, minor_, patch_));
    // A key beyond int becomes 0: 214749.0.0 would need 2147490000, above the limit of 2147483647.
    key_ = key.value_or(0);
}

bool VersionNumber::Equals(int major, int minor, int patch) const {
    return major_ == major && minor_ == minor && patch_ == patch;
}

bool VersionNumber::Equals(int major, int minor) const {
    return major_ == major && minor_ == minor;
}

std::string VersionNumber::ToString() const {
    return fmt::format("{}.{}.{}", major_, minor_, patch_);
}

} // namespace Orrin::Game
