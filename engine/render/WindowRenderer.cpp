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
    const Vector2 canvas(static_cast<float>(options.canvasWidth), static_cast<float>(options.canvasHeight));
    auto renderer = std::unique_ptr<WindowRenderer>(new WindowRenderer(sdl, window, canvas));
    renderer->framebufferHint_ = std::move(framebufferHint);
    return renderer;
}

WindowRenderer::WindowRenderer(SDL_Renderer* sdl, SDL_Window* window, Vector2 canvas)
    : Renderer(RendererKind::Window, sdl, canvas), window_(window) {}

WindowRenderer::~WindowRenderer() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreDriverAllocations; // as in Create: the drivers' own
#endif
    SDL_Renderer* sdl = Sdl();
    Release();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window_);
    RestoreFramebufferHint(framebufferHint_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t WindowRenderer::WindowId() const {
    return SDL_GetWindowID(window_);
}

void WindowRenderer::PresentTarget() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreDriverAllocations; // the driver makes its framebuffer on first use
#endif
    SDL_RenderFlush(Sdl());
    CaptureLastFrame();
    SDL_RenderPresent(Sdl());
}

} // namespace engine
