#pragma once
// Base of behaviours attached to a SceneObject, which owns them (others hold Ref<T>).
// Hooks are protected virtuals with empty defaults, called only by the engine (through Lifecycle);
// a subclass never calls the base. Their moments:
//   OnCreate      once, when the component first exists on an object active in hierarchy
//                 (AddComponent, Instantiate or the object's first activation), inside that call
//   OnEnable      after OnCreate and at every later enabling/activation, inside that call
//   OnStart       once, in the frame's next start pass, before the component's first OnUpdate
//   OnFixedUpdate each fixed step; OnUpdate each frame; OnLateUpdate after every OnUpdate
//   OnDisable     at disabling/deactivation (inside the call) and before destruction
//   OnDestroy     at the end of the frame it was destroyed in, only if OnCreate ran
//   OnTriggerEnter/Stay/Exit, OnParticleSystemStopped, OnAnimationEvent: from the engine systems
//   OnApplicationPause/Focus/Quit: from the platform events at the start of a frame
// Each hook call is an exception boundary: an escaping exception is logged with the component as
// context and the walk goes on.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/ComponentTypeCache.h"

namespace engine {

class SceneObject;
class Transform;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;
    std::string DebugName() const override;

    // Enabled components of active objects are updated; disabling runs OnDisable inside the call.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Valid from construction; fires when the component is destroyed (end of frame).
    CancellationToken DestroyCancellationToken() const { return destroySource_.Token(); }

    // Runs `routine` (already started: tasks are eager) owned by this component. Ended by
    // StopRoutine, by the object's deactivation or by destruction: its frame is destroyed, so its
    // locals unwind and no catch runs (a routine that ends itself, or the frame it awaits, goes
    // when the running resumption returns). An exception escaping it is logged as an unhandled
    // error of the routine. Answers a handle for StopRoutine (0 when the routine finished at once).
    std::uint64_t StartRoutine(Task<void> routine);
    void StopRoutine(std::uint64_t routine);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const { return routines_.size(); }

    // Lookups on this component's object; see SceneObject.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();
    // For components without per-frame hooks (transforms): the frame walks skip them.
    void ExcludeFromFrameWalks() { walked_ = false; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Component& other) { (void)other; }
    virtual void OnTriggerStay(Component& other) { (void)other; }
    virtual void OnTriggerExit(Component& other) { (void)other; }
    virtual void OnParticleSystemStopped() {}
    virtual void OnAnimationEvent(std::string_view name) { (void)name; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Subscription;
    void Own(Subscription subscription) { owned_.push_back(std::move(subscription)); }
    // This component's entry in the type cache that the lookups read, taken on first use (always on
    // a complete component: lookups reach components only once they are attached).
    const ComponentTypeCache::Record& TypeRecord() const {
        if (!typeRecord_) {
            typeRecord_ = &ComponentTypeCache::Of(typeid(*this));
        }
        return *typeRecord_;
    }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;         // OnCreate ran
    bool enabledNotified_ = false; // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool walked_ = true; // false: never in the frame walks (no per-frame hooks)
    CancellationTokenSource destroySource_;
    std::uint64_t nextRoutine_ = 1;
    std::map<std::uint64_t, std::uint64_t> routines_; // routine handle -> detached frame id
    std::vector<Subscription> owned_;                 // AddTo(component): ended newest first at destruction
    mutable const ComponentTypeCache::Record* typeRecord_ = nullptr;
};

} // namespace engine

#include "engine/scene/SceneObject.h"
