#pragma once
// Readable C++ type names for log lines and debug names: "engine::Camera" rather than the
// compiler's mangled form. Falls back to the mangled name when it cannot be demangled.
#include <string>
#include <typeinfo>

namespace engine {

class TypeName {
public:
    static std::string Of(const std::type_info& type);
};

} // namespace engine
