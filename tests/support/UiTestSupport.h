#pragma once
// Shared set-up of the UI tests: a live Engine, a software renderer (a 540 x 960 surface showing
// the 1080 x 1920 canvas), the render pass, and an overlay canvas; helpers to add UI objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiFixture : public enginetest::EngineFixture {
protected:
    UiFixture() {
        engine::SoftwareRendererOptions options;
        options.width = 540;
        options.height = 960;
        options.canvasWidth = 1080;
        options.canvasHeight = 1920;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        canvasObject = &engine::SceneObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
    }
    ~UiFixture() override {
        renderSystem.reset();
        Shutdown();
    }

    // A UI object under `parent` with its rect centred at `center` (in the parent's rect, from
    // the parent's centre) and of `size`.
    static engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent,
                                    engine::Vector2 center, engine::Vector2 size) {
        engine::SceneObject& object = engine::SceneObject::CreateUI(name, &parent);
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return object;
    }
    // A plain-coloured image whose rect is given in canvas units from the bottom-left.
    engine::ui::Image& Fill(const std::string& name, engine::SceneObject& parent, engine::Rect area,
                            engine::Color color) {
        engine::SceneObject& object = engine::SceneObject::CreateUI(name, &parent);
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(area.Size());
        rect.SetAnchoredPosition(area.Position());
        auto& image = object.AddComponent<engine::ui::Image>();
        image.SetColor(color);
        return image;
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    engine::SceneObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

inline testing::AssertionResult Near(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance = 6) {
    auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                           << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                           << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return testing::AssertionSuccess();
}

} // namespace uitest
