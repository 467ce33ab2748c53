#pragma once
// A scroll view: drags move its content rect inside its viewport (its own rect without one),
// horizontally and/or vertically; Clamped keeps the content covering the viewport. Inertia keeps
// the release velocity, decaying by decelerationRate per second (late update, unscaled time). A
// child may hand it a running drag (input::ExecuteEvents::HandOverDrag). normalizedPosition is
// 0..1 per axis (y: 1 top); onValueChanged carries it. Rects are weak handles.
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

enum class ScrollMovementType { Unrestricted, Clamped };

class ScrollRect : public Component,
                   public input::IInitializePotentialDragHandler,
                   public input::IBeginDragHandler,
                   public input::IDragHandler,
                   public input::IEndDragHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The rect the content is seen through; its own rect when none is set.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform& ViewRect() const;

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    ScrollMovementType MovementType() const { return movementType_; }
    void SetMovementType(ScrollMovementType type) { movementType_ = type; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of velocity left after one second (0: stops at once).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    SceneEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void StopMovement() { velocity_ = Vector2::Zero(); }

    void OnInitializePotentialDrag(input::PointerEventData& eventData) override;
    void OnBeginDrag(input::PointerEventData& eventData) override;
    void OnDrag(input::PointerEventData& eventData) override;
    void OnEndDrag(input::PointerEventData& eventData) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const; // in the view's space, grown to the view's size when smaller
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float value);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    SceneEvent<Vector2> onValueChanged_;

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Bounds previousViewBounds_;
    Bounds previousContentBounds_;
    bool hasPrevious_ = false;
};

} // namespace engine::ui
