/*
 * Builds object trees from a template's builder function. Every tree starts under one shared
 * inactive holder object; a prototype stays there and is reused, while an instance is moved out to
 * its parent or to the active scene. Build does the common work and removes what a failed builder
 * left behind, so callers get either a root or null. The template also owns handles on assets,
 * which its destructor gives back.
 */
#include "engine/assets/ObjectTemplate.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Ref<SceneObject>& HolderSlot() {
    static Ref<SceneObject> holder;
    return holder;
}
// Empties the slot, so the next Holder() call makes a new holder instead of using one from before
// the reset.
TestResetEntry resetEntry{"ObjectTemplate", [] { HolderSlot().Reset(); }};

// A pending destroy counts as gone already, so nothing new is attached to an object that is about
// to disappear.
bool Gone(const SceneObject& object) {
    return object.IsDestroyed() || object.IsDestroyPending();
}

// The first loaded scene is the one that stays longest (the system scene in the game), so the
// prototypes rarely need rebuilding. FindScene skips scenes whose unload is pending.
Scene& HolderScene(Engine& engine) {
    for (Scene* scene : engine.LoadedScenes()) {
        // FindScene must answer this very scene; an unloading one, or one whose name leads to
        // another scene, is passed over. If none qualifies, the active scene takes the holder.
        if (engine.FindScene(scene->Name()) == scene) {
            return *scene;
        }
    }
    return engine.ActiveScene();
}

// Checked on every call because the holder can be destroyed along with its scene; a new one then
// replaces it in the slot.
SceneObject& Holder() {
    if (SceneObject* holder = HolderSlot().Get(); holder && !Gone(*holder)) {
        return *holder;
    }
    Engine& engine = Engine::Current();
    // Created inactive, then moved: an inactive object moves without running any hook.
    SceneObject& holder = SceneObject::Create("[Templates]", nullptr, false);
    holder.MoveToScene(HolderScene(engine));
    HolderSlot() = Ref<SceneObject>(holder);
    return holder;
}

// Children below `first` are left alone: they were there before the build, such as the prototypes
// of other templates. A null `keep` spares none of the rest.
void DestroyChildrenFrom(SceneObject& holder, std::size_t first, const SceneObject* keep) {
    for (std::size_t i = first; i < holder.ChildCount(); ++i) {
        SceneObject& child = holder.Child(i);
        if (&child != keep) {
            SceneObject::Destroy(child);
        }
    }
}
} // namespace

ObjectTemplate::~ObjectTemplate() {
    if (SceneObject* root = prototype_.Get(); root && Engine::Exists()) {
        SceneObject::Destroy(*root);
    }
    // Moved out first: giving a handle back may destroy an asset that reaches the catalogue again.
    std::vector<std::shared_ptr<Asset>> held = std::move(held_);
    // A moved-from vector is only promised to be valid, not empty; clearing it makes sure that
    // code reached during the releases finds no handles here.
    held_.clear();
    for (const std::shared_ptr<Asset>& asset : held) {
        // The catalogue may have been reset, or may hold a newer instance at that address, since
        // this handle was taken. Such an asset has no handle of ours left to give back.
        if (Assets::Holds(*asset)) {
            Assets::Release(*asset);
        }
    }
}

std::shared_ptr<Asset> ObjectTemplate::FindHeld(std::string_view address) const {
    for (const std::shared_ptr<Asset>& asset : held_) {
        if (asset->Address() == address) {
            return asset;
        }
    }
    return nullptr;
}

SceneObject* ObjectTemplate::Build(bool prototype) const {
    if (!Engine::Exists()) {
        Log::Error("template '" + Address() + "' cannot be built: no engine is running");
        return nullptr;
    }
    SceneObject& holder = Holder();
    // Marks where this build's children begin. With 2 before, one root makes 3; a count of 4 means
    // the builder made an extra one.
    const std::size_t before = holder.ChildCount();
    TemplateContext context(*this, holder, prototype, Address());
    SceneObject* root = nullptr;
    try {
        root = &builder_(context);
    } catch (...) {
        Log::Error("template '" + Address() +
                   "': the builder failed: " + DescribeException(std::current_exception()));
        DestroyChildrenFrom(holder, before, nullptr);
        return nullptr;
    }
    // Callers take the root to be a direct child of the holder, so a root placed anywhere else
    // fails the build.
    if (root->Parent() != &holder) {
        Log::Error("template '" + Address() + "': the builder's root '" + root->Name() +
                   "' was not made with TemplateContext::CreateRoot");
        DestroyChildrenFrom(holder, before, nullptr);
        return nullptr;
    }
    if (holder.ChildCount() > before + 1) {
        Log::Error("template '" + Address() + "': the builder made more than one root; only '" +
                   root->Name() + "' is kept");
        DestroyChildrenFrom(holder, before, root);
    }
    return root;
}

// Builds on first use and again once the object or its holder is gone. The parent is checked
// separately, as Gone looks at one object's own state only. A failed build stores null, so the
// next call tries again.
SceneObject* ObjectTemplate::Prototype() const {
    if (SceneObject* root = prototype_.Get();
        root && !Gone(*root) && root->Parent() && !Gone(*root->Parent())) {
        return root;
    }
    SceneObject* root = Build(true);
    prototype_ = Ref<SceneObject>(root);
    return root;
}

// worldPositionStays matters only with a parent; without one the root goes to the active scene.
void ObjectTemplate::MoveOut(SceneObject& root, SceneObject* parent, bool worldPositionStays) const {
    // The holder sits at the origin, so the built placement is already the world placement.
    if (parent) {
        root.GetTransform().SetParent(&parent->GetTransform(), worldPositionStays);
    } else {
        root.MoveToScene(Engine::Current().ActiveScene());
    }
}

// Runs the builder anew for each instance instead of copying the prototype. The parent is checked
// before building, so a refused call creates nothing.
SceneObject* ObjectTemplate::Instantiate(SceneObject* parent, bool worldPositionStays) const {
    if (parent && Gone(*parent)) {
        Log::Error("template '" + Address() + "' cannot be instantiated under the destroyed '" +
                   parent->Name() + "'");
        return nullptr;
    }
    SceneObject* root = Build(false);
    if (root) {
        MoveOut(*root, parent, worldPositionStays);
    }
    return root;
}

SceneObject* ObjectTemplate::Instantiate(const Vector3& position, SceneObject* parent) const {
    if (parent && Gone(*parent)) {
        Log::Error("template '" + Address() + "' cannot be instantiated under the destroyed '" +
                   parent->Name() + "'");
        return nullptr;
    }
    SceneObject* root = Build(false);
    if (root) {
        // Set while the root is still under the holder, then kept by passing true: position (3, 0,
        // 0) stays the world position even under a parent at (10, 0, 0).
        root->GetTransform().SetPosition(position);
        MoveOut(*root, parent, true);
    }
    return root;
}

} // namespace engine
