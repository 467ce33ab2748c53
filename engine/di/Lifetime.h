#pragma once
// How long a registered type's instance lives. Both lifetimes make one instance per registering
// scope, on first use, owned and disposed by that scope; the two names say what the registration
// means to its reader (shared by the whole scope tree below, or belonging to this scope).
namespace engine::di {

enum class Lifetime { Singleton, Scoped };

} // namespace engine::di
