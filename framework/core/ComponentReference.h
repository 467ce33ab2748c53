#pragma once
// A reference, by asset GUID, to an object template whose root carries a TComponent (manager
// templates in the project settings). Loading and instantiating go through the asset catalogue;
// each operation holds one load of the template until it is released. The reference owns nothing;
// instances belong to the parent they are created under.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ComponentOperation.h"

namespace KestrelFramework::Ferro {

template <class TComponent> class ComponentReference {
public:
    explicit ComponentReference(std::string assetGuid) : guid_(std::move(assetGuid)) {}

    const std::string& AssetGUID() const { return guid_; }

    // Instantiates the template under `parent` (the active scene's root when null); with
    // `instantiateInWorldSpace` the template's placement is kept as world placement. Completes with
    // the TComponent on the new root, null when the root carries none.
    ComponentOperation<TComponent> InstantiateComponentAsync(engine::SceneObject* parent,
                                                             bool instantiateInWorldSpace = false) const {
        engine::Ref<engine::SceneObject> parentRef(parent);
        const bool hasParent = parent != nullptr;
        return ComponentOperation<TComponent>::Start(
            guid_, true,
            [parentRef, hasParent, instantiateInWorldSpace](const engine::ObjectTemplate& source) {
                return RootComponent(
                    source.Instantiate(Parent(parentRef, hasParent), instantiateInWorldSpace));
            });
    }
    // The same, with the instance placed at the world `position` and `rotation`.
    ComponentOperation<TComponent> InstantiateComponentAsync(const engine::Vector3& position,
                                                             const engine::Quaternion& rotation,
                                                             engine::SceneObject* parent) const {
        engine::Ref<engine::SceneObject> parentRef(parent);
        const bool hasParent = parent != nullptr;
        return ComponentOperation<TComponent>::Start(
            guid_, true, [parentRef, hasParent, position, rotation](const engine::ObjectTemplate& source) {
                engine::SceneObject* root = source.Instantiate(position, Parent(parentRef, hasParent));
                if (root) {
                    root->GetTransform().SetRotation(rotation);
                }
                return RootComponent(root);
            });
    }
    // Loads the template itself (no instance) and completes with the TComponent on its inert
    // prototype's root.
    ComponentOperation<TComponent> LoadComponentAsync() const {
        return ComponentOperation<TComponent>::Start(guid_, false, [](const engine::ObjectTemplate& source) {
            return source.template GetPrototypeComponent<TComponent>();
        });
    }

    // Destroys the instance an instantiation made, when its component is still alive, then releases the
    // operation in every case.
    static void ReleaseComponentInstance(ComponentOperation<TComponent>& operation) {
        if (TComponent* component = operation.Result(); component && operation.MadeInstance()) {
            engine::SceneObject::Destroy(component->GetSceneObject());
        }
        operation.Release();
    }

    // Accepts only an object template whose root carries a TComponent; a path alone is never enough.
    static bool ValidateAsset(const engine::Asset& asset) {
        const auto* source = dynamic_cast<const engine::ObjectTemplate*>(&asset);
        return source && source->template GetPrototypeComponent<TComponent>() != nullptr;
    }
    static bool ValidateAsset(std::string_view path) {
        (void)path;
        return false;
    }

private:
    // A parent that was given but has gone since is refused by the template (logged), not replaced
    // by the scene root.
    static engine::SceneObject* Parent(const engine::Ref<engine::SceneObject>& parent, bool hasParent) {
        if (!hasParent) {
            return nullptr;
        }
        if (engine::SceneObject* live = parent.Get()) {
            return live;
        }
        throw engine::Error("the parent of the instance was destroyed before the template loaded");
    }
    static TComponent* RootComponent(engine::SceneObject* root) {
        if (!root) {
            throw engine::Error("the template could not be instantiated");
        }
        return root->GetComponent<TComponent>();
    }

    std::string guid_;
};

} // namespace KestrelFramework::Ferro
