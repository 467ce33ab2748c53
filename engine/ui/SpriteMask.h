#pragma once
// Clips what a canvas draws below its object (the children and their descendants: graphics and
// the particles drawn with the canvas; not its own object's graphics) to a sprite's rectangle:
// the sprite's bounds (its world size around its pivot) placed by the transform of the shape
// object, its own object unless SetShapeObject names another. Keep the shape on an object of its
// own when it is scaled to a size (a one-unit square scaled to a gauge's width and height), so
// the scale does not reach what it masks. The clip is the rectangle's axis-aligned bounds in
// screen pixels; pointer hits and renderers drawn by cameras are not clipped. Without a sprite, or
// with its shape object destroyed, nothing below it shows. Shares the sprite it is given.
#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class SceneObject;
class Sprite;
} // namespace engine

namespace engine::ui {

class Canvas;

class SpriteMask : public Component {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // The object whose transform places the sprite; null: this component's own object.
    SceneObject* ShapeObject() const;
    void SetShapeObject(SceneObject* object);

    // The clip in screen pixels under `canvas` (the canvas drawing it); empty without a shape.
    Rect ScreenClip(const Canvas& canvas) const;
    // Pushes the clip of each active, enabled mask on `object` onto `renderer`; answers how many
    // were pushed, for the caller to pop.
    static std::size_t PushClips(Renderer& renderer, const SceneObject& object, const Canvas& canvas);

private:
    std::shared_ptr<const Sprite> sprite_;
    Ref<SceneObject> shape_;
    bool hasShape_ = false; // a shape object was named (one destroyed since hides everything)
};

} // namespace engine::ui
