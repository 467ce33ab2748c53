#pragma once
// The frame's render pass (step 10, after layout): begin the frame, clear, draw every active
// camera in depth order (each: its clear, then its world Renderables, less those a canvas draws
// (Renderable::DrawsWithCanvas)), then the IRenderLayers
// (canvases) in sorting order, then present. With no renderer, or the null one, the frame is not
// drawn. Made by whoever boots the app, after the Engine, and given the renderer it draws with
// (not owned); registers itself as the Engine's render system and as Current() while it lives.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/IRenderLayer.h"

namespace engine {

class Engine;
class Renderer;
class Camera;

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine, Renderer* renderer = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The live one (the newest made), or null.
    static RenderSystem* Current();

    Renderer* GetRenderer() const { return renderer_; }
    void SetRenderer(Renderer* renderer);
    // Fills the canvas before the cameras (default black).
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    // Drawn until the subscription is disposed; safe to call while a frame is drawn (the layer
    // joins from the next frame).
    [[nodiscard]] Subscription AddLayer(IRenderLayer& layer);
    std::size_t LayerCount() const { return layers_.size(); }

    // Draws one frame now (the engine calls it at step 10).
    void RenderFrame();
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

    // Draws what `camera` sees now: its clear, then the world renderables its culling mask takes,
    // in the camera pass's order. The camera pass does this for every camera; an overlay camera's
    // layer does it at its turn among the canvases.
    static void DrawCameraView(Camera& camera, Renderer& renderer);

private:
    struct Layer {
        std::uint64_t id;
        IRenderLayer* layer;
    };
    Renderer* renderer_;
    Color clearColor_ = Color::Black();
    std::vector<Layer> layers_;
    std::uint64_t nextLayerId_ = 1;
    std::uint64_t framesDrawn_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    RenderSystem* previous_ = nullptr;
    Subscription system_;
};

} // namespace engine
