// One 1080 x 1920 frame on the software renderer: a camera with 300 world sprites made by the art
// generator (a quarter of them rotated, which takes the general affine path), five particle
// systems drawn as soft dots, and 60 labels (half of them outlined), through the real render pass.
// The labels are drawn by a bare render layer (...AndTexts), or are UI texts laid out by layout
// groups and fitters on a canvas (...AndCanvasLabels). RenderSoftwareClearOnly is the floor to read it
// against: the same frame with nothing but the clear and the camera's background, which costs what the
// machine's memory bandwidth allows at the moment. RenderWindowFrame... is the canvas-labels frame in
// the game's 540 x 960 window on SDL's offscreen video driver, the window path of a machine with no
// display: the frame drawn into the window surface and shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/LabelColumns.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

std::shared_ptr<engine::Sprite> LoadArt(const std::string& name) {
    std::ifstream file(std::string(QUILLON_SOURCE_DIR) + "/assets/art/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return engine::SpriteFactory::FromText(text.str(), name);
}

struct Labels : engine::IRenderLayer {
    int SortingOrder() const override { return 0; }
    void Render(engine::Renderer& renderer) override {
        for (int i = 0; i < 60; ++i) {
            engine::TextStyle style;
            style.size = 28 + (i % 3) * 8;
            style.face = i % 2 == 0 ? engine::FontFace::Bold : engine::FontFace::Regular;
            style.outlineWidth = i % 2 == 0 ? 3 : 0;
            const float x = 90.0f + static_cast<float>(i % 6) * 170.0f;
            const float y = 100.0f + static_cast<float>(i / 6) * 180.0f;
            renderer.DrawText("Label " + std::to_string(i * 37), style, {x, y}, {0.5f, 0.5f});
        }
    }
};

// Fountains, sparks and drifting embers of different colours across the field; each system's
// emission settles at rate x lifetime live particles (about 60 each).
void AddParticleSystems() {
    const engine::Color colours[5] = {{1.0f, 0.8f, 0.2f, 1.0f},
                                      {0.3f, 0.8f, 1.0f, 1.0f},
                                      {1.0f, 0.3f, 0.3f, 0.8f},
                                      {0.5f, 1.0f, 0.5f, 1.0f},
                                      {1.0f, 1.0f, 1.0f, 0.6f}};
    for (int i = 0; i < 5; ++i) {
        auto& object = engine::SceneObject::Create("Particles");
        object.GetTransform().SetPosition(
            {-2.0f + static_cast<float>(i), -3.0f + static_cast<float>(i) * 1.5f, 0.0f});
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.SetRandomSeed(static_cast<std::uint64_t>(100 + i));
        auto& main = system.Main();
        main.startLifetime = engine::MinMaxRange(1.5f);
        main.startSpeed = engine::MinMaxRange(1.0f, 2.5f);
        main.startSize = engine::MinMaxRange(0.1f, 0.3f);
        main.startColor = colours[i];
        main.gravityModifier = engine::MinMaxRange(i % 2 == 0 ? 0.1f : 0.0f);
        system.Emission().rateOverTime = engine::MinMaxRange(40.0f);
        system.Shape().coneAngle = 40.0f;
        auto& renderer = object.AddComponent<engine::ParticleRenderer>();
        renderer.SetSortingOrder(5);
    }
}

// Steps the engine until the particle systems have filled up (2 s at 60 frames a second).
void Warm(engine::Engine& engine) {
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(1.0f / 60.0f);
    }
}

// Steps a frame per iteration. Beside the mean, the fastest frame is reported ("best_ms"): on a
// shared, loaded machine it is the figure that moves least from run to run.
void StepTimed(benchmark::State& state, engine::Engine& engine) {
    double best = 1.0e9;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
        best = std::min(best, spent.count());
    }
    state.counters["best_ms"] = best;
}

// The camera and the 300 world sprites; false (the benchmark skipped) when the art did not build.
bool AddCameraAndSprites(benchmark::State& state) {
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>();

    const std::vector<std::shared_ptr<engine::Sprite>> art{LoadArt("coin"), LoadArt("slime"), LoadArt("bat"),
                                                           LoadArt("heart"), LoadArt("player")};
    for (const auto& sprite : art) {
        if (sprite->IsPlaceholder()) {
            state.SkipWithError("sample art did not build");
            return false;
        }
    }
    engine::Random random(7);
    for (int i = 0; i < 300; ++i) {
        auto& object = engine::SceneObject::Create("Sprite");
        const float x = random.Range(-2.6f, 2.6f);
        const float y = random.Range(-4.8f, 4.8f);
        const float spin = random.Range(0.0f, 360.0f);
        const float angle = i % 4 == 0 ? spin : 0.0f; // a quarter of them turned, like spinning coins
        object.GetTransform().SetPosition({x, y, 0.0f});
        object.GetTransform().SetEulerAngles({0.0f, 0.0f, angle});
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(art[static_cast<std::size_t>(i) % art.size()]);
        sprite.SetSortingOrder(i % 4);
    }
    return true;
}

