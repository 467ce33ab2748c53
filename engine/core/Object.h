#pragma once
// Base of scene objects, components and every class with member coroutines (presenters, entry
// points, factories). Liveness ends at destruction: Refs read absent from then on. Memory goes at
// the end-of-frame sweep, once no coroutine frame pins it (a Task pins every Object among its
// parameters, *this included), so a member coroutine resumed after its owner's destruction runs on
// valid memory. Objects that run member coroutines are owned through ObjectPtr (or by a scene),
// never deleted directly.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct ObjectCore {
    std::uint64_t serial = 0;
    bool destroyed = false;
    int pins = 0;
};
} // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return core_->destroyed; }
    std::uint64_t Serial() const { return core_->serial; } // creation order: every walk's tie-breaker
    const std::shared_ptr<detail::ObjectCore>& Core() const { return core_; }
    // What log lines name this object by ("Card 12", "CardView on Card 12").
    virtual std::string DebugName() const;
    // A coroutine frame holds this object's memory (or, for an owner, that of something it owns).
    virtual bool IsPinned() const { return core_->pins > 0; }

protected:
    Object();
    // Ends liveness now; memory is released by whoever owns it (through the sweep).
    void MarkDestroyed() { core_->destroyed = true; }

private:
    friend struct ObjectDeleter;
    std::shared_ptr<detail::ObjectCore> core_;
};

// Deleting through ObjectPtr ends liveness at once and frees the memory at the next sweep.
struct ObjectDeleter {
    void operator()(Object* object) const;
};
template <class T> using ObjectPtr = std::unique_ptr<T, ObjectDeleter>;

template <class T, class... Args> ObjectPtr<T> MakeObject(Args&&... args) {
    return ObjectPtr<T>(new T(std::forward<Args>(args)...));
}

namespace detail {
// The graveyard: destroyed objects wait here until unpinned, then the sweep frees them.
void Bury(std::unique_ptr<Object> object);
// Frees every buried object that no coroutine frame pins; `all` frees pinned ones too (shutdown).
void Sweep(bool all = false);
std::size_t BuriedCount();

// Keeps an Object's memory alive while held (a coroutine frame holds one per Object parameter).
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object& object) : core_(object.Core()) { ++core_->pins; }
    Pin(Pin&& other) noexcept : core_(std::move(other.core_)) {}
    Pin& operator=(Pin&&) = delete;
    ~Pin() {
        if (core_) {
            --core_->pins;
        }
    }

private:
    std::shared_ptr<ObjectCore> core_;
};
} // namespace detail

} // namespace engine
