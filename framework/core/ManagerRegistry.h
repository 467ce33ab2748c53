#pragma once
// The context's map from a manager type to the manager filed under it. Lookup rules: exact type
// identity only (no search by base class or interface), null when the type is missing or its manager
// has been destroyed; a key never holds two managers and entries are never removed. Owned by the
// Context; main thread only. A returned pointer is kept within the current frame.
#include <map>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/core/ManagerBase.h"
#include "framework/core/ManagerSettings.h"

namespace engine {
class SceneObject;
}

namespace KestrelFramework::Fw {

class Context;

class ManagerRegistry {
public:
    // Instantiates every listed template under `parent`, in list order, initializes each with
    // `context` and files it under its types before the next one is created. Blocks while templates
    // load. Throws (engine::AssetLoadError, engine::Error) on an unloadable template, a template
    // without a ManagerBase or a failing Initialize; the managers made before stay registered. A type
    // that is already a key keeps its first manager and logs one error naming the later one.
    void CreateManagers(Context& context, engine::SceneObject& parent, const ManagerSettings& settings);

    template <class T> T* Get() const {
        auto it = managers_.find(std::type_index(typeid(T)));
        if (it == managers_.end()) {
            return nullptr;
        }
        return dynamic_cast<T*>(it->second.Get());
    }

    std::size_t Count() const { return managers_.size(); }

private:
    void Register(ManagerBase& manager, const std::vector<std::type_index>& types);

    std::map<std::type_index, engine::Ref<ManagerBase>> managers_;
};

} // namespace KestrelFramework::Fw
