#pragma once
// A Renderer drawing into an offscreen SDL_Surface through SDL's software renderer: headless
// runs, tests and PNG screenshots. Needs no display, no X server and no video subsystem. Owns the
// surface and the SDL renderer; the pixels stay readable after Present.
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
};

class SoftwareRenderer final : public Renderer {
public:
    // Null, logged, when the surface or the renderer cannot be made (a size of zero, say).
    static std::unique_ptr<SoftwareRenderer> Create(const SoftwareRendererOptions& options = {});
    ~SoftwareRenderer() override;
    SDL_Surface* Surface() const { return surface_; }

private:
    SoftwareRenderer(SDL_Renderer* sdl, SDL_Surface* surface, Vector2 canvas);
    SDL_Surface* surface_;
};

} // namespace engine
