/*
 * Builds a scope from a ContainerBuilder, makes instances on demand and tears them down in
 * reverse. Apply turns records into slots and bindings, injects scene components, then makes the
 * entry points. Resolve walks from a scope up its parents to a binding, and Provide makes or
 * returns that slot's instance, following the shared chain to detect cycles. ScheduleStart must
 * follow a build for entry points to start, and Dispose ends children before the scope's own
 * instances.
 */
#include "engine/di/Scope.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ResolveError.h"
#include "engine/di/detail/SceneScopeRegistry.h"
#include "engine/scene/Component.h"

namespace engine::di {

// One registration and its instance. Bindings, created_ and entryPoints_ hold raw pointers to
// slots, so slots are allocated one by one and stay put while slots_ grows.
struct Scope::Slot {
    std::unique_ptr<detail::RegistrationRecord> record;
    detail::CreatedObject created;
    bool ready = false;
    bool constructing = false;
};

namespace {
// The keys being resolved right now, outermost first, across scopes: a child's request may make a
// parent's instance, whose dependencies are then resolved from the parent.
struct ChainLink {
    detail::TypeKey key;
    const void* slot; // null for a component being injected
};
std::vector<ChainLink>& Chain() {
    static std::vector<ChainLink> chain;
    return chain;
}

// Pops its link on unwinding too, so a resolution that throws leaves the chain as it found it.
struct ChainGuard {
    ChainGuard(const detail::TypeKey& key, const void* slot) { Chain().push_back({key, slot}); }
    ~ChainGuard() { Chain().pop_back(); }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
};

// Names the links from index `from` on, then `last`, which has no link of its own yet: links A, B
// with last C give A, B, C.
std::vector<std::string> ChainNames(std::size_t from, const detail::TypeKey& last) {
    std::vector<std::string> names;
    const auto& chain = Chain();
    for (std::size_t i = from; i < chain.size(); ++i) {
        names.push_back(chain[i].key.Name());
    }
    names.push_back(last.Name());
    return names;
}
} // namespace

Scope::Scope(Scope* parent) : parent_(parent), resolver_(*this) {}

Scope::~Scope() = default;

std::string Scope::DebugName() const {
    return "scope " + std::to_string(Serial());
}

ObjectPtr<Scope> Scope::CreateRoot(ContainerBuilder& builder) {
    auto root = ObjectPtr<Scope>(new Scope(nullptr));
    try {
        root->Apply(builder);
    } catch (...) {
        root->Dispose();
        throw;
    }
    return root;
}

Scope& Scope::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
    ENGINE_ASSERT(!disposed_, "CreateScope on a disposed scope");
    ContainerBuilder builder;
    if (configure) {
        configure(builder);
    }
    auto child = ObjectPtr<Scope>(new Scope(this));
    Scope& result = *child;
    // The parent owns the child before Apply runs, so on a failure Dispose can take it out again
    // through ReleaseChild.
    children_.emplace(result.Serial(), std::move(child));
    try {
        result.Apply(builder);
    } catch (...) {
        // Whatever the failed build made is disposed; the error is the caller's start-up failure.
        result.Dispose();
        throw;
    }
    return result;
}

void Scope::Apply(ContainerBuilder& builder) {
    for (auto& record : builder.records_) {
        auto slot = std::make_unique<Slot>();
        slot->record = std::move(record);
        const auto& added = *slot->record;
        // Every key of a registration leads to the same slot, so resolving it by its own type or
        // by an interface yields one instance.
        auto bind = [&](const detail::TypeKey& key, detail::Upcast upcast) {
            const bool inserted = bindings_.try_emplace(key.index, Binding{slot.get(), upcast}).second;
            ENGINE_ASSERT(inserted, key.Name() + " is registered twice in one scope");
        };
        if (added.implicitSelf || added.explicitSelf) {
            bind(added.self, added.selfUpcast);
        }
        for (const auto& binding : added.interfaces) {
            bind(binding.key, binding.upcast);
        }
        if (added.startAsync) {
            entryPoints_.push_back(slot.get());
        }
        // Instances and components exist already; only Created slots wait for Provide.
        slot->ready = added.kind != detail::RegistrationKind::Created;
        slots_.push_back(std::move(slot));
    }
    builder.records_.clear();

    // Scene instances first, so what their InjectFields makes (the canvas's presenters) is
    // subscribed before any entry point exists.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (slot.record->kind == detail::RegistrationKind::Component && slot.record->injectFields) {
            ChainGuard link(slot.record->self, nullptr);
            slot.record->injectFields(slot.record->instance(), resolver_);
        }
    }
    // An entry point that was already made as a dependency is simply returned by Provide, not made
    // twice.
    for (Slot* slot : std::vector<Slot*>(entryPoints_)) {
        Provide(*slot, slot->record->self);
    }
}

void* Resolver::ResolveKey(const detail::TypeKey& key) {
    return scope_.Resolve(key);
}

void* Scope::Resolve(const detail::TypeKey& key) {
    ENGINE_ASSERT(!disposed_, "Resolve<" + key.Name() + "> on a disposed scope");
    // The nearest scope that binds the key wins, so a child's registration hides its parent's.
    for (Scope* scope = this; scope; scope = scope->parent_) {
        auto it = scope->bindings_.find(key.index);
        if (it != scope->bindings_.end()) {
            const Binding binding = it->second;
            // Provide returns a pointer to the registered type; the upcast converts it to the
            // key's type, because Resolver::Resolve casts the void pointer directly to that.
            return binding.upcast(scope->Provide(*binding.slot, key));
        }
    }
    throw ResolveError::Missing(ChainNames(0, key));
}

