#pragma once
// Draws a Sprite in world space at its object's transform: the sprite's pivot sits at the
// object's origin, its size is its pixel size over its pixels per unit, times the transform's
// scale. Colour multiplies the sprite (alpha fades it); flips mirror it about the pivot. With a
// Material the sprite is scrolled by the material's mainTextureOffset, wrapped by its wrap modes
// (repeating by default) and tinted by its colour (scrolling backgrounds). An animator's colour
// and sprite target, so clips fade it and flip its frames. Shares the sprite and material with
// whoever made them.
#include <memory>

#include "engine/anim/AnimationTargets.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderable, public IColorTarget, public ISpriteTarget {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) override { sprite_ = std::move(sprite); }
    Color GetColor() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    void Draw(Renderer& renderer, const WorldView& view) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<Material> material_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
