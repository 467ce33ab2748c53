#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(const SoftwareRendererOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("SoftwareRenderer: the surface size must be positive");
        return nullptr;
    }
    // The pixels are our own allocation, aligned for huge pages: a frame's draws jump between rows
    // across 8 MB, and with 4 KB pages nearly every row is another TLB entry. ARGB8888 is the
    // rasteriser's format.
    const std::size_t pitch = static_cast<std::size_t>(options.width) * 4;
    const std::size_t bytes = pitch * static_cast<std::size_t>(options.height);
    // Small surfaces (tests, thumbnails) gain nothing from huge pages and would round up to one.
    const std::size_t alignment = bytes >= kPixelAlignment ? kPixelAlignment : 64u;
    const std::size_t rounded = (bytes + alignment - 1) / alignment * alignment;
    void* pixels = std::aligned_alloc(alignment, rounded);
    if (!pixels) {
        Log::Error("SoftwareRenderer: cannot allocate the surface's pixels");
        return nullptr;
    }
#if defined(MADV_HUGEPAGE)
    if (alignment == kPixelAlignment) {
        madvise(pixels, rounded, MADV_HUGEPAGE); // advice only: without it the pages are just smaller
    }
#endif
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, options.width, options.height, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("SoftwareRenderer: cannot make the surface: ") + SDL_GetError());
        std::free(pixels);
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::Error(std::string("SoftwareRenderer: cannot make the renderer: ") + SDL_GetError());
        FreeSurface(surface);
        return nullptr;
    }
    const Vector2 canvas(
        static_cast<float>(options.canvasWidth > 0 ? options.canvasWidth : options.width),
        static_cast<float>(options.canvasHeight > 0 ? options.canvasHeight : options.height));
    return std::unique_ptr<SoftwareRenderer>(
        new SoftwareRenderer(sdl, surface, canvas, options.rasterThreads));
}

SoftwareRenderer::SoftwareRenderer(SDL_Renderer* sdl, SDL_Surface* surface, Vector2 canvas, int rasterThreads)
    : Renderer(RendererKind::Software, sdl, canvas), surface_(surface) {
    DrawIntoSurface(surface, rasterThreads);
}

SoftwareRenderer::~SoftwareRenderer() {
    SDL_Renderer* sdl = Sdl();
    Release();
    SDL_DestroyRenderer(sdl);
    FreeSurface(surface_);
}

void SoftwareRenderer::FreeSurface(SDL_Surface* surface) {
    void* pixels = surface->pixels;
    SDL_FreeSurface(surface); // a surface made from pixels leaves them to their owner
    std::free(pixels);
}

} // namespace engine
