#pragma once
// How the container makes a registered type: its InjectDeps resolved left to right, the
// constructor, then InjectFields. Objects go through ObjectDeleter, so a presenter whose member
// coroutine still runs keeps its memory until the sweep.
#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "engine/di/Resolver.h"
#include "engine/di/detail/RegistrationRecord.h"

namespace engine::di::detail {

template <class T> struct DepsOf { using Type = Deps<>; };
template <class T>
requires requires {
    typename T::InjectDeps;
}
struct DepsOf<T> {
    using Type = typename T::InjectDeps;
};

template <class T>
concept HasInjectFields = requires(T& object, Resolver& resolver) {
    object.InjectFields(resolver);
};
template <class T>
concept HasDispose = requires(T& object) {
    object.Dispose();
};
template <class T>
concept EntryPoint = requires(T& object, CancellationToken token) {
    { object.StartAsync(token) } -> std::same_as<Task<void>>;
    object.Dispose();
};

template <class T, class... D> T* New(Resolver& resolver, Deps<D...>*) {
    // A braced list evaluates left to right (a parenthesised argument list need not), so the
    // dependencies are made in the order the class declares them.
    std::tuple<D&...> deps{resolver.template Resolve<D>()...};
    return std::apply(
        [](D&... args) -> T* {
            if constexpr (std::is_constructible_v<T, D&...>) {
                return new T(args...);
            } else {
                return new T{args...};
            }
        },
        deps);
}

template <class T> CreatedObject Create(Resolver& resolver) {
    T* object = New<T>(resolver, static_cast<typename DepsOf<T>::Type*>(nullptr));
    std::shared_ptr<T> owner;
    if constexpr (std::is_base_of_v<Object, T>) {
        owner = std::shared_ptr<T>(object, ObjectDeleter{});
    } else {
        owner = std::shared_ptr<T>(object);
    }
    if constexpr (HasInjectFields<T>) {
        object->InjectFields(resolver);
    }
    CreatedObject created;
    created.object = object;
    created.owner = std::move(owner);
    if constexpr (HasDispose<T>) {
        created.dispose = +[](void* target) { static_cast<T*>(target)->Dispose(); };
    }
    return created;
}

} // namespace engine::di::detail
