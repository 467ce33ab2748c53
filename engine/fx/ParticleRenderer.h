#pragma once
// Draws the live particles of the ParticleSystem on its object, each as a sprite quad in world
// space through the camera, like a SpriteRenderer: centred on the particle (the sprite's pivot
// there), `size` world units wide (the sprite's aspect kept), tinted by the particle's colour
// times this renderer's colour. Without a sprite it draws a soft round dot, rasterised once per
// process and shared. Add it next to the ParticleSystem; it shares the sprite it is given.
// Under a canvas (a ui::Canvas on its object or above, enabled or not) the cameras leave it out
// and the canvas draws it in hierarchy order: above what comes before it, below what comes after,
// clipped by the masks and faded by the canvas groups above it; hidden while that canvas is.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderable.h"

namespace engine {

class Sprite;

class ParticleRenderer : public Renderable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    // Null: the soft dot.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // White, opaque at the centre and fading to nothing at the rim; 64 x 64 pixels.
    static const std::shared_ptr<const Sprite>& SoftDot();

    void Draw(Renderer& renderer, const WorldView& view) override;
    bool DrawsWithCanvas() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
};

} // namespace engine
