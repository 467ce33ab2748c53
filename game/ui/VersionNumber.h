#pragma once
// A major.minor.patch version read from text, with a numeric key for ordering. A plain value; a
// text with fewer than three dot-separated parts leaves every number 0 and the default text.
#include <optional>
#include <string>

namespace Orrin::Game {

class VersionNumber {
public:
    static constexpr const char* DefaultText = "0.0.0";

    VersionNumber() = default;
    // Parses text; a part that is not a decimal integer logs one line and leaves the defaults.
    explicit VersionNumber(const std::string& text);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Patch() const { return patch_; }
    void SetPatch(int patch) { patch_ = patch; }
    int Key() const { return key_; }
    const std::string& Text() const { return text_; }

    bool Equals(int major, int minor, int patch) const;
    bool Equals(int major, int minor) const;
    // "major.minor.patch".
    std::string ToString() const;

private:
    int major_ = 0;
    int minor_ = 0;
    int patch_ = 0;
    std::string text_ = DefaultText;
    int key_ = 0;
};

} // namespace Orrin::Game
