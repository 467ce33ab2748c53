#pragma once
// A drawable region of a Texture: the pixel rect it uses (bottom-left origin, y-up), its pivot
// (0..1 of the rect, the point placed at the owner's position), its pixels per world unit and an
// optional 9-slice border (left, bottom, right, top, in pixels; zero: not sliced). Shared as
// std::shared_ptr<const Sprite>; the sprite shares its texture. Placeholder() is the magenta
// square given for art that could not be made. An Asset, so the catalogue hands sprites out by
// address (type "sprite", see SpriteFactory).
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    // One world unit is 192 canvas pixels on the battlefield (the canvas is 10 units tall), so at
    // this density a sprite drawn by a camera shows at the pixel size it was made at.
    static constexpr float kDefaultPixelsPerUnit = 192.0f;

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {}, std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
    // The magenta square (64 x 64 pixels, 1/3 unit) standing in for broken art: a new Sprite
    // each call (the catalogue names what it hands out), all sharing one texture.
    static std::shared_ptr<Sprite> Placeholder(std::string name = "placeholder");

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    bool HasBorder() const {
        return border_.x > 0.0f || border_.y > 0.0f || border_.z > 0.0f || border_.w > 0.0f;
    }
    const std::string& Name() const { return name_; }
    bool IsPlaceholder() const { return placeholder_; }

    // Size in pixels and in world units.
    Vector2 PixelSize() const { return {rect_.width, rect_.height}; }
    Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The rect in normalised texture coordinates (0..1, bottom-left origin).
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
    bool placeholder_ = false;
};

} // namespace engine
