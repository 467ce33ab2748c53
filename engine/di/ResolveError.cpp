#include "engine/di/ResolveError.h"

namespace engine::di {

namespace {
std::string Join(const std::vector<std::string>& chain) {
    std::string text;
    for (const auto& name : chain) {
        if (!text.empty()) {
            text += " -> ";
        }
        text += name;
    }
    return text;
}
} // namespace

ResolveError::ResolveError(const std::string& text, std::vector<std::string> chain)
    : Error(text), chain_(std::move(chain)) {}

ResolveError ResolveError::Missing(std::vector<std::string> chain) {
    // The text is made before the chain moves into the error: GCC evaluates arguments right to left.
    const std::string text =
        "cannot resolve " + (chain.empty() ? std::string("?") : chain.back()) + ": " + Join(chain);
    return ResolveError(text, std::move(chain));
}

ResolveError ResolveError::Cycle(std::vector<std::string> chain) {
    const std::string text = "cycle: " + Join(chain);
    return ResolveError(text, std::move(chain));
}

} // namespace engine::di
