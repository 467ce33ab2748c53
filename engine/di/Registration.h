#pragma once
// What a ContainerBuilder call answers, to choose the keys the registration is found by. A
// registration answers to its own type until the first As<I>(), which replaces that key; AsSelf()
// adds it back. Valid while its builder is (inside the configure call).
#include <type_traits>

#include "engine/di/detail/RegistrationRecord.h"

namespace engine::di {

template <class T> class Registration {
public:
    explicit Registration(detail::RegistrationRecord& record) : record_(&record) {}

    template <class I> Registration& As() {
        static_assert(std::is_convertible_v<T*, I*>, "As<I>() needs the registered type to derive from I");
        if constexpr (std::is_same_v<I, T>) {
            return AsSelf();
        } else {
            record_->implicitSelf = false;
            const auto key = detail::TypeKey::Of<I>();
            for (const auto& binding : record_->interfaces) {
                if (binding.key == key) {
                    return *this;
                }
            }
            record_->interfaces.push_back({key, &detail::UpcastTo<T, I>});
            return *this;
        }
    }
    Registration& AsSelf() {
        record_->explicitSelf = true;
        return *this;
    }

private:
    detail::RegistrationRecord* record_;
};

} // namespace engine::di
