#pragma once
// The key a registration answers to: a type's identity, with a readable name for error messages.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine::di::detail {

struct TypeKey {
    std::type_index index;

    template <class T> static TypeKey Of() { return TypeKey{std::type_index(typeid(T))}; }
    std::string Name() const; // demangled, namespaces included
    bool operator==(const TypeKey& other) const { return index == other.index; }
};

} // namespace engine::di::detail
