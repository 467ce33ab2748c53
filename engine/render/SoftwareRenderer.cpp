#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(const SoftwareRendererOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("SoftwareRenderer: the surface size must be positive");
        return nullptr;
    }
    // ARGB8888 is the format SDL's software blitters have fast paths for.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("SoftwareRenderer: cannot make the surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::Error(std::string("SoftwareRenderer: cannot make the renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    const Vector2 canvas(
        static_cast<float>(options.canvasWidth > 0 ? options.canvasWidth : options.width),
        static_cast<float>(options.canvasHeight > 0 ? options.canvasHeight : options.height));
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(sdl, surface, canvas));
}

SoftwareRenderer::SoftwareRenderer(SDL_Renderer* sdl, SDL_Surface* surface, Vector2 canvas)
    : Renderer(RendererKind::Software, sdl, canvas), surface_(surface) {}

SoftwareRenderer::~SoftwareRenderer() {
    SDL_Renderer* sdl = Sdl();
    Release();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface_);
}

} // namespace engine
