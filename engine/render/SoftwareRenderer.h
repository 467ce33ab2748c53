#pragma once
// A Renderer drawing into an offscreen SDL_Surface: headless runs, tests and PNG screenshots. The
// draws go straight into the surface (SurfaceRasterizer); SDL's software renderer on it reads the
// pixels back. Needs no display, no X server and no video subsystem. Owns the surface and the SDL
// renderer; the pixels stay readable after Present.
#include <cstddef>
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine {

struct SoftwareRendererOptions {
    int width = Renderer::kReferenceWidth; // the surface, in pixels
    int height = Renderer::kReferenceHeight;
    // The canvas drawn into it; zero: the surface's size (one canvas pixel per surface pixel).
    int canvasWidth = 0;
    int canvasHeight = 0;
    // Threads drawing the frame's bands (the caller's included); 0: picked from the machine's
    // cores. The pixels are the same for every count.
    int rasterThreads = 0;
};

class SoftwareRenderer final : public Renderer {
public:
    // Null, logged, when the surface or the renderer cannot be made (a size of zero, say).
    static std::unique_ptr<SoftwareRenderer> Create(const SoftwareRendererOptions& options = {});
    ~SoftwareRenderer() override;
    SDL_Surface* Surface() const { return surface_; }

private:
    static constexpr std::size_t kPixelAlignment = 2u * 1024u * 1024u;
    SoftwareRenderer(SDL_Renderer* sdl, SDL_Surface* surface, Vector2 canvas, int rasterThreads);
    static void FreeSurface(SDL_Surface* surface);
    SDL_Surface* surface_;
};

} // namespace engine
