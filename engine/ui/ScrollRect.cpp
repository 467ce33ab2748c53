/*
 * Moves a content rect under a view rect by dragging, inertia or a normalized position. Both rects
 * are compared as bounds in the view's local space, and CalculateOffset turns the comparison into
 * the correction that closes a gap at the view's edge. The drag handlers place the content
 * relative to where the drag began; OnLateUpdate derives a velocity from that movement and, once
 * the drag ends, lets the content glide on it. Each late update also compares bounds and position
 * with the last recorded ones to tell listeners of a change.
 */
#include "engine/ui/ScrollRect.h"

#include <array>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

namespace {
float& At(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float At(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
// Ref is built from a reference, so a null pointer has to become an empty Ref here; this is how
// the setters accept null.
Ref<RectTransform> RefTo(RectTransform* rect) {
    return rect ? Ref<RectTransform>(*rect) : Ref<RectTransform>();
}
} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = RefTo(content);
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = RefTo(viewport);
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return *viewport;
    }
    RectTransform* own = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(own != nullptr, "a ScrollRect needs a RectTransform: " + GetSceneObject().Name());
    return *own;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect rect = ViewRect().Rect();
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (!content) {
        return {};
    }
    const RectTransform& view = ViewRect();
    std::array<Vector3, 4> corners;
    content->GetWorldCorners(corners);
    // Going through world space takes in the content's scale and rotation relative to the view;
    // rotated content counts by its bounding box.
    Vector3 first = view.InverseTransformPoint(corners[0]);
    Bounds bounds{{first.x, first.y}, {first.x, first.y}};
    for (const Vector3& corner : corners) {
        const Vector3 local = view.InverseTransformPoint(corner);
        bounds.min = {Mathf::Min(bounds.min.x, local.x), Mathf::Min(bounds.min.y, local.y)};
        bounds.max = {Mathf::Max(bounds.max.x, local.x), Mathf::Max(bounds.max.y, local.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so that it rests
    // at its pivot's side rather than anywhere inside the view.
    const Bounds viewBounds = ViewBounds();
    const Vector2 viewSize = viewBounds.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewSize, axis) - (At(bounds.max, axis) - At(bounds.min, axis));
        if (excess > 0.0f) {
            // For a view spanning 0..100 and content at 40..100 with pivot 1, the excess is 40,
            // the shift 20 and the center 70 - 20 = 50. The bounds become 0..100, with all the
            // added size below the content.
            const float shift = excess * (At(pivot, axis) - 0.5f);
            const float center = (At(bounds.min, axis) + At(bounds.max, axis)) / 2.0f - shift;
            At(bounds.min, axis) = center - At(viewSize, axis) / 2.0f;
            At(bounds.max, axis) = center + At(viewSize, axis) / 2.0f;
        }
    }
    return bounds;
}

// `delta` is a move not made yet. The result is what to add to it so that no gap is left between
// the content's edge and the view's; an axis that does not scroll gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == ScrollMovementType::Unrestricted || !content_) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        const float maxOffset = view.max.x - content.max.x;
        const float minOffset = view.min.x - content.min.x;
        // ContentBounds is at least as large as the view, so a gap opens on one side at most. With
        // the view at 0..100 and the content moved to 20..220, minOffset is -20 and pulls it back.
        // The small threshold keeps rounding from counting as a gap.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float maxOffset = view.max.y - content.max.y;
        const float minOffset = view.min.y - content.min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 result;
    if (!content_) {
        return result;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        if (hidden <= 0.0f) {
            // With nothing hidden there is no range to divide by, so the answer is one end or the
            // other.
            At(result, axis) = At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
        } else {
            // 0 puts the lower edges together and 1 the upper ones: a view at 0..100 over content
            // at -50..150 hides 100 and gives 50 / 100 = 0.5.
            At(result, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call reads the anchored position afresh, so the second keeps what the first wrote.
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // Where the content's lower edge has to go: for a view at 0..100 and content 300 long, the
    // value 1 gives 0 - 200 = -200, which brings the upper edge to 100.
    const float contentMin = At(view.min, axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float target = At(anchored, axis) + contentMin - At(bounds.min, axis);
    if (Mathf::Abs(At(anchored, axis) - target) > 0.01f) {
        At(anchored, axis) = target;
        // Written directly, not through SetContentAnchoredPosition, so this also moves an axis the
        // user cannot scroll. The velocity is dropped with it, or a glide would carry the content
        // off the requested place.
        content->SetAnchoredPosition(anchored);
        At(velocity_, axis) = 0.0f;
    }
}

void ScrollRect::OnInitializePotentialDrag(input::PointerEventData&) {
    // Stops a running glide as soon as a drag may start, even if none follows.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(input::PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_) {
        return;
    }
    const std::optional<Vector2> local = CanvasSpace::PixelToLocal(ViewRect(), eventData.position);
    if (!local) {
        return;
    }
    // Recorded only once the pointer has been converted; until then dragging_ stays as it was, and
    // OnDrag relies on both start values.
    pointerStartLocal_ = *local;
    contentStartPosition_ = content_.Get()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(input::PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) {
        return;
    }
    const std::optional<Vector2> local = CanvasSpace::PixelToLocal(ViewRect(), eventData.position);
    if (!local) {
        return;
    }
    // Measured from the start of the drag, not added up per event, so corrections do not
    // accumulate: after overshooting an edge, the pointer has to come back before the content
    // follows again.
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    position += CalculateOffset(position - content_.Get()->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(input::PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    // Unscaled time keeps the glide running while the game's time scale is 0. The check below also
    // guards the division by deltaTime.
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime > 0.0f) {
        const Vector2 offset = CalculateOffset(Vector2::Zero());
        // A nonzero offset enters this branch without any velocity, so clamped content is pulled
        // back after the view or the content was resized.
        if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (inertia_) {
                    // The power makes the decay independent of the frame rate: at a rate of 0.25,
                    // a speed of 400 is down to 200 after half a second, however many frames that
                    // took.
                    At(velocity_, axis) *= Mathf::Pow(decelerationRate_, deltaTime);
                    // Decay alone only approaches zero, so slow movement is cut off to let the
                    // content come to rest.
                    if (Mathf::Abs(At(velocity_, axis)) < 1.0f) {
                        At(velocity_, axis) = 0.0f;
                    }
                    At(position, axis) += At(velocity_, axis) * deltaTime;
                } else {
                    At(velocity_, axis) = 0.0f;
                }
            }
            if (movementType_ == ScrollMovementType::Clamped) {
                // The planned move is corrected before it is written, so the content is not placed
                // past the edge first.
                position += CalculateOffset(position - content->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_ && hasPrevious_) {
            // The release velocity is a smoothed drag speed, so one jittery frame does not fling.
            const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / deltaTime;
            // At 0.02 seconds a frame the weight is 0.2, so from rest a drag at 500 units a second
            // gives 100 after the first frame.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
        }
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const Vector2 anchored = content->AnchoredPosition();
    const bool changed = !hasPrevious_ || view != previousViewBounds_ || bounds != previousContentBounds_ ||
                         anchored != previousPosition_;
    // Stored before the listeners run, so content moved by a listener differs from this record at
    // the next late update and is reported then.
    previousViewBounds_ = view;
    previousContentBounds_ = bounds;
    previousPosition_ = anchored;
    // The first update after enabling just records a baseline, as there is nothing to compare
    // with.
    if (changed && hasPrevious_) {
        onValueChanged_.Invoke(NormalizedPosition());
    }
    hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
    // Forgets the record, so movement made while disabled is taken neither for drag speed nor for
    // a change to report.
    hasPrevious_ = false;
}

} // namespace engine::ui
