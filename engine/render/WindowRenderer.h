#pragma once
// A Renderer on a desktop window: portrait 540 x 960 by default, resizable, the 1080 x 1920
// canvas letterboxed into it. Starts SDL's video subsystem for as long as it lives and owns the
// window and its SDL renderer. Tests run it on SDL's "offscreen" video driver (a real window and
// renderer without X); there the window surface is kept in memory, with no GL driver loaded.
// When the window's SDL renderer is SDL's software one (the offscreen driver, or a display with
// no accelerated renderer) the frame is drawn by our own rasteriser straight into the window
// surface, as a SoftwareRenderer draws its surface: the same pixels as a headless run of the same
// output size, at the headless cost. A window surface of another pixel format gets a surface of
// our own, copied into it once at Present. Present then shows the surface (SDL_UpdateWindowSurface).
// A resize makes SDL remake the window surface; the next BeginFrame draws into the new one at the
// new size. While the window is minimised or hidden nothing is drawn or shown, and the last
// presented frame stays what ReadPixels, SavePng and the retained copy give. An accelerated
// renderer (a GPU display) draws and presents through SDL's renderer API.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace engine {

struct WindowRendererOptions {
    int width = 540;
    int height = 960;
    std::string title = "Quillon";
    bool resizable = true;
    // Empty: SDL's choice (or SDL_VIDEODRIVER); "offscreen" for windows without a display.
    std::string videoDriver;
    // Empty: SDL's choice, except on the offscreen video driver, where it is "software", on which
    // our rasteriser draws the frame (SDL's GL path there runs through a software GL that is slow
    // and draws other pixels than headless runs).
    std::string renderDriver;
    bool vsync = false; // the frame rate target paces the loop instead
    // Threads drawing a software window's frame (the caller's included); 0: picked from the
    // machine's cores. The pixels are the same for every count.
    int rasterThreads = 0;
    int canvasWidth = Renderer::kReferenceWidth;
    int canvasHeight = Renderer::kReferenceHeight;
};

class WindowRenderer final : public Renderer {
public:
    // Null when there is no display or the window cannot be made: logged with a hint to run
    // with --headless.
    static std::unique_ptr<WindowRenderer> Create(const WindowRendererOptions& options = {});
    ~WindowRenderer() override;
    SDL_Window* Window() const { return window_; }
    std::uint32_t WindowId() const;

protected:
    void BeginTarget() override;
    void PresentTarget() override;

private:
    WindowRenderer(SDL_Renderer* sdl, SDL_Window* window, Vector2 canvas, bool software, int rasterThreads);
    // Follows SDL's window surface: the rasteriser draws into it (or into surface_ when its
    // format is not one the rasteriser takes). False when there is no surface to draw into.
    bool FollowWindowSurface();
    // Lets go of our hold on a window surface followed before.
    static void ReleaseWindowSurface(SDL_Surface* surface);
    static int OnEvent(void* self, SDL_Event* event);
    SDL_Window* window_;
    bool software_; // the SDL renderer is SDL's software one: our rasteriser draws the frame
    int rasterThreads_;
    // The window surface the rasteriser follows, held (its refcount) so that SDL remaking it
    // cannot free it under the rasteriser or hand out its address again while followed.
    SDL_Surface* windowSurface_ = nullptr;
    SDL_Surface* surface_ = nullptr; // our own ARGB8888 frame, for window surfaces of other formats
    bool surfaceFailed_ = false;     // logged once until a surface is had again
    bool presentFailed_ = false;     // likewise for showing the frame
    bool minimised_ = false;         // from the window's events, as SDL's renderer follows them
    bool shown_ = true;
    // The framebuffer hint as it was before Create overrode it ("" for unset); none when untouched.
    std::optional<std::string> framebufferHint_;
};

} // namespace engine
