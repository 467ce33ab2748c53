/*
 * Builds sprites over shared textures and converts their pixel rects to texture coordinates.
 * Create and Placeholder both go through the public constructor, whose assertions demand a texture
 * and a positive density.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assert.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
      border_(border), name_(std::move(name)) {
    ENGINE_ASSERT(texture_ != nullptr, "Sprite without a texture");
    ENGINE_ASSERT(pixelsPerUnit_ > 0.0f, "Sprite pixels per unit must be positive");
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    ENGINE_ASSERT(texture != nullptr, "Sprite::Create without a texture");
    // Measured before the texture is moved into the sprite below, since the pointer is empty after
    // that.
    const Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<Sprite>(std::move(texture), rect, Vector2(0.5f, 0.5f), kDefaultPixelsPerUnit,
                                    Vector4(), std::move(name));
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
    // The pixels never change, so one texture serves every placeholder for the whole run.
    static const std::shared_ptr<Texture> magenta =
        Texture::FromImage(Image(64, 64, Rgba8{255, 0, 255, 255}), "placeholder");
    auto sprite = std::make_shared<Sprite>(magenta, Rect(0.0f, 0.0f, 64.0f, 64.0f), Vector2(0.5f, 0.5f),
                                           kDefaultPixelsPerUnit, Vector4(), std::move(name));
    // The constructor takes no such flag, so only sprites made here carry it.
    sprite->placeholder_ = true;
    return sprite;
}

Rect Sprite::UvRect() const {
    const float width = static_cast<float>(texture_->Width());
    const float height = static_cast<float>(texture_->Height());
    // Each axis is divided by the texture's side: x 64 and width 32 in a texture 128 wide become
    // 0.5 and 0.25.
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

} // namespace engine
