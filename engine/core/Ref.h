#pragma once
// A weak handle that reads absent once the target is destroyed and never dangles.
// Keep Get()'s pointer within the current frame, never across a co_await.
#include <concepts>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), core_(dynamic_cast<const Object&>(target).Core()) {}
    Ref(T* target) {
        if (target) {
            *this = Ref(*target);
        }
    }
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : target_(other.target_), core_(other.core_) {}

    T* Get() const { return core_ && !core_->destroyed ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() {
        target_ = nullptr;
        core_.reset();
    }

private:
    template <class> friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const detail::ObjectCore> core_;
};

} // namespace engine
