/*
 * Drives one merge cell through handles filled in by SetFields, which must run before OnStart,
 * because the drag subscription is made only there and only if the drag object is already set.
 * Drag events pass through that single subscription to whatever callback Setup stored last, so the
 * callback can be replaced or dropped without subscribing again. Handles are resolved at the
 * moment of use, since the object behind one may be gone by then.
 */
#include "game/battle/menus/mergecard/MergeCardView.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/drag/DragObject.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

void MergeCardView::SetFields(DragObject* dragObject, engine::ui::Image* disableMask,
                              engine::RectTransform* cardRootTransform, ParticleController* mergeParticle,
                              ParticleController* mergeableParticle, engine::SceneObject* cardLevelUpObject) {
    _dragObject = dragObject;
    _disableMask = disableMask;
    _cardRootTransform = cardRootTransform;
    _mergeParticle = mergeParticle;
    _mergeableParticle = mergeableParticle;
    _cardLevelUpObject = cardLevelUpObject;
}

void MergeCardView::OnCreate() {
    _rectTransform = GetSceneObject().GetRectTransform();
}

void MergeCardView::OnStart() {
    DragObject* drag = _dragObject.Get();
    if (!drag) {
        return;
    }
    // AddTo ties the subscription to this view, so the captured this is not called once the view
    // has gone.
    drag->DragEventSubject()
        .Subscribe([this](const DragEventType& type) {
            // Empty before Setup and after ForgetDragEvents; calling an empty std::function would
            // throw, so such events are dropped here.
            if (onDragEvent_) {
                // A copy: the callback may destroy this view.
                DragEventCallback callback = onDragEvent_;
                callback(type);
            }
        })
        .AddTo(*this);
}

void MergeCardView::SetParent(engine::Transform* parent, bool worldPositionStays) {
    OwnTransform().SetParent(parent, worldPositionStays);
}

void MergeCardView::Setup(engine::Vector3 scale, DragEventCallback onDragEvent) {
    onDragEvent_ = std::move(onDragEvent);
    OwnTransform().SetLocalScale(scale);
    if (engine::RectTransform* root = _cardRootTransform.Get()) {
        root->SetLocalRotation(engine::Quaternion::Identity());
    }
}

void MergeCardView::SetDragColliderActive(bool active) {
    if (DragObject* drag = _dragObject.Get()) {
        drag->SetColliderActive(active);
    }
    if (engine::ui::Image* mask = _disableMask.Get()) {
        mask->SetEnabled(!active);
    }
}

void MergeCardView::PlayMergeableParticle() {
    if (ParticleController* particle = _mergeableParticle.Get()) {
        particle->Play(true, 0.0f, false, {});
    }
}

void MergeCardView::StopMergeableParticle() {
    if (ParticleController* particle = _mergeableParticle.Get()) {
        particle->Stop(true, true);
    }
}

void MergeCardView::PlayMergeParticle(float scale) {
    ParticleController* particle = _mergeParticle.Get();
    if (!particle) {
        return;
    }
    // The two effects use different sizes: a scale of 1.5 gives the burst 105 on each axis and the
    // level-up object 1.5.
    const float burst = MergeParticleScale * scale;
    particle->GetTransform().SetLocalScale({burst, burst, burst});
    particle->Play(true, 0.0f, false, {});
    if (engine::SceneObject* levelUp = _cardLevelUpObject.Get()) {
        // Sized before it is switched back on, so it does not appear at the scale of an earlier
        // merge.
        levelUp->GetTransform().SetLocalScale({scale, scale, scale});
        levelUp->SetActive(false);
        levelUp->SetActive(true);
    }
}

void MergeCardView::DestroyCard() {
    engine::RectTransform* root = _cardRootTransform.Get();
    if (!root) {
        return;
    }
    engine::SceneObject& object = root->GetSceneObject();
    // A child already marked for destruction can still be listed, so it is skipped. With children
    // [pending, A, B] the call destroys A and leaves B; a second call straight after would take B.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (!child.IsDestroyPending()) {
            engine::SceneObject::Destroy(child);
            return;
        }
    }
}

// Matches siblings by comparing their drop target with this cell's drag object. That object must
// exist: a null here would equal the null DropTarget of a sibling that is over nothing, and a
// wrong cell would be returned.
MergeCardView* MergeCardView::FindDropSource() const {
    DragObject* own = _dragObject.Get();
    engine::SceneObject* parent = own ? GetSceneObject().Parent() : nullptr;
    if (!parent) {
        return nullptr;
    }
    // From the last child: the drag object has just put the dragged cell back there, and a resting
    // neighbour may still remember a contact with this cell.
    for (std::size_t i = parent->ChildCount(); i-- > 0;) {
        // The test reads i before lowering it, so three children are visited as 2, 1, 0 and an
        // empty parent is not entered; the unsigned index does not wrap inside the body.
        engine::SceneObject& sibling = parent->Child(i);
        if (&sibling == &GetSceneObject() || sibling.IsDestroyPending()) {
            continue;
        }
        // Siblings need not be merge cells: one without this component, or without a drag object,
        // is passed over.
        auto* cell = sibling.GetComponent<MergeCardView>();
        if (cell && cell->_dragObject.Get() && cell->_dragObject->DropTarget() == own) {
            return cell;
        }
    }
    return nullptr;
}

engine::Transform& MergeCardView::OwnTransform() {
    // Before OnCreate (a view made asleep) the object's own transform stands in.
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        return *rect;
    }
    return GetTransform();
}

} // namespace Orrin::Game::Quillon::Battle
