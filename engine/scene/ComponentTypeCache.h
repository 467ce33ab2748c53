#pragma once
// What SceneObject's component lookups use instead of a dynamic_cast per component: for each
// component type met (its most derived type), the answer of dynamic_cast to each looked-up type,
// worked out by one dynamic_cast on first use and then read from a table. The answer depends only
// on the two types (a complete object's base subobjects sit at fixed offsets), so it is exactly
// the dynamic_cast's, base classes and interfaces included. Records live for the process; main
// thread only, as the scene is.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentTypeCache {
public:
    // The record of one most derived component type; the same reference on every call.
    class Record {
    public:
        // dynamic_cast<T*>(component), for a complete component whose most derived type is this one.
        template <class T> T* Cast(Component* component) const {
            const std::size_t target = TargetIndex<T>();
            if (target >= offsets_.size()) {
                offsets_.resize(target + 1, kUnknown);
            }
            std::ptrdiff_t& offset = offsets_[target];
            if (offset == kUnknown) {
                T* cast = dynamic_cast<T*>(component);
                offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                              : kNoMatch;
                return cast;
            }
            if (offset == kNoMatch) {
                return nullptr;
            }
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }

    private:
        static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
        static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN + 1;
        // By target index: the offset from the Component subobject to the T subobject, or a mark.
        mutable std::vector<std::ptrdiff_t> offsets_;
    };

    static const Record& Of(const std::type_info& type);

private:
    static std::size_t NextTargetIndex();
    template <class T> static std::size_t TargetIndex() {
        static const std::size_t index = NextTargetIndex();
        return index;
    }
};

} // namespace engine
