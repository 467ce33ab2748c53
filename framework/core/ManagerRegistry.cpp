/*
 * Builds the managers one by one from the settings list and files each under the types it names.
 * An exception leaves the loop at once, so later entries are not created while earlier ones stay
 * registered.
 */
#include "framework/core/ManagerRegistry.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace KestrelFramework::Fw {

void ManagerRegistry::CreateManagers(Context& context, engine::SceneObject& parent,
                                     const ManagerSettings& settings) {
    // Each manager is registered before the next template is instantiated, so a manager's
    // Initialize sees exactly the managers listed before it.
    for (const auto& entry : settings.managers()) {
        if (!entry) {
            continue;
        }
        auto operation = entry->InstantiateComponentAsync(&parent, false);
        ManagerBase* manager = operation.WaitForCompletion();
        if (!manager) {
            throw engine::Error("manager template '" + entry->AssetGUID() +
                                "' carries no ManagerBase on its root");
        }
        // The types are asked for before Initialize but filed after it, so a manager cannot find
        // itself through the context while it initializes.
        const std::vector<std::type_index> types = manager->GetInstanceTypes();
        manager->Initialize(context);
        // Renaming before Register lets the duplicate-type error show the final name.
        if (std::string name = manager->GetName(); !name.empty()) {
            manager->GetSceneObject().SetName(std::move(name));
        }
        Register(*manager, types);
    }
}

void ManagerRegistry::Register(ManagerBase& manager, const std::vector<std::type_index>& types) {
    for (const auto& type : types) {
        // Each type is decided alone: a manager naming A and B, with A taken, is still filed under
        // B. The key counts as taken even when its manager has been destroyed.
        if (managers_.count(type) == 0) {
            managers_.emplace(type, engine::Ref<ManagerBase>(manager));
            continue;
        }
        engine::Log::Error(
            "ManagerRegistry: the manager '" + manager.GetSceneObject().Name() +
                "' names a type that another manager holds already; the first one stays registered",
            &manager);
    }
}

} // namespace KestrelFramework::Fw
