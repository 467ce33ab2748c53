#pragma once
// A built container: the instances it made, its child scopes and its entry points. A child scope is
// owned by its parent and ended before it; a LifetimeScope's scope ends with its component, the
// root scope through RootScope. A Scope is an engine::Object: once ended it reads as destroyed and
// its memory stays until the end-of-frame sweep, so a reference kept within the frame stays safe
// (keep a Ref<Scope> across frames). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "engine/di/detail/RegistrationRecord.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Component;
}

namespace engine::di {

class ContainerBuilder;

class Scope final : public Object {
public:
    ~Scope() override;

    Resolver& GetResolver() { return resolver_; }
    Scope* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    bool IsDisposed() const { return disposed_; }
    bool HasEntryPoints() const { return !entryPoints_.empty(); }
    std::string DebugName() const override;

    // Idempotent. In order: cancels the entry points' token, ends the child scopes newest first,
    // calls Dispose() on what this scope made (when the type has one), newest completed creation
    // first, then destroys those instances in the same order.
    void Dispose();
    // Ends this scope when `owner` is destroyed (at the end of the frame its object is destroyed),
    // or when the owner's scene unloads, before the scene's objects go. At once if owner is gone.
    void AddTo(Component& owner);

private:
    friend class Resolver;
    friend class LifetimeScope;
    friend class RootScope;
    struct Slot;
    struct Binding {
        Slot* slot;
        detail::Upcast upcast;
    };

    explicit Scope(Scope* parent);
    // A root scope (no parent) built from `builder`; on a failure it is ended and the error rethrown.
    static ObjectPtr<Scope> CreateRoot(ContainerBuilder& builder);
    Scope& CreateChild(const std::function<void(ContainerBuilder&)>& configure);
    void Apply(ContainerBuilder& builder);
    void* Resolve(const detail::TypeKey& key);
    void* Provide(Slot& slot, const detail::TypeKey& requested);
    void ReleaseChild(Scope& child);
    // Starts the entry points once (registration order), unless the scope has ended.
    void StartEntryPoints();
    // Every kind of scope, right after its build: queues StartEntryPoints on the engine's next
    // start pass (the rule is at ContainerBuilder::RegisterEntryPoint).
    void ScheduleStart();

    Scope* parent_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::unordered_map<std::type_index, Binding> bindings_;
    std::vector<Slot*> created_; // completion order
    std::vector<Slot*> entryPoints_;
    std::map<std::uint64_t, ObjectPtr<Scope>> children_; // by serial: creation order
    CancellationTokenSource entryPointCancellation_;
    std::vector<Subscription> ownerBindings_;
    std::vector<std::uint64_t> sceneBindings_;
    Resolver resolver_;
    bool disposed_ = false;
    bool entryPointsStarted_ = false;
};

} // namespace engine::di
