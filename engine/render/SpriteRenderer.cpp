/*
 * Turns a sprite into one quad: corners are laid out around the pivot in local units, taken
 * through the object's matrix to the world and through the view to the canvas, then handed to the
 * renderer with the tint. A null sprite, a tint without alpha or a corner the view cannot place
 * ends the draw early.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const WorldView& view) {
    if (!sprite_) {
        return;
    }
    Color tint = color_;
    if (material_) {
        tint = tint * material_->color;
    }
    // Negated so that a NaN alpha skips the draw too.
    if (!(tint.a > 0.0f)) {
        return;
    }
    const Vector2 size = sprite_->WorldSize();
    const Vector2 pivot = sprite_->Pivot();
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const float flipX = flipX_ ? -1.0f : 1.0f;
    const float flipY = flipY_ ? -1.0f : 1.0f;
    // Counter-clockwise from bottom left when nothing is flipped. Size 2 by 1 with pivot (0.5, 0)
    // spans x -1..1, y 0..1; flipY_ makes that y 0..-1.
    const Vector3 local[4] = {{left * flipX, bottom * flipY, 0.0f},
                              {(left + size.x) * flipX, bottom * flipY, 0.0f},
                              {(left + size.x) * flipX, (bottom + size.y) * flipY, 0.0f},
                              {left * flipX, (bottom + size.y) * flipY, 0.0f}};
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const auto canvas = view.ToCanvas(toWorld.MultiplyPoint3x4(local[i]));
        if (!canvas) {
            return; // partly behind the camera: not drawn rather than drawn inside out
        }
        quad.corners[static_cast<std::size_t>(i)] = *canvas;
    }
    if (material_) {
        const Vector2 offset = material_->mainTextureOffset;
        renderer.DrawQuadWrapped(quad, *sprite_->GetTexture(), sprite_->UvRect(),
                                 Rect(offset.x, offset.y, 1.0f, 1.0f), tint, material_->wrapModeU,
                                 material_->wrapModeV);
        return;
    }
    renderer.DrawQuad(quad, sprite_->GetTexture().get(), sprite_->UvRect(), tint);
}

} // namespace engine
