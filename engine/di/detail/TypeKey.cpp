/*
 * Gives a type key its readable name through the C++ ABI demangler, or the raw name when
 * demangling fails.
 */
#include "engine/di/detail/TypeKey.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine::di::detail {

std::string TypeKey::Name() const {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(index.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(index.name());
}

} // namespace engine::di::detail
