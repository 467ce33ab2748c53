#pragma once
// Thrown when a resolution cannot complete: a key that no scope up the chain registers, or a type
// whose construction needs itself. The message names the chain of keys being resolved, outermost
// first ("cannot resolve C: A -> B -> C", "cycle: A -> B -> A"). A start-up failure: not caught here.
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace engine::di {

class ResolveError : public Error {
public:
    // `chain` ends with the key that was missing.
    static ResolveError Missing(std::vector<std::string> chain);
    // `chain` starts and ends with the key that needed itself.
    static ResolveError Cycle(std::vector<std::string> chain);

    const std::vector<std::string>& Chain() const { return chain_; }

private:
    ResolveError(const std::string& text, std::vector<std::string> chain);
    std::vector<std::string> chain_;
};

} // namespace engine::di
