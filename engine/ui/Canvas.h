#pragma once
// The root of a UI tree: an object whose RectTransform holds graphics drawn in hierarchy order
// (later drawn = on top). A root canvas in ScreenSpaceOverlay mode covers the Screen: the scaler
// (merged in here) picks screen pixels per canvas unit from the reference resolution, and the
// canvas's RectTransform gets (0, 0, screen / scale) as its root rect, so canvas space is canvas
// units from the bottom-left, y-up. A WorldSpace canvas keeps the rect it is given and is seen
// through its world camera (else the main camera, else the default view: 10 units tall, centred
// on the origin). Enabled canvases are render layers of the RenderSystem (via CanvasRegistry),
// drawn after the cameras by sortingOrder, then creation serial. A nested canvas draws with its
// parent unless it overrides sorting. Each object draws its graphics, then the renderables that
// draw with the canvas (particles), then its children; RectMask2D and SpriteMask clip. A
// CanvasGroup set to hide when facing away leaves out its whole subtree while it shows its back.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class RectTransform;
class SceneObject;
} // namespace engine

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component, public IRenderLayer {
public:
    static constexpr float kWorldPixelsPerUnit = 192.0f; // the default view without a camera

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera a WorldSpace canvas is seen through (and hit through); null: the main camera.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas that overrides sorting draws on its own, by its own sorting order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // The scaler. ScaleWithScreenSize: the scale is 2^lerp(log2(screen.x / ref.x),
    // log2(screen.y / ref.y), match), so match 0 follows the width and 1 the height.
    // ConstantPixelSize: the constant scale factor.
    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match); // clamped to 0..1
    float ConstantScaleFactor() const { return constantScaleFactor_; }
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas unit (of the root canvas for a nested one).
    float ScaleFactor() const;
    // The size of canvas space: screen / ScaleFactor for an overlay root, the rect otherwise.
    Vector2 Size() const;

    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    Canvas& RootCanvas();
    // Draws on its own (a root, or a nested canvas overriding sorting).
    bool DrawsSeparately() const;
    // The order it draws in: its own when it draws separately, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // Spaces. Screen: engine::Screen pixels from the bottom-left (the renderer's canvas pixels,
    // where pointers arrive). Canvas: this (root) canvas's units from its rect's bottom-left.
    // World: its objects' transforms. A nested canvas answers for its root.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 WorldToCanvas(Vector3 world) const;
    Vector3 CanvasToWorld(Vector2 canvasPoint) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // The camera a WorldSpace root canvas is seen through (null: the default view, or overlay).
    // Within a draw pass of the root (Draw) it is the camera found when the pass began.
    const Camera* ViewCamera() const;
    // The view the renderables it draws itself are drawn through (Renderable::DrawsWithCanvas):
    // world points to screen pixels as WorldToScreen maps them. Alpha 1.
    WorldView ScreenView() const;

    // Writes the root rect of an overlay root canvas from the screen (the layout system does it
    // in each layout pass of the canvas, and when the screen's size changes; enabling the canvas
    // does it at once).
    void RefreshRootRect();
    // Draws the canvas's graphics in hierarchy order into `renderer` (inside a frame).
    void Draw(Renderer& renderer);
    // The render layer: draws when the canvas draws separately.
    void Render(Renderer& renderer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawObject(Renderer& renderer, SceneObject& object, float alpha, bool isRoot);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    // Set on a root canvas while it draws: every graphic maps its corners through the view camera,
    // and finding the main camera walks the scene, so the pass finds it once. Drawing changes no
    // camera, so the answer holds for the whole pass.
    mutable bool inDrawPass_ = false;
    mutable const Camera* drawPassCamera_ = nullptr;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScaleFactor_ = 1.0f;
};

} // namespace engine::ui
