#pragma once
// Base of components a camera draws in world space (SpriteRenderer; particle and other world
// renderers derive from it too). Each camera draws the active, enabled renderables on the layers
// of its culling mask, ordered by SortingOrder (lower first), then depth (farther first), then
// load and hierarchy order. Draw gets the camera's WorldView; it must not change the scene.
// A renderable that DrawsWithCanvas is left out by the cameras: the canvas above it draws it at
// its turn in the canvas's hierarchy order, through the canvas's view (ui::Canvas::ScreenView).
#include "engine/math/Vector3.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer;

class Renderable : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The point measured for depth order; the object's world position unless overridden.
    virtual Vector3 SortPoint() const;
    virtual void Draw(Renderer& renderer, const WorldView& view) = 0;
    // True when a canvas draws it rather than the cameras (ParticleRenderer under a canvas); read
    // once a frame by the camera pass and by the canvas walk, so keep it cheap.
    virtual bool DrawsWithCanvas() const { return false; }

private:
    int sortingOrder_ = 0;
};

} // namespace engine
