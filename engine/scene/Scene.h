#pragma once
// A loaded scene: a name (also its loading address) and its root objects in sibling order. The
// Engine owns scenes; a scene owns its roots. Unloading is deferred to the end of the frame: the
// engine raises SceneUnloading (scopes end there), then destroys the roots like Destroy would.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

class Scene final : public Object {
public:
    ~Scene() override;
    const std::string& Name() const { return name_; }
    std::string DebugName() const override { return "scene " + name_; }
    bool IsLoaded() const { return loaded_; }
    std::uint64_t LoadOrder() const { return loadOrder_; }
    std::size_t RootCount() const { return roots_.size(); }
    std::vector<SceneObject*> Roots() const;

private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneObject;
    Scene(std::string name, std::uint64_t loadOrder); // out of line: SceneObject is incomplete here
    std::string name_;
    std::uint64_t loadOrder_;
    bool loaded_ = true;
    bool unloadPending_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace engine
