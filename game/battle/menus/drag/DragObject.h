#pragma once
// Lets the player lift an object out of a scrolling list, drag it over another DragObject and drop
// it there, without taking scrolling away from the list. A press held still for HoldSeconds lifts
// the object under the scroll view's viewport (its world placement kept, scaled to PressScale of its
// starting scale, its collider shrunk to DraggedColliderSize) and it follows the pointer with the
// offset it was grabbed at. A press that moves HandOverPixels or more on either axis before that
// is handed to the scroll view, which scrolls this gesture; the object does not lift until the next
// press. The hold is measured in unscaled (real) frame time, so a paused or sped-up battle does
// not change it.
// The drop target is the DragObject whose collider the dragged collider entered last and still
// touches (trigger contact): only a collider's own exit takes it off, so leaving some other
// collider keeps the target, and leaving the target falls back to one still touched. At the end of
// a drag the object goes back under its home parent (as its last child) at the place, scale and
// collider size it had; the target hears Dropped first, then this object reports Drop, or
// DropCancel without a target. A lift released without any motion reports DropCancel. Switched
// off while lifted (its window hidden), it goes back at once and reports DropCancel; switched off
// during the hold, it does not lift. One pointer at a time: the event system ignores other fingers
// while a press is held. Events go out on DragEventSubject(). Its parts are weak handles into its
// own tree.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/menus/drag/DragEventType.h"
#include "game/battle/menus/drag/DragState.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
} // namespace engine

namespace engine::ui {
class ScrollRect;
}

namespace Orrin::Game::Quillon::Battle {

class DragObject final : public engine::Component,
                         public engine::input::IPointerDownHandler,
                         public engine::input::IPointerUpHandler,
                         public engine::input::IBeginDragHandler,
                         public engine::input::IDragHandler,
                         public engine::input::IEndDragHandler {
public:
    static constexpr float PressScale = 1.15f;
    static constexpr float PressTweenSeconds = 0.12f;
    static constexpr float HoldSeconds = 0.12f;
    static constexpr float HandOverPixels = 10.0f;
    static constexpr engine::Vector2 DraggedColliderSize{10.0f, 10.0f};

    // DragStart, Drop, DropCancel of this object's own drags; Dropped when another is dropped on it.
    engine::Observable<DragEventType> DragEventSubject() const { return events_.AsObservable(); }
    // Switches the collider on or off (nothing without one); off, the object neither finds a drop
    // target nor becomes one.
    void SetColliderActive(bool active);
    // Reports Dropped on this object's stream; the dragged object calls it on its target.
    void NotifyDropped();

    DragState State() const { return state_; }
    DragObject* DropTarget() const;
    engine::BoxCollider2D* BoxCollider() const { return _boxCollider2D.Get(); }

    // The template's field: the box trigger collider of the same object.
    void SetFields(engine::BoxCollider2D* boxCollider2D);
    // What adding the component to an object does: that object's box collider fills the field.
    void FillFromObject();

    void OnPointerDown(engine::input::PointerEventData& eventData) override;
    void OnPointerUp(engine::input::PointerEventData& eventData) override;
    void OnBeginDrag(engine::input::PointerEventData& eventData) override;
    void OnDrag(engine::input::PointerEventData& eventData) override;
    void OnEndDrag(engine::input::PointerEventData& eventData) override;

protected:
    void OnStart() override; // takes its rect, home parent, scroll view and sizes; listens to holds
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void OnDisable() override; // puts a lifted object back
    void OnDestroy() override;

private:
    void BeginDrag();
    // Back under the home parent at the saved place, starting scale and collider size.
    void PutBack();
    void KillPressTween();
    void SetColliderSize(engine::Vector2 size);
    engine::RectTransform* Viewport() const;

    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::RectTransform> homeParent_;
    engine::Ref<engine::ui::ScrollRect> scrollRect_;
    engine::Vector2 initialColliderSize_;
    engine::Vector3 initialLocalScale_{1.0f, 1.0f, 1.0f};
    engine::Vector2 pressPosition_;
    engine::Vector3 savedPosition_;
    engine::Vector2 dragOffset_;
    DragState state_ = DragState::DragPrepare;
    struct Contact {
        engine::Ref<DragObject> target;
        engine::Ref<engine::Component> collider;
    };
    std::vector<Contact> contacts_; // DragObject colliders touched now, in the order entered
    engine::Subject<DragEventType> events_;
    engine::Subject<bool> pressed_; // press true, release false; debounced into the hold
    engine::Tween pressTween_;
};

} // namespace Orrin::Game::Quillon::Battle
