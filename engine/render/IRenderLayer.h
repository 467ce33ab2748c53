#pragma once
// Something drawn in canvas space after every camera: the UI's canvases. Layers draw in
// SortingOrder (lower first; equal orders in registration order) each frame the RenderSystem
// draws. Register with RenderSystem::AddLayer and keep the Subscription: the layer is drawn
// until it is disposed. Render may push clips (and must pop them) and draws in canvas pixels.
namespace engine {

class Renderer;

class IRenderLayer {
public:
    virtual ~IRenderLayer() = default;
    virtual int SortingOrder() const = 0;
    virtual void Render(Renderer& renderer) = 0;
};

} // namespace engine