// The canvas version of the label layer: an overlay canvas whose 60 labels (the same sizes, faces
// and outlines) sit in six columns of a row, each column a vertical group fitted around its
// labels, the row a horizontal group fitted around the columns.
void AddCanvasLabels() {
    engine::SceneObject& row =
        bench::AddLabelColumns(6, 10, 40.0f, {}, [](engine::ui::Text& text, int column, int row) {
            const int i = row * 6 + column;
            text.SetFontSize(28 + (i % 3) * 8);
            text.SetBold(i % 2 == 0);
            text.SetOutlineWidth(i % 2 == 0 ? 3 : 0);
            text.SetText("Label " + std::to_string(i * 37));
        });
    row.GetRectTransform()->SetAnchoredPosition({20.0f, -20.0f});
}

// The set-up is what it claims: every sprite and label reached the renderer (the camera's
// background fill, 300 sprites, 60 labels and 30 outlines, and the live particles, at least 50 a
// system), and the labels come from the cache after the first frame.
bool DrewEverything(benchmark::State& state, engine::Renderer& renderer) {
    const std::uint64_t expectedQuads = 1 + 300 + 60 + 30;
    if (renderer.QuadsLastFrame() < expectedQuads + 5 * 50 || renderer.Texts().Misses() != 60) {
        state.SkipWithError("the frame did not draw the 300 sprites, the particles and 60 cached labels");
        return false;
    }
    return true;
}

// The measured frame: the camera, its sprites and the particle systems, plus the labels that
// `addLabels(system)` sets up; whatever it returns is kept for the run (a layer's subscription).
// Drawn by the renderer `makeRenderer()` makes (the 1080 x 1920 software surface by default).
template <class AddLabels, class MakeRenderer>
void RenderSpritesParticlesAnd(benchmark::State& state, AddLabels addLabels, MakeRenderer makeRenderer) {
    engine::Engine engine;
    auto renderer = makeRenderer();
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    engine::RenderSystem system(engine, renderer.get());
    if (!AddCameraAndSprites(state)) {
        return;
    }
    AddParticleSystems();
    [[maybe_unused]] auto keep = addLabels(system);

    Warm(engine);
    if (!DrewEverything(state, *renderer)) {
        return;
    }
    StepTimed(state, engine);
    state.counters["quads"] = static_cast<double>(renderer->QuadsLastFrame());
}

template <class AddLabels> void RenderSpritesParticlesAnd(benchmark::State& state, AddLabels addLabels) {
    RenderSpritesParticlesAnd(state, addLabels, [] { return engine::SoftwareRenderer::Create(); });
}

void RenderSoftwareFrameWithSpritesParticlesAndTexts(benchmark::State& state) {
    Labels labels;
    RenderSpritesParticlesAnd(state,
                              [&labels](engine::RenderSystem& system) { return system.AddLayer(labels); });
}
BENCHMARK(RenderSoftwareFrameWithSpritesParticlesAndTexts)->Unit(benchmark::kMillisecond);

// The same frame with the labels as UI texts laid out on a canvas that does not change while the
// sprites and particles move.
void RenderSoftwareFrameWithSpritesParticlesAndCanvasLabels(benchmark::State& state) {
    RenderSpritesParticlesAnd(state, [](engine::RenderSystem&) {
        AddCanvasLabels();
        return 0;
    });
}
BENCHMARK(RenderSoftwareFrameWithSpritesParticlesAndCanvasLabels)->Unit(benchmark::kMillisecond);

// The canvas-labels frame in the game's window (540 x 960) on the offscreen video driver.
void RenderWindowFrameWithSpritesParticlesAndCanvasLabels(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RenderSpritesParticlesAnd(
        state,
        [](engine::RenderSystem&) {
            AddCanvasLabels();
            return 0;
        },
        [] { return engine::WindowRenderer::Create(); });
}
BENCHMARK(RenderWindowFrameWithSpritesParticlesAndCanvasLabels)->Unit(benchmark::kMillisecond);

void RenderSoftwareClearOnly(benchmark::State& state) {
    engine::Engine engine;
    auto renderer = engine::SoftwareRenderer::Create();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::RenderSystem system(engine, renderer.get());
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>();
    engine.Step(1.0f / 60.0f);
    StepTimed(state, engine);
}
BENCHMARK(RenderSoftwareClearOnly)->Unit(benchmark::kMillisecond);

} // namespace
