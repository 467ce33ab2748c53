#pragma once
// A language the game's texts exist in: a code ("en", "ja") and the name it shows itself by.
#include <string>

namespace engine {

struct Locale {
    std::string code;
    std::string displayName;
    bool operator==(const Locale&) const = default;
};

} // namespace engine
