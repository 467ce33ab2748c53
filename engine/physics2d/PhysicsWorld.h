#pragma once
// The process-wide 2D trigger world. Enabled colliders join it; it attaches itself to the current
// Engine's Physics phase (again when the Engine is recreated) and, at every fixed step, reports
// trigger contacts to every component on both objects (Component::OnTriggerEnter/Stay/Exit, the
// other side's collider as argument). Rules of a step:
//   - a pair counts when the shapes overlap, at least one collider is a trigger, the layer matrix
//     (Layers::Collide) lets the two objects' layers touch, and the colliders sit on different objects and
//     bodies;
//   - the first step of an overlap reports enter and then stay; every step of the overlap reports
//     stay (so an overlap of n steps gives n stays); the first step without it reports exit;
//   - pairs go in (lower serial, higher serial) order, the lower-serial side first;
//   - a collider disabled, deactivated or destroyed gets its exits at the next step (a destroyed
//     one's to the surviving side only, the argument then reads IsDestroyed()); a collider whose
//     object awaits destruction keeps reporting until the end of its frame, unless it was set to
//     stop at the destroy request (Collider2D::SetStopsReportingOnDestroy): it then counts as
//     disabled from the SceneObject::Destroy call on.
// Reports may enable, disable or destroy anything: what a report switched off is skipped for the
// rest of the step and its exits come at the next one.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class Collider2D;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    // Called by Collider2D when it is enabled / disabled; contacts are kept until the next step.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    // One fixed step's trigger pass; the Engine runs it in the Physics phase.
    void Step();
    std::size_t ContactCount() const { return contacts_.size(); }

    // Forgets colliders, contacts and the Engine attachment (test reset).
    void Reset();

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Contact(Collider2D& low, Collider2D& high);
        // The pins keep a destroyed collider's memory until its exit has been delivered, so the
        // pointers stay valid; liveness is read through IsDestroyed().
        Collider2D* low;
        Collider2D* high;
        detail::Pin lowPin;
        detail::Pin highPin;
    };
    struct Overlap {
        PairKey key;
        Collider2D* low;
        Collider2D* high;
    };
    enum class Report { EnterStay, Stay, Exit };
    struct Event {
        Report report;
        PairKey key;
        std::unique_ptr<Contact> exited; // Exit only: the contact taken out of the table
    };

    PhysicsWorld() = default;
    void EnsureAttached();
    std::vector<Overlap> FindOverlaps() const;
    void Deliver(Event& event);

    std::vector<Ref<Collider2D>> colliders_;
    std::map<PairKey, std::unique_ptr<Contact>> contacts_;
    Subscription attachment_;
    std::weak_ptr<void> attachedMarker_; // expires when the Engine that runs our system goes
};

} // namespace engine
