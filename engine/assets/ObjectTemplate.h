#pragma once
// A template: a C++ builder that creates a SceneObject tree and sets its serialized fields,
// registered in the catalogue under an address (and GUID). It builds under an inactive
// engine-owned holder (an inactive root "[Templates]" of the first loaded scene), so a tree is
// complete before any hook runs. The template owns one inert prototype tree there; instances
// belong to their parent or scene. TemplateContext is what the builder gets.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class TemplateContext {
public:
    // The builder creates its root with one of these (under the inactive holder); children go
    // under that root as usual. Creating the root anywhere else is a builder failure.
    SceneObject& CreateRoot(std::string name) const { return SceneObject::Create(std::move(name), &holder_); }
    SceneObject& CreateUIRoot(std::string name) const {
        return SceneObject::CreateUI(std::move(name), &holder_);
    }
    // True while the prototype is being built (a builder may skip work an instance-less tree needs).
    bool IsPrototype() const { return prototype_; }
    const std::string& Address() const { return address_; }

private:
    friend class ObjectTemplate;
    TemplateContext(SceneObject& holder, bool prototype, const std::string& address)
        : holder_(holder), prototype_(prototype), address_(address) {}
    SceneObject& holder_;
    bool prototype_;
    const std::string& address_;
};

class ObjectTemplate : public Asset {
public:
    explicit ObjectTemplate(TemplateBuilder builder) : builder_(std::move(builder)) {}
    ~ObjectTemplate() override;

    // The inert prototype's root (never active, updated or drawn), built on first use and destroyed
    // with the template; rebuilt if its scene went. Null (logged) when the builder fails. Keep the
    // pointer within the current frame.
    SceneObject* Prototype() const;
    // The first T on the prototype's root (base classes match), null on absence.
    template <class T> T* GetPrototypeComponent() const {
        SceneObject* root = Prototype();
        return root ? root->GetComponent<T>() : nullptr;
    }

    // Runs the builder again, then moves the finished tree under `parent` (or to the root of the
    // active scene), which runs OnCreate and OnEnable in pre-order. worldPositionStays keeps the
    // built placement as world placement instead of local. Null (logged) when the builder fails.
    SceneObject* Instantiate(SceneObject* parent = nullptr, bool worldPositionStays = false) const;
    // The same, placed at the world `position`, set before any hook runs.
    SceneObject* Instantiate(const Vector3& position, SceneObject* parent = nullptr) const;

private:
    SceneObject* Build(bool prototype) const;
    void MoveOut(SceneObject& root, SceneObject* parent, bool worldPositionStays) const;

    TemplateBuilder builder_;
    mutable Ref<SceneObject> prototype_;
};

// Free forms, for call sites that read like the engine's other creation calls.
inline SceneObject* Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr) {
    return source.Instantiate(parent);
}
inline SceneObject* Instantiate(const ObjectTemplate& source, const Vector3& position,
                                SceneObject* parent = nullptr) {
    return source.Instantiate(position, parent);
}

} // namespace engine
