#pragma once
// One registration as the builder hands it to its scope, with the type erased: the keys it answers
// to (each with the pointer adjustment from the registered type), and how to make or fetch it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Lifetime.h"
#include "engine/di/detail/TypeKey.h"

namespace engine::di {
class Resolver;
}

namespace engine::di::detail {

// Converts a registered T* (erased) to the key's I* (erased).
using Upcast = void* (*)(void*);
template <class From, class To> void* UpcastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

struct KeyBinding {
    TypeKey key;
    Upcast upcast;
};

enum class RegistrationKind {
    Created,   // made by the scope on first use, owned and disposed by it
    Instance,  // handed in; never disposed by the scope
    Component, // a scene instance: InjectFields at build; never disposed by the scope
};

// What a creation hands to its scope: the object, what frees it, and its Dispose when it has one.
struct CreatedObject {
    void* object = nullptr;
    std::shared_ptr<void> owner;
    void (*dispose)(void*) = nullptr;
};

struct RegistrationRecord {
    RegistrationKind kind = RegistrationKind::Created;
    Lifetime lifetime = Lifetime::Singleton;
    TypeKey self{typeid(void)};
    Upcast selfUpcast = nullptr;
    bool implicitSelf = true;  // until the first As<I>()
    bool explicitSelf = false; // AsSelf()
    std::vector<KeyBinding> interfaces;
    std::function<CreatedObject(Resolver&)> create;   // Created
    std::function<void*()> instance;                  // Instance, Component: asserts the target lives
    void (*injectFields)(void*, Resolver&) = nullptr; // Component with InjectFields
    Task<void> (*startAsync)(void*, CancellationToken) = nullptr; // entry points
};

} // namespace engine::di::detail
