#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

namespace {

// Puts back the framebuffer hint that Create overrode: the earlier value, or none ("").
void RestoreFramebufferHint(const std::optional<std::string>& previous) {
    if (!previous) {
        return;
    }
    if (previous->empty()) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, previous->c_str(), SDL_HINT_OVERRIDE);
    }
}

} // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowRendererOptions& options) {
#if defined(__SANITIZE_ADDRESS__)
    // The video drivers SDL loads keep allocations they never free (they are dlopen'ed and gone
    // by exit, so the leak checker cannot even name them); they are not ours to report.
    __lsan::ScopedDisabler ignoreDriverAllocations;
#endif
    if (!options.videoDriver.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("WindowRenderer: no display (") + SDL_GetError() +
                   "); run with --headless to draw offscreen");
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a window there is only wanted
    // when asked for by name (tests use the offscreen driver).
    const char* fallback = SDL_GetCurrentVideoDriver();
    const bool askedFor = !options.videoDriver.empty() || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!askedFor && fallback && (std::string(fallback) == "offscreen" || std::string(fallback) == "dummy")) {
        Log::Error("WindowRenderer: no display to open a window on; run with --headless to draw offscreen");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("WindowRenderer: cannot open a window (") + SDL_GetError() +
                   "); run with --headless to draw offscreen");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::string driver = options.renderDriver;
    const char* video = SDL_GetCurrentVideoDriver();
    if (driver.empty() && video && std::string(video) == "offscreen") {
        driver = "software";
    }
    // On the offscreen driver the software renderer's window surface stays in memory; left to
    // itself SDL would back it with a GL texture, loading a GL driver that only slows the frame
    // and stays mapped after the window goes. The override lasts as long as this window, since
    // SDL remakes the surface on a resize.
    std::optional<std::string> framebufferHint;
    if (driver == "software" && video && std::string(video) == "offscreen") {
        const char* previous = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        framebufferHint = previous ? previous : "";
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    // Chosen by index rather than by hint, so no process-wide setting is left behind.
    int index = -1;
    for (int i = 0; !driver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) {
            index = i;
        }
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, index, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!sdl) {
        Log::Error(std::string("WindowRenderer: cannot make a renderer (") + SDL_GetError() +
                   "); run with --headless to draw offscreen");
        SDL_DestroyWindow(window);
        RestoreFramebufferHint(framebufferHint);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL's software renderer would draw each quad through its own per-pixel paths; on it our
    // rasteriser draws the frame into the window surface instead.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const Vector2 canvas(static_cast<float>(options.canvasWidth), static_cast<float>(options.canvasHeight));
    auto renderer = std::unique_ptr<WindowRenderer>(
        new WindowRenderer(sdl, window, canvas, software, options.rasterThreads));
    renderer->framebufferHint_ = std::move(framebufferHint);
    return renderer;
}

WindowRenderer::WindowRenderer(SDL_Renderer* sdl, SDL_Window* window, Vector2 canvas, bool software,
                               int rasterThreads)
    : Renderer(RendererKind::Window, sdl, canvas), window_(window), software_(software),
      rasterThreads_(rasterThreads) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    minimised_ = (flags & SDL_WINDOW_MINIMIZED) != 0;
    shown_ = (flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_HIDDEN) == 0;
    SDL_AddEventWatch(&WindowRenderer::OnEvent, this);
    BeginFrame(); // the base's ran before this target was set up
}

WindowRenderer::~WindowRenderer() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreDriverAllocations; // as in Create: the drivers' own
#endif
    SDL_DelEventWatch(&WindowRenderer::OnEvent, this);
    SDL_Renderer* sdl = Sdl();
    Release();
    ReleaseWindowSurface(windowSurface_);
    SDL_FreeSurface(surface_);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window_);
    RestoreFramebufferHint(framebufferHint_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t WindowRenderer::WindowId() const {
    return SDL_GetWindowID(window_);
}

int WindowRenderer::OnEvent(void* self, SDL_Event* event) {
    auto& renderer = *static_cast<WindowRenderer*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != renderer.WindowId()) {
        return 0;
    }
    switch (event->window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        renderer.minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        renderer.minimised_ = false;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        renderer.shown_ = false;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        renderer.shown_ = true;
        break;
    default:
        break;
    }
    return 0;
}

void WindowRenderer::BeginTarget() {
    SetHidden(minimised_ || !shown_);
    if (software_ && !Hidden() && !FollowWindowSurface()) {
        DrawIntoSurface(nullptr, 0); // SDL's renderer gets the draws, and reports what fails
    }
}

bool WindowRenderer::FollowWindowSurface() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreDriverAllocations; // the driver makes its framebuffer here
#endif
    // SDL remakes the window surface after a resize, freeing the old one at this call.
    SDL_Surface* current = SDL_GetWindowSurface(window_);
    if (!current) {
        if (!surfaceFailed_) {
            Log::Error(std::string("WindowRenderer: no window surface to draw into (") + SDL_GetError() +
                       ")");
        }
        surfaceFailed_ = true;
        ReleaseWindowSurface(windowSurface_);
        windowSurface_ = nullptr;
        return false;
    }
    surfaceFailed_ = false;
    if (current == windowSurface_ && DrawsIntoSurface()) {
        return true;
    }
    // Held while followed, so the rasteriser's surface outlives SDL's own hold on it.
    ++current->refcount;
    ReleaseWindowSurface(windowSurface_);
    windowSurface_ = current;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    const Uint32 format = current->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        DrawIntoSurface(current, rasterThreads_);
        return true;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, current->w, current->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("WindowRenderer: cannot make the frame's surface (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    DrawIntoSurface(surface_, rasterThreads_);
    return true;
}

void WindowRenderer::ReleaseWindowSurface(SDL_Surface* surface) {
    if (!surface) {
        return;
    }
    // SDL_FreeSurface skips a surface SDL still holds as the window's (SDL_DONTFREE): only our
    // hold is let go then, and SDL frees it when it remakes or destroys the window surface.
    if ((surface->flags & SDL_DONTFREE) != 0) {
        --surface->refcount;
    } else {
        SDL_FreeSurface(surface);
    }
}

void WindowRenderer::PresentTarget() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreDriverAllocations; // the driver makes its framebuffer on first use
#endif
    if (Hidden()) {
        return; // nothing was drawn: the last presented frame stays the one to read
    }
    if (!DrawsIntoSurface()) {
        SDL_RenderFlush(Sdl());
        CaptureLastFrame();
        SDL_RenderPresent(Sdl());
        return;
    }
    if (surface_ && SDL_BlitSurface(surface_, nullptr, windowSurface_, nullptr) != 0) {
        Log::Error(std::string("WindowRenderer: cannot copy the frame to the window (") + SDL_GetError() +
                   ")");
    }
    CaptureLastFrame();
    const bool shown = SDL_UpdateWindowSurface(window_) == 0;
    if (!shown && !presentFailed_) {
        Log::Error(std::string("WindowRenderer: cannot show the frame (") + SDL_GetError() + ")");
    }
    presentFailed_ = !shown; // logged once for a run of failures
}

} // namespace engine
