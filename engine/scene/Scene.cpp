#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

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
