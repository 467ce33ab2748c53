/*
 * Defines the constructor and destructor where SceneObject is complete, as the owning root list
 * needs, and copies the roots out as raw pointers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, std::uint64_t loadOrder) : name_(std::move(name)), loadOrder_(loadOrder) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    return roots;
}

} // namespace engine
