#pragma once
// ENGINE_ASSERT guards the engine's invariants (a call in a wrong state, an index out of range).
// A failure logs one error line naming the condition and place, then throws AssertionFailure,
// which hook and routine boundaries log like any error. It stays on in every build.
#include <stdexcept>
#include <string>

namespace engine {

struct AssertionFailure : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void AssertFailed(const char* condition, const std::string& message, const char* file, int line);
} // namespace detail

} // namespace engine

#define ENGINE_ASSERT(condition, message)                                                                    \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::engine::detail::AssertFailed(#condition, (message), __FILE__, __LINE__);                       \
        }                                                                                                    \
    } while (false)
