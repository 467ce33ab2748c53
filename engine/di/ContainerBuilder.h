#pragma once
// Collects a scope's registrations inside its configure call; the scope applies them at build, in
// registration order: scene components get their InjectFields first, then the entry points are made.
// Created types are owned and disposed by the scope; instances and components never are. One key
// registered twice in one scope is an assertion at build.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Ref.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/di/detail/Construct.h"

namespace engine::di {

class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // Made on first use: T::InjectDeps resolved left to right, T(deps...) (or T{deps...}), then
    // T::InjectFields(Resolver&) when T has one. Disposed (when T has Dispose) at scope end.
    template <class T> Registration<T> Register(Lifetime lifetime) {
        auto& record = Add<T>(detail::RegistrationKind::Created, lifetime);
        record.create = &detail::Create<T>;
        return Registration<T>(record);
    }
    // The scope keeps the instance alive; never disposed here.
    template <class T> Registration<T> RegisterInstance(std::shared_ptr<T> instance) {
        ENGINE_ASSERT(instance != nullptr, "RegisterInstance with a null instance");
        auto& record = Add<T>(detail::RegistrationKind::Instance, Lifetime::Singleton);
        record.instance = [instance = std::move(instance)]() -> void* { return instance.get(); };
        return Registration<T>(record);
    }
    // Owned elsewhere (a view, a state held by a factory). An engine::Object is held by Ref and
    // asserts on resolve once destroyed; anything else must outlive the scope. Never disposed here.
    template <class T>
    requires(!std::is_const_v<T>) Registration<T> RegisterInstance(T& instance) {
        auto& record = Add<T>(detail::RegistrationKind::Instance, Lifetime::Singleton);
        record.instance = Fetch(instance);
        return Registration<T>(record);
    }
    // A scene instance: its InjectFields (when it has one) runs at build, before the entry points are
    // made. Never disposed here.
    template <class T> Registration<T> RegisterComponent(T& component) {
        static_assert(std::is_base_of_v<Object, T>, "RegisterComponent takes a scene instance");
        auto& record = Add<T>(detail::RegistrationKind::Component, Lifetime::Singleton);
        record.instance = Fetch(component);
        if constexpr (detail::HasInjectFields<T>) {
            record.injectFields =
                +[](void* target, Resolver& resolver) { static_cast<T*>(target)->InjectFields(resolver); };
        }
        return Registration<T>(record);
    }
    // A single instance made at build; Dispose() at scope end with the other instances the scope
    // made. StartAsync(token) runs once, at the first start pass after the build, the same for every
    // kind of scope (a LifetimeScope's, a code child scope from Resolver::CreateScope, the root
    // scope): the build queues the start on the engine's start pass, in order with the OnStart of
    // the components that became active meanwhile. So a scope built in the update walk, late update
    // or the end of frame starts at the next frame's step 3 (after its platform events and time);
    // one built in physics or input, in the same frame's second pass (step 6); one built inside a
    // start pass, later in that pass; one built before the first Step, in that Step's step 3. A
    // scope that ends first never starts. The token fires at scope end; a failure is logged as an
    // unhandled routine error. An Engine must exist at the build.
    template <class T> Registration<T> RegisterEntryPoint() {
        static_assert(detail::EntryPoint<T>,
                      "an entry point has Task<void> StartAsync(CancellationToken) and void Dispose()");
        auto registration = Register<T>(Lifetime::Singleton);
        records_.back()->startAsync = +[](void* target, CancellationToken token) -> Task<void> {
            return static_cast<T*>(target)->StartAsync(token);
        };
        return registration;
    }

    std::size_t Count() const { return records_.size(); }

private:
    friend class Scope;

    template <class T> detail::RegistrationRecord& Add(detail::RegistrationKind kind, Lifetime lifetime) {
        auto record = std::make_unique<detail::RegistrationRecord>();
        record->kind = kind;
        record->lifetime = lifetime;
        record->self = detail::TypeKey::Of<T>();
        record->selfUpcast = &detail::UpcastTo<T, T>;
        records_.push_back(std::move(record));
        return *records_.back();
    }
    template <class T> static std::function<void*()> Fetch(T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return [ref = Ref<T>(target)]() -> void* {
                T* live = ref.Get();
                ENGINE_ASSERT(live != nullptr, "resolving " + detail::TypeKey::Of<T>().Name() +
                                                   ", destroyed before its scope ended");
                return live;
            };
        } else {
            return [pointer = &target]() -> void* { return pointer; };
        }
    }

    std::vector<std::unique_ptr<detail::RegistrationRecord>> records_;
};

} // namespace engine::di
