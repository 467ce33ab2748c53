/*
 * Lifts an object out of its scroll list after a held press and drags it across the viewport.
 * state_ decides each step: a press sets DragPrepare, the debounced hold leads to BeginDrag, and
 * the next drag event makes it Dragging; movement past the threshold before the lift gives the
 * gesture to the scroll view instead. Trigger contacts name the drop target. Pointer up, end of
 * drag and disabling all return a lifted object through PutBack before a result goes out on
 * events_.
 */
#include "game/battle/menus/drag/DragObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/ScrollRect.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
engine::Vector3 Scaled(engine::Vector3 scale, float factor) {
    return {scale.x * factor, scale.y * factor, scale.z * factor};
}
} // namespace

void DragObject::SetColliderActive(bool active) {
    if (engine::BoxCollider2D* collider = _boxCollider2D.Get()) {
        collider->SetEnabled(active);
    }
}

void DragObject::NotifyDropped() {
    events_.OnNext(DragEventType::Dropped);
}

void DragObject::SetFields(engine::BoxCollider2D* boxCollider2D) {
    _boxCollider2D = boxCollider2D;
}

void DragObject::FillFromObject() {
    _boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void DragObject::OnStart() {
    rectTransform_ = GetSceneObject().GetRectTransform();
    engine::SceneObject* parent = GetSceneObject().Parent();
    // Home is recorded once, here; PutBack returns to this parent even if the object was moved
    // elsewhere later.
    homeParent_ = parent ? parent->GetRectTransform() : nullptr;
    scrollRect_ = GetComponentInParent<engine::ui::ScrollRect>(true);
    if (engine::BoxCollider2D* collider = _boxCollider2D.Get()) {
        initialColliderSize_ = collider->Size();
    }
    initialLocalScale_ = GetTransform().LocalScale();
    // The debounce passes a value on only after HoldSeconds without a newer one, so a release
    // within that time replaces the true with a false and nothing lifts.
    engine::Debounce(pressed_.AsObservable(), HoldSeconds)
        .Subscribe([this](const bool& pressed) {
            if (pressed) {
                BeginDrag();
            }
        })
        .AddTo(*this);
}

void DragObject::OnPointerDown(engine::input::PointerEventData& eventData) {
    state_ = DragState::DragPrepare;
    pressPosition_ = eventData.position;
    KillPressTween();
    pressTween_ =
        engine::Tweens::ScaleTo(GetTransform(), Scaled(initialLocalScale_, PressScale), PressTweenSeconds)
            .SetLink(*this);
    pressed_.OnNext(true);
}

void DragObject::OnPointerUp(engine::input::PointerEventData&) {
    pressed_.OnNext(false);
    KillPressTween();
    // Lifted but never moved: OnEndDrag acts only on Dragging, so the return and the DropCancel
    // have to happen here. A drag in progress is left to OnEndDrag.
    if (state_ == DragState::DragStart) {
        PutBack();
        state_ = DragState::DragPrepare;
        events_.OnNext(DragEventType::DropCancel);
    }
    GetTransform().SetLocalScale(initialLocalScale_);
}

void DragObject::BeginDrag() {
    if (state_ != DragState::DragPrepare || !IsActiveAndEnabled()) {
        // DragCancel: the scroll view has this gesture; switched off: the press is over.
        return;
    }
    engine::RectTransform* rect = rectTransform_.Get();
    engine::RectTransform* viewport = Viewport();
    if (!rect || !viewport) {
        engine::Log::Warning("DragObject " + GetSceneObject().Name() +
                                 " cannot lift: it needs a UI rect inside a scroll view",
                             this);
        return;
    }
    KillPressTween();
    const std::optional<engine::Vector2> pixel = engine::ui::CanvasSpace::LocalToPixel(*rect, {});
    if (!pixel) {
        engine::Log::Warning("DragObject " + GetSceneObject().Name() + " cannot lift: it is under no canvas",
                             this);
        return;
    }
    // Keeps the grabbed spot under the pointer. With the object at pixel (300, 500) and the press
    // at (320, 480) the offset is (-20, 20), so a pointer at (400, 600) puts the object at (380,
    // 620).
    dragOffset_ = *pixel - pressPosition_;
    state_ = DragState::DragStart;
    // Must be read before the object changes parent and starts to move, since PutBack restores it.
    savedPosition_ = GetTransform().Position();
    // The press tween may have been stopped halfway, so the full press scale is set outright.
    GetTransform().SetLocalScale(Scaled(initialLocalScale_, PressScale));
    // OnDrag computes positions in the viewport's local space, which fits only while the viewport
    // is the parent.
    GetTransform().SetParent(viewport, true);
    SetColliderSize(DraggedColliderSize);
    events_.OnNext(DragEventType::DragStart);
}

void DragObject::OnBeginDrag(engine::input::PointerEventData&) {}

void DragObject::OnDrag(engine::input::PointerEventData& eventData) {
    if (state_ == DragState::DragStart || state_ == DragState::Dragging) {
        // Set before the viewport check, so that OnEndDrag still puts the object back if the
        // viewport is gone.
        state_ = DragState::Dragging;
        engine::RectTransform* viewport = Viewport();
        if (!viewport) {
            return;
        }
        const std::optional<engine::Vector2> local =
            engine::ui::CanvasSpace::PixelToLocal(*viewport, eventData.position + dragOffset_);
        if (local) {
            GetTransform().SetLocalPosition({local->x, local->y, 0.0f});
        }
        return;
    }
    const engine::Vector2 moved = eventData.position - pressPosition_;
    // The press keeps waiting for its hold while both axes stay under the threshold; reaching it
    // on one axis is enough to hand over.
    if (std::abs(moved.x) < HandOverPixels && std::abs(moved.y) < HandOverPixels) {
        return;
    }
    if (engine::ui::ScrollRect* scroll = scrollRect_.Get()) {
        engine::SceneObject& target = scroll->GetSceneObject();
        if (engine::input::ExecuteEvents::HandOverDrag(eventData, target)) {
            if (engine::input::EventSystem* system = engine::input::EventSystem::Current()) {
                system->SetSelectedObject(&target);
            }
        }
    }
    // Set whether or not the hand-over worked: BeginDrag needs DragPrepare, so a hold that
    // completes later cannot lift the object. The scale stays where the tween stopped until
    // OnPointerUp or OnDisable resets it.
    state_ = DragState::DragCancel;
    KillPressTween();
}

void DragObject::OnEndDrag(engine::input::PointerEventData&) {
    if (state_ != DragState::Dragging) {
        return;
    }
    PutBack();
    state_ = DragState::DragPrepare;
    // The target is still recorded while both hear of the drop, so its handlers can find the source.
    DragObject* target = DropTarget();
    if (target) {
        target->NotifyDropped();
    }
    // The target has already reported Dropped by now, so its listeners run before the source's
    // Drop listeners.
    events_.OnNext(target ? DragEventType::Drop : DragEventType::DropCancel);
    contacts_.clear();
}

void DragObject::PutBack() {
    engine::Transform& transform = GetTransform();
    if (engine::RectTransform* home = homeParent_.Get()) {
        transform.SetParent(home, true);
        // The object becomes the last child of its home, whatever place it had before the lift.
        transform.SetAsLastSibling();
    }
    transform.SetPosition(savedPosition_);
    transform.SetLocalScale(initialLocalScale_);
    SetColliderSize(initialColliderSize_);
}

DragObject* DragObject::DropTarget() const {
    // The newest contact wins: after entering A and then B the target is B, and leaving B makes it
    // A again.
    for (auto it = contacts_.rbegin(); it != contacts_.rend(); ++it) {
        DragObject* target = it->target.Get();
        if (target && !target->IsDestroyed()) {
            return target;
        }
    }
    return nullptr;
}

void DragObject::OnTriggerEnter(engine::Component& other) {
    if (auto* target = other.GetComponent<DragObject>()) {
        // Entering again moves the collider's contact to the end instead of adding a second one.
        // Contacts are kept per collider, so a target with two colliders remains until both are
        // left.
        std::erase_if(contacts_,
                      [&other](const Contact& contact) { return contact.collider.Get() == &other; });
        contacts_.push_back({*target, other});
    }
}

void DragObject::OnTriggerExit(engine::Component& other) {
    // Only that collider's own contact ends: leaving some other collider keeps the target.
    std::erase_if(contacts_, [&other](const Contact& contact) {
        // Contacts whose collider no longer exists are dropped on the same pass.
        return contact.collider.Get() == &other || !contact.collider.Get();
    });
}

void DragObject::OnDisable() {
    KillPressTween();
    // Before OnStart the initial scale has not been recorded, so there is nothing valid to
    // restore.
    if (!HasStarted()) {
        return;
    }
    // Has to be read before the next line overwrites state_.
    const bool lifted = state_ == DragState::DragStart || state_ == DragState::Dragging;
    state_ = DragState::DragPrepare;
    if (!lifted) {
        GetTransform().SetLocalScale(initialLocalScale_);
        return;
    }
    // The event system no longer talks to it for this gesture (a drag under way gets its end drag
    // later, which then finds nothing to do): it goes back now.
    PutBack();
    contacts_.clear();
    // An object about to be destroyed is put back but reports nothing.
    if (!GetSceneObject().IsDestroyPending()) {
        events_.OnNext(DragEventType::DropCancel);
    }
}

void DragObject::OnDestroy() {
    KillPressTween();
    events_.Dispose();
    pressed_.Dispose();
}

void DragObject::KillPressTween() {
    pressTween_.Kill();
    // The empty tween drops the old handle, so a later call does not reach a tween that is already
    // finished with.
    pressTween_ = engine::Tween();
}

void DragObject::SetColliderSize(engine::Vector2 size) {
    if (engine::BoxCollider2D* collider = _boxCollider2D.Get()) {
        collider->SetSize(size);
    }
}

// Null once the scroll view is gone, or when none was found at start; callers must check.
engine::RectTransform* DragObject::Viewport() const {
    engine::ui::ScrollRect* scroll = scrollRect_.Get();
    return scroll ? &scroll->ViewRect() : nullptr;
}

} // namespace Orrin::Game::Quillon::Battle
