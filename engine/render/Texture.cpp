/*
 * Wraps one RGBA32 SDL surface per texture, made by copying an image or adopting a surface, and
 * copies pixels out or swaps them. Width and height are taken again from each new surface. The id
 * is set once at creation; swapping pixels keeps it and raises the version instead.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Starts at 1, so the 0 a Texture holds before its factory fills it is never handed out. Atomic,
// so textures made on different threads get distinct ids.
std::atomic<std::uint64_t> nextTextureId{1};

SDL_Surface* SurfaceFromImage(const Image& source) {
    const int width = source.Empty() ? 1 : source.width;
    const int height = source.Empty() ? 1 : source.height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ENGINE_ASSERT(surface != nullptr, std::string("Texture: cannot allocate a surface: ") + SDL_GetError());
    if (source.Empty()) {
        // The surface is a single row here, so its pitch spans the whole buffer.
        std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch));
        return surface;
    }
    // Rgba8 is four bytes in R, G, B, A order, which is what RGBA32 means on every byte order.
    for (int row = 0; row < height; ++row) {
        // Rows are copied singly because the surface's pitch may exceed width * 4 bytes while the
        // image is packed tight: at width 3, row 2 starts at pixel 6 of the image but at byte 2 *
        // pitch of the surface.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    source.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    static_cast<std::size_t>(width) * 4);
    }
    return surface;
}
} // namespace

Texture::~Texture() {
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    static_assert(sizeof(Rgba8) == 4);
    std::shared_ptr<Texture> texture(new Texture());
    texture->surface_ = SurfaceFromImage(image);
    texture->width_ = texture->surface_->w;
    texture->height_ = texture->surface_->h;
    texture->id_ = nextTextureId++;
    texture->name_ = std::move(name);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    ENGINE_ASSERT(surface != nullptr, "Texture::FromSurface with no surface");
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The caller's surface is gone from here on, whether or not the conversion worked.
        SDL_FreeSurface(surface);
        ENGINE_ASSERT(converted != nullptr,
                      std::string("Texture: cannot convert a surface: ") + SDL_GetError());
        surface = converted;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->surface_ = surface;
    texture->width_ = surface->w;
    texture->height_ = surface->h;
    texture->id_ = nextTextureId++;
    texture->name_ = std::move(name);
    return texture;
}

Image Texture::ToImage() const {
    Image image(width_, height_);
    for (int row = 0; row < height_; ++row) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_),
                    static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(row) * surface_->pitch,
                    static_cast<std::size_t>(width_) * 4);
    }
    return image;
}

void Texture::SetPixels(const Image& image) {
    // Built before the old surface is freed. A pointer taken from Surface() earlier dangles after
    // the swap, so callers must fetch it again.
    SDL_Surface* replacement = SurfaceFromImage(image);
    SDL_FreeSurface(surface_);
    surface_ = replacement;
    width_ = surface_->w;
    height_ = surface_->h;
    ++version_;
}

} // namespace engine
