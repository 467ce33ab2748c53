#pragma once
// A Renderer on a desktop window: portrait 540 x 960 by default, resizable, the 1080 x 1920
// canvas letterboxed into it. Starts SDL's video subsystem for as long as it lives and owns the
// window and its SDL renderer. Tests run it on SDL's "offscreen" video driver (a real window and
// renderer without X); there the window surface is kept in memory, with no GL driver loaded.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct WindowRendererOptions {
    int width = 540;
    int height = 960;
    std::string title = "Quillon";
    bool resizable = true;
    // Empty: SDL's choice (or SDL_VIDEODRIVER); "offscreen" for windows without a display.
    std::string videoDriver;
    // Empty: SDL's choice, except on the offscreen video driver, where it is "software" (its GL
    // path runs through a software GL that is slow and draws other pixels than headless runs).
    std::string renderDriver;
    bool vsync = false; // the frame rate target paces the loop instead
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
    void PresentTarget() override;

private:
    WindowRenderer(SDL_Renderer* sdl, SDL_Window* window, Vector2 canvas);
    SDL_Window* window_;
    // The framebuffer hint as it was before Create overrode it ("" for unset); none when untouched.
    std::optional<std::string> framebufferHint_;
};

} // namespace engine
