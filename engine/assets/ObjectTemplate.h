#pragma once
// A template: a C++ builder that creates a SceneObject tree and sets its serialized fields,
// registered in the catalogue under an address (and GUID). It builds under an inactive
// engine-owned holder (an inactive root "[Templates]" of the first loaded scene), so a tree is
// complete before any hook runs. The template owns one inert prototype tree there; instances
// belong to their parent or scene. TemplateContext is what the builder gets.
//
// Art and other assets a builder needs come through TemplateContext::LoadAsset: each address is
// loaded once per template and its handle is kept for as long as the ObjectTemplate lives, so
// instances made and destroyed one after another never make the catalogue load them again. The
// catalogue makes an ObjectTemplate on the first load of its address and keeps it while anyone
// holds a load; it goes when the last load is released and the last std::shared_ptr copy drops
// (a factory that caches its template keeps it, and so the art, for the factory's life). The
// destructor gives every held handle back, unless the catalogue was reset meanwhile.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ObjectTemplate;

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

    // The asset at `address`, loaded on the template's first ask and held by the template from
    // then on (see the header's note). A failed load (a missing address, another type) is logged
    // by the catalogue, answered as null and not remembered: the next build asks again.
    template <class T> std::shared_ptr<const T> LoadAsset(std::string_view address) const;

private:
    friend class ObjectTemplate;
    TemplateContext(const ObjectTemplate& owner, SceneObject& holder, bool prototype,
                    const std::string& address)
        : owner_(owner), holder_(holder), prototype_(prototype), address_(address) {}
    const ObjectTemplate& owner_;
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

    // How many assets the builders have loaded through this template and it still holds.
    std::size_t HeldAssetCount() const { return held_.size(); }

private:
    friend class TemplateContext;
    SceneObject* Build(bool prototype) const;
    void MoveOut(SceneObject& root, SceneObject* parent, bool worldPositionStays) const;
    std::shared_ptr<Asset> FindHeld(std::string_view address) const;
    void Hold(std::shared_ptr<Asset> asset) const { held_.push_back(std::move(asset)); }

    TemplateBuilder builder_;
    mutable Ref<SceneObject> prototype_;
    // One entry per load taken; few per template, so a linear search is the fast one.
    mutable std::vector<std::shared_ptr<Asset>> held_;
};

template <class T> std::shared_ptr<const T> TemplateContext::LoadAsset(std::string_view address) const {
    if (std::shared_ptr<Asset> held = owner_.FindHeld(address)) {
        if (auto typed = std::dynamic_pointer_cast<const T>(std::shared_ptr<const Asset>(std::move(held)))) {
            return typed;
        }
    }
    auto loaded = Assets::WaitForCompletion<T>(std::string(address));
    if (!loaded) {
        return nullptr; // the catalogue has logged why
    }
    std::shared_ptr<T> asset = loaded.Value();
    owner_.Hold(asset);
    return asset;
}

// Free forms, for call sites that read like the engine's other creation calls.
inline SceneObject* Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr) {
    return source.Instantiate(parent);
}
inline SceneObject* Instantiate(const ObjectTemplate& source, const Vector3& position,
                                SceneObject* parent = nullptr) {
    return source.Instantiate(position, parent);
}

} // namespace engine