// Returns the slot's instance, making it on the first request. A request for a slot that is still
// constructing means the type needs itself, and throws.
void* Scope::Provide(Slot& slot, const detail::TypeKey& requested) {
    if (slot.record->kind != detail::RegistrationKind::Created) {
        return slot.record->instance();
    }
    if (slot.ready) {
        return slot.created.object;
    }
    if (slot.constructing) {
        const auto& chain = Chain();
        // Skips the links that lead up to the cycle: for X, A, B and a new request for A, the
        // search stops at index 1 and the error reads A -> B -> A.
        std::size_t from = 0;
        while (from < chain.size() && chain[from].slot != &slot) {
            ++from;
        }
        throw ResolveError::Cycle(ChainNames(from, requested));
    }
    slot.constructing = true;
    // Clears the flag when create throws as well, so a later request tries again rather than
    // reporting a false cycle.
    struct Reset {
        Slot& slot;
        ~Reset() { slot.constructing = false; }
    } reset{slot};
    ChainGuard link(requested, &slot);
    // The registering scope makes it: its dependencies resolve from here upward.
    slot.created = slot.record->create(resolver_);
    slot.ready = true;
    // Recorded after create returns, so dependencies precede their users: if A needs B, the order
    // is B, A, and Dispose walks it backwards.
    created_.push_back(&slot);
    return slot.created.object;
}

Scope& Resolver::CreateScope(const std::function<void(ContainerBuilder&)>& configure) {
    Scope& child = scope_.CreateChild(configure);
    child.ScheduleStart();
    return child;
}

void Scope::ScheduleStart() {
    if (entryPoints_.empty() || disposed_) {
        return;
    }
    ENGINE_ASSERT(Engine::Exists(), "a scope with entry points needs a running Engine to start them");
    // Captures a Ref, not a bare pointer, because the scope may end before the start pass runs.
    Engine::Current().QueueStart([self = Ref<Scope>(*this)] {
        if (Scope* scope = self.Get()) {
            scope->StartEntryPoints();
        }
    });
}

void Scope::StartEntryPoints() {
    if (disposed_ || entryPointsStarted_) {
        return;
    }
    entryPointsStarted_ = true;
    const CancellationToken token = entryPointCancellation_.Token();
    // Iterates a copy, since a start that disposes this scope clears entryPoints_ during the loop.
    const auto points = entryPoints_;
    for (Slot* slot : points) {
        // A start may end this scope (the memory stays until the sweep; the slots do not).
        if (disposed_) {
            return;
        }
        // Catches what the call itself throws, so one failing entry point does not keep the next
        // from starting.
        try {
            slot->record->startAsync(slot->created.object, token).ForgetAsRoutine();
        } catch (...) {
            Log::Exception(std::current_exception(), "entry point StartAsync", this);
        }
    }
}

void Scope::AddTo(Component& owner) {
    ENGINE_ASSERT(!disposed_, "AddTo on a disposed scope");
    Ref<Scope> self(*this);
    Subscription binding = owner.DestroyCancellationToken().Register([self] {
        if (Scope* scope = self.Get()) {
            scope->Dispose();
        }
    });
    // Returning here also keeps new bindings out of lists that Dispose has already cleared.
    if (disposed_) {
        return; // the owner was already destroyed
    }
    ownerBindings_.push_back(std::move(binding));
    sceneBindings_.push_back(detail::SceneScopeRegistry::Add(*this, owner));
}

void Scope::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before any other work, so a nested Dispose returns at once and an instance that resolves
    // from this scope while being disposed hits the assertion.
    disposed_ = true;
    entryPointCancellation_.Cancel();
    while (!children_.empty()) {
        auto newest = std::prev(children_.end());
        // Taken out of the map and cut from its parent first, so the child's own Dispose marks it
        // destroyed instead of calling back into ReleaseChild.
        ObjectPtr<Scope> child = std::move(newest->second);
        children_.erase(newest);
        child->parent_ = nullptr;
        child->Dispose();
    }
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
        Slot& slot = **it;
        if (slot.created.dispose) {
            // A throwing Dispose is logged, and the remaining instances still get theirs.
            try {
                slot.created.dispose(slot.created.object);
            } catch (...) {
                Log::Exception(std::current_exception(), "Dispose of " + slot.record->self.Name(), this);
            }
        }
    }
    // A second pass, so each Dispose call above runs while the scope's other instances still
    // exist.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
        (*it)->created.owner.reset();
    }
    created_.clear();
    entryPoints_.clear();
    bindings_.clear();
    slots_.clear();
    entryPointCancellation_.Dispose();
    for (auto& binding : ownerBindings_) {
        binding.Dispose();
    }
    ownerBindings_.clear();
    for (std::uint64_t id : sceneBindings_) {
        detail::SceneScopeRegistry::Remove(id);
    }
    sceneBindings_.clear();
    if (Scope* parent = std::exchange(parent_, nullptr)) {
        parent->ReleaseChild(*this); // buries this scope: its memory lasts until the sweep
    } else {
        MarkDestroyed();
    }
}

// Drops the parent's ownership of a child that ended by itself; a child no longer in the map is
// ignored.
void Scope::ReleaseChild(Scope& child) {
    auto it = children_.find(child.Serial());
    if (it != children_.end()) {
        ObjectPtr<Scope> released = std::move(it->second);
        children_.erase(it);
    }
}

} // namespace engine::di
