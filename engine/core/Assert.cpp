/*
 * Builds one text from condition, message and place, so the logged line and the thrown
 * AssertionFailure read the same.
 */
#include "engine/core/Assert.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::detail {

void AssertFailed(const char* condition, const std::string& message, const char* file, int line) {
    std::string text = fmt::format("assertion failed: {} ({}) at {}:{}", message, condition, file, line);
    Log::Error(text);
    throw AssertionFailure(text);
}

} // namespace engine::detail
