#pragma once
// Starting the game: what main() does, and what in-process start-up tests do through the same
// path. A BootSession prepares the process (seed, data folder, assets, locale), makes the Engine,
// the renderer (a window; an offscreen surface when headless), the input pump and the audio
// device, registers every layer's assets and scenes and loads the system scene; Run() then drives
// frames until quit or the frame budget and writes the --screenshot. Boot() is all of it for main().
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/RunOptions.h"

namespace engine {
class Engine;
class Renderer;
class RenderSystem;
namespace input {
class SdlEventPump;
}
} // namespace engine

namespace Orrin::Game {

struct BootConfig {
    std::filesystem::path assetsRoot;   // empty: the shipped assets folder
    std::string systemScene = "System"; // loaded first; stays for the whole run
};

class BootSession {
public:
    explicit BootSession(const engine::RunOptions& options, BootConfig config = {});
    ~BootSession();
    BootSession(const BootSession&) = delete;
    BootSession& operator=(const BootSession&) = delete;

    // False when start-up failed (logged); Run then does nothing and answers 1.
    bool Ok() const { return ok_; }
    engine::Engine& GetEngine() { return *engine_; }
    // The renderer the frames are drawn with: a window, or an offscreen surface when headless.
    engine::Renderer* GetRenderer() const { return renderer_.get(); }
    // Runs the frame loop; answers the process exit code.
    int Run();

private:
    engine::RunOptions options_;
    BootConfig config_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::input::SdlEventPump> eventPump_;
    bool ok_ = false;
};

// main(): parse-free entry for already parsed options; answers the exit code.
int Boot(const engine::RunOptions& options, BootConfig config = {});

// Registers the game's scenes, templates and data loaders (the layers' RegisterAssets in order).
void RegisterAllAssets(const BootConfig& config);

} // namespace Orrin::Game
