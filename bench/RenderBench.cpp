// One 1080 x 1920 frame on the software renderer: a camera with 300 world sprites made by the art
// generator (a quarter of them rotated, which takes the slower triangle path)
// and a canvas layer with 60 labels (half of them outlined), through the real render
// pass. Particles are not drawn yet; add an emitter load here once their renderer exists.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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

void SoftwareFrameWithSpritesAndTexts(benchmark::State& state) {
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

    const std::vector<std::shared_ptr<engine::Sprite>> art{LoadArt("coin"), LoadArt("slime"), LoadArt("bat"),
                                                           LoadArt("heart"), LoadArt("player")};
    for (const auto& sprite : art) {
        if (sprite->IsPlaceholder()) {
            state.SkipWithError("sample art did not build");
            return;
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
    Labels labels;
    auto subscription = system.AddLayer(labels);

    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    // The set-up is what it claims: every sprite and label reached the renderer (the camera's
    // background fill, 300 sprites, 60 labels and 30 outlines), and the labels come from the
    // cache after the first frame.
    const std::uint64_t expectedQuads = 1 + 300 + 60 + 30;
    if (renderer->QuadsLastFrame() != expectedQuads || renderer->Texts().Misses() != 60 ||
        renderer->Texts().Hits() != 60) {
        state.SkipWithError("the frame did not draw the 300 sprites and 60 labels from the cache");
        return;
    }
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
    }
    state.counters["quads"] = static_cast<double>(renderer->QuadsLastFrame());
}
BENCHMARK(SoftwareFrameWithSpritesAndTexts)->Unit(benchmark::kMillisecond);

} // namespace
