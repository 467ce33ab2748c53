#pragma once
// Opens a web page in the player's browser. Only http and https URLs are accepted; anything else
// (file:, javascript:, a bare path, text with control characters) is logged and refused. The
// system opener goes through SDL (no shell is involved); tests install one of their own.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Hands an already checked URL to the platform; false when the platform refused it.
    virtual bool OpenChecked(const std::string& url) = 0;
};

class UrlOpener {
public:
    // Checks `url` and opens it through the current opener. False (one log line) when refused.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // Replaces the opener (null: the system's). Reset through engine::TestReset.
    static void SetOpener(std::shared_ptr<IUrlOpener> opener);
};

// The system opener: SDL_OpenURL.
class SdlUrlOpener final : public IUrlOpener {
public:
    bool OpenChecked(const std::string& url) override;
};

} // namespace engine
