#pragma once
// Pixels a renderer can draw: an RGBA SDL_Surface owned by this object, shared by the sprites
// and text images cut from it (std::shared_ptr<Texture>). Each Renderer uploads it on first use
// and keeps the SDL_Texture in its own cache, keyed by Id(); the upload is freed once the last
// shared_ptr is gone, so a Texture works with any number of renderers and outlives none of them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Copies the image. An empty image gives a 1x1 transparent texture.
    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {});
    // Takes ownership of `surface` (converted to RGBA32 when it is another format).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    std::uint64_t Id() const { return id_; } // unique for the process, never reused
    // Bumped by SetPixels; renderers re-upload when it changed.
    std::uint32_t Version() const { return version_; }
    SDL_Surface* Surface() const { return surface_; }

    Image ToImage() const;
    // Replaces the pixels (same size or not) and bumps the version.
    void SetPixels(const Image& image);

private:
    Texture() = default;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint32_t version_ = 1;
    std::string name_;
};

} // namespace engine
