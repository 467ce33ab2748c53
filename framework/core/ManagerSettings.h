#pragma once
// The list of manager templates the context creates, in start-up order: a plain record held by value
// inside the project settings. An entry may be empty (it holds no reference and is skipped).
#include <optional>
#include <vector>

#include "framework/core/ComponentReference.h"
#include "framework/core/ManagerBase.h"

namespace KestrelFramework::Fw {

struct ManagerSettings {
    using Entry = std::optional<Ferro::ComponentReference<ManagerBase>>;

    const std::vector<Entry>& managers() const { return _managers; }

    std::vector<Entry> _managers;
};

} // namespace KestrelFramework::Fw
