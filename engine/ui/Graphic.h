#pragma once
// Base of everything a canvas draws (Image, Text): a colour, whether it takes pointer hits, and
// the hit test the event system uses. A graphic draws only under an enabled Canvas, in
// hierarchy order, with the alphas of the CanvasGroups above it multiplied in and clipped by the
// RectMask2Ds above it. Lives on an object with a RectTransform (ENGINE_ASSERT otherwise).
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Quad.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class RectTransform;
} // namespace engine

namespace engine::ui {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Whether GraphicRegistry::RaycastAll reports this graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // True when the graphic is active and enabled under a canvas, `canvasPoint` (in that
    // canvas's root space) lies inside its rect and inside every enabled RectMask2D above it,
    // and no enabled CanvasGroup above it blocks raycasts. Ignores RaycastTarget().
    bool Raycast(Vector2 canvasPoint) const;
    // The nearest enabled canvas on this object or above it; null without one.
    Canvas* GetCanvas() const;
    // The product of the alphas of the enabled CanvasGroups on this object and above it, up to
    // and including the first that ignores parent groups.
    float InheritedAlpha() const;
    RectTransform& GetRectTransform() const;

protected:
    Graphic() = default;
    // Draws the graphic; `alpha` is the inherited group alpha, the canvas maps to pixels.
    virtual void DrawGraphic(Renderer& renderer, const Canvas& canvas, float alpha) = 0;
    // A rect in this object's local space, in screen pixels (the renderer's canvas pixels): the quad of its
    // corners and the axis-aligned bounds of that quad.
    Quad ScreenQuad(const Canvas& canvas, const Rect& localRect) const;
    Rect ScreenBounds(const Canvas& canvas, const Rect& localRect) const;

private:
    friend class Canvas;
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine::ui
