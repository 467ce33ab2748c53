/*
 * Checks a URL, then hands it to a replaceable opener. Open runs IsAllowed first, so an IUrlOpener
 * called through it sees only URLs that passed. The installed opener lives in one shared slot, and
 * while that is empty each Open makes a temporary SdlUrlOpener.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace engine {

namespace {
std::shared_ptr<IUrlOpener>& Current() {
    static std::shared_ptr<IUrlOpener> opener;
    return opener;
}
TestResetEntry resetEntry{"engine::UrlOpener", [] { Current().reset(); }};

// The prefix must be given in lower case, since only the text's letters are folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20; the cast
        // keeps them out of the control range.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ') {
            return false;
        }
    }
    for (std::string_view scheme : {"https://", "http://"}) {
        // A host must follow the scheme.
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') {
            return true;
        }
    }
    return false;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("refused to open '" + std::string(url) + "': only http and https addresses are opened");
        return false;
    }
    // A copy of the pointer, so the opener stays alive if SetOpener replaces it during the call.
    auto opener = Current();
    if (!opener) {
        opener = std::make_shared<SdlUrlOpener>();
    }
    if (!opener->OpenChecked(std::string(url))) {
        Log::Error("the system could not open '" + std::string(url) + "'");
        return false;
    }
    return true;
}

void UrlOpener::SetOpener(std::shared_ptr<IUrlOpener> opener) {
    Current() = std::move(opener);
}

bool SdlUrlOpener::OpenChecked(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace engine
