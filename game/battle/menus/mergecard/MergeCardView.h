#pragma once
// The component on a merge card cell: its own rectangle, placed and scaled by the cell's presenter;
// the card root the face goes under; the drag object whose events it hands to the callback given to
// Setup; the mask that dims the cell while it cannot take a drop; and the cell's effects: the glow
// of a cell with a merge partner, the burst and the rising "LV UP" of a merge. Its parts belong to
// the cell's tree and are held by weak handles; MergeCardTemplate sets them. Every operation does
// nothing for a part that is not set.
//
// A drop is checked between the two cells' views: the cell dropped on finds the dragged cell among
// its siblings (the drag object puts it back there before it reports the drop), compares the card
// it shows and, when it takes the card, marks the dragged cell consumed; the dragged cell reads that
// mark when its own Drop comes right after.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/drag/DragEventType.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace engine::ui {
class Image;
}

namespace Orrin::Game {
class ParticleController;
}

namespace Orrin::Game::Quillon::Battle {

class DragObject;

class MergeCardView final : public engine::Component {
public:
    using DragEventCallback = std::function<void(DragEventType)>;
    // The burst's local scale per unit of face scale.
    static constexpr float MergeParticleScale = 70.0f;

    engine::RectTransform* CardRootTransform() const { return _cardRootTransform.Get(); }

    // Moves the cell under `parent`, keeping its world placement when worldPositionStays is set.
    void SetParent(engine::Transform* parent, bool worldPositionStays);
    // Stores the drag-event callback, sets the cell's local scale and turns the card root's rotation
    // back to none.
    void Setup(engine::Vector3 scale, DragEventCallback onDragEvent);
    // Drops the stored callback: the presenter's end, which may come before the view's.
    void ForgetDragEvents() { onDragEvent_ = {}; }
    // The drag object's collider on or off; the disable mask shows exactly while it is off.
    void SetDragColliderActive(bool active);
    // Plays the glow with its children, no time limit, not forced; the stop clears its particles.
    void PlayMergeableParticle();
    void StopMergeableParticle();
    // The burst at 70 times `scale` and played; the "LV UP" at `scale`, switched off and on again so
    // that its rise starts over. Nothing at all without a burst.
    void PlayMergeParticle(float scale);
    // Destroys the card face: the card root's first child not already on its way out.
    void DestroyCard();

    // The card the cell shows, for the drop check (the presenter keeps it current).
    void SetShownCard(int cardId) { shownCardId_ = cardId; }
    int ShownCardId() const { return shownCardId_; }
    // The sibling cell whose drag object is now dropping on this cell's, or null.
    MergeCardView* FindDropSource() const;
    // Set by the cell that took this cell's card; read by this cell's presenter on its Drop.
    void MarkConsumed() { consumed_ = true; }
    bool IsConsumed() const { return consumed_; }

    DragObject* GetDragObject() const { return _dragObject.Get(); }
    engine::ui::Image* DisableMask() const { return _disableMask.Get(); }
    ParticleController* MergeParticle() const { return _mergeParticle.Get(); }
    ParticleController* MergeableParticle() const { return _mergeableParticle.Get(); }
    engine::SceneObject* CardLevelUpObject() const { return _cardLevelUpObject.Get(); }

    // The template's fields, in the view asset's order.
    void SetFields(DragObject* dragObject, engine::ui::Image* disableMask,
                   engine::RectTransform* cardRootTransform, ParticleController* mergeParticle,
                   ParticleController* mergeableParticle, engine::SceneObject* cardLevelUpObject);

protected:
    void OnCreate() override; // takes its own rectangle
    void OnStart() override;  // hears the drag object for as long as the view lives

private:
    engine::Transform& OwnTransform();

    engine::Ref<DragObject> _dragObject;
    engine::Ref<engine::ui::Image> _disableMask;
    engine::Ref<engine::RectTransform> _cardRootTransform;
    engine::Ref<ParticleController> _mergeParticle;
    engine::Ref<ParticleController> _mergeableParticle;
    engine::Ref<engine::SceneObject> _cardLevelUpObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    DragEventCallback onDragEvent_;
    int shownCardId_ = 0;
    bool consumed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
