#include "engine/physics2d/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
TestResetEntry resetEntry{"engine::PhysicsWorld", [] { PhysicsWorld::Instance().Reset(); }};

const Rigidbody2D* AttachedBody(const Collider2D& collider) {
    return collider.GetComponentInParent<Rigidbody2D>();
}

bool Participates(const Collider2D& collider) {
    if (!collider.IsActiveAndEnabled() || collider.IsStoppedByDestroy()) {
        return false;
    }
    const Rigidbody2D* body = AttachedBody(collider);
    return !body || body->Simulated();
}

using Hook = void (*)(Component&, Component&);

// Every component on the collider's object hears it, in add order, the collider included. A hook
// may add components (the snapshot keeps the walk to those there at the start) or end them (read
// through IsDestroyed: an ended component's memory stays until the sweep after the frame, so the
// snapshot's plain pointers stay valid for the step). One buffer serves every report, each nested
// report using the part past the one it interrupts.
void Tell(Collider2D& side, Collider2D& other, Hook hook) {
    static std::vector<Component*> receivers;
    const std::size_t start = receivers.size();
    for (const auto& component : side.GetSceneObject().Components()) {
        receivers.push_back(component.get());
    }
    const std::size_t end = receivers.size();
    for (std::size_t i = start; i < end; ++i) {
        Component* receiver = receivers[i];
        if (!receiver->IsDestroyed()) {
            hook(*receiver, other);
        }
    }
    receivers.resize(start);
}

void TellBoth(Collider2D& low, Collider2D& high, Hook hook) {
    Tell(low, high, hook);
    Tell(high, low, hook);
}
} // namespace

PhysicsWorld::Contact::Contact(Collider2D& low, Collider2D& high)
    : low(&low), high(&high), lowPin(low), highPin(high) {}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider2D& collider) {
    EnsureAttached();
    for (const auto& known : colliders_) {
        if (known.Get() == &collider) {
            return;
        }
    }
    colliders_.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    std::erase_if(colliders_, [&](const Ref<Collider2D>& known) { return known.Get() == &collider; });
}

void PhysicsWorld::EnsureAttached() {
    if (!attachedMarker_.expired() || !Engine::Exists()) {
        return;
    }
    // The marker lives inside the system's function, so it expires with the Engine that owns it;
    // contacts left from that Engine name objects that are gone.
    contacts_.clear();
    std::erase_if(colliders_, [](const Ref<Collider2D>& known) { return !known; });
    auto marker = std::make_shared<int>(0);
    attachedMarker_ = marker;
    attachment_ = Engine::Current().AddSystem(FramePhase::Physics, [this, marker] {
        (void)marker;
        Step();
    });
}

void PhysicsWorld::Reset() {
    attachment_.Dispose();
    attachedMarker_.reset();
    contacts_.clear();
    colliders_.clear();
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() const {
    // What the pair tests read, taken once per collider (no report runs before the pairs are found).
    struct Entry {
        Collider2D* collider;
        Collider2D::WorldShape shape;
        float minX;
        float maxX;
        float halfHeight;
        const Rigidbody2D* body;
        const SceneObject* object;
        std::uint32_t meets; // Layers::CollisionMask of the object's layer
        int layer;
        bool trigger;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (const auto& known : colliders_) {
        Collider2D* collider = known.Get();
        if (collider && Participates(*collider)) {
            Collider2D::WorldShape shape = collider->Shape();
            const SceneObject& object = collider->GetSceneObject();
            entries.push_back({collider, shape, shape.MinX(), shape.MaxX(), shape.HalfHeight(),
                               AttachedBody(*collider), &object, Layers::CollisionMask(object.Layer()),
                               object.Layer(), collider->IsTrigger()});
        }
    }
    // Sort and sweep on x: only shapes whose x spans meet are tested, and of those only the ones
    // whose y spans are not apart by more than rounding get the exact test.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.minX != b.minX) {
            return a.minX < b.minX;
        }
        return a.collider->Serial() < b.collider->Serial();
    });
    std::vector<Overlap> overlaps;
    std::vector<const Entry*> open;
    for (const Entry& entry : entries) {
        std::erase_if(open, [&](const Entry* other) { return other->maxX < entry.minX; });
        for (const Entry* other : open) {
            if (!other->trigger && !entry.trigger) {
                continue;
            }
            if (other->object == entry.object || (entry.body && entry.body == other->body)) {
                continue;
            }
            if ((other->meets >> entry.layer & 1u) == 0) {
                continue;
            }
            const float reach = other->halfHeight + entry.halfHeight;
            if (Mathf::Abs(entry.shape.center.y - other->shape.center.y) > reach + reach * 1e-4f + 1e-4f) {
                continue;
            }
            if (!Collider2D::WorldShape::Overlap(other->shape, entry.shape)) {
                continue;
            }
            Collider2D* a = other->collider;
            Collider2D* b = entry.collider;
            if (a->Serial() > b->Serial()) {
                std::swap(a, b);
            }
            overlaps.push_back({{a->Serial(), b->Serial()}, a, b});
        }
        open.push_back(&entry);
    }
    std::sort(overlaps.begin(), overlaps.end(),
              [](const Overlap& a, const Overlap& b) { return a.key < b.key; });
    return overlaps;
}

void PhysicsWorld::Step() {
    std::erase_if(colliders_, [](const Ref<Collider2D>& known) { return !known; });
    std::vector<Overlap> overlaps = FindOverlaps();

    // Merge this step's overlaps with the contacts of the last one; both are in key order, so the
    // events come out in pair order.
    std::vector<Event> events;
    events.reserve(overlaps.size() + contacts_.size());
    auto contact = contacts_.begin();
    std::size_t index = 0;
    while (contact != contacts_.end() || index < overlaps.size()) {
        if (index == overlaps.size() ||
            (contact != contacts_.end() && contact->first < overlaps[index].key)) {
            events.push_back({Report::Exit, contact->first, std::move(contact->second)});
            contact = contacts_.erase(contact);
        } else if (contact == contacts_.end() || overlaps[index].key < contact->first) {
            const Overlap& overlap = overlaps[index];
            contacts_.emplace(overlap.key, std::make_unique<Contact>(*overlap.low, *overlap.high));
            events.push_back({Report::EnterStay, overlap.key, nullptr});
            ++index;
        } else {
            events.push_back({Report::Stay, contact->first, nullptr});
            ++contact;
            ++index;
        }
    }
    for (Event& event : events) {
        Deliver(event);
    }
}

void PhysicsWorld::Deliver(Event& event) {
    if (event.report == Report::Exit) {
        Contact& gone = *event.exited;
        if (!gone.low->IsDestroyed()) {
            Tell(*gone.low, *gone.high, &Lifecycle::TriggerExit);
        }
        if (!gone.high->IsDestroyed()) {
            Tell(*gone.high, *gone.low, &Lifecycle::TriggerExit);
        }
        return;
    }
    auto found = contacts_.find(event.key);
    if (found == contacts_.end()) {
        return;
    }
    Collider2D& low = *found->second->low;
    Collider2D& high = *found->second->high;
    // An earlier report of this step may have switched either side off.
    if (event.report == Report::EnterStay) {
        if (!Participates(low) || !Participates(high)) {
            contacts_.erase(found); // never entered, so no exit is owed
            return;
        }
        TellBoth(low, high, &Lifecycle::TriggerEnter);
    }
    if (!Participates(low) || !Participates(high)) {
        return; // the exits come at the next step
    }
    TellBoth(low, high, &Lifecycle::TriggerStay);
}

} // namespace engine
