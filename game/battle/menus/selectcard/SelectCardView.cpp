/*
 * Carries out what the presenter asks of a cell on screen: it stores the tap action, scales the
 * cell, removes a face, blocks input and plays the selection sounds. The button is subscribed once
 * in OnStart and looks up the stored action at each tap. The parts set by SetFields are checked
 * before use, so a missing one skips its own step.
 */
#include "game/battle/menus/selectcard/SelectCardView.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

void SelectCardView::Setup(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    if (engine::RectTransform* root = _cardRootTransform.Get()) {
        root->SetLocalRotation(engine::Quaternion::Identity());
    }
}

void SelectCardView::SetLocalScale(engine::Vector3 scale) {
    localScale_ = scale;
    GetTransform().SetLocalScale(scale);
}

engine::Vector3 SelectCardView::LocalScale() const {
    return GetTransform().LocalScale();
}

void SelectCardView::DestroyCard() {
    engine::RectTransform* root = _cardRootTransform.Get();
    if (!root) {
        return;
    }
    // A face destroyed earlier this frame is still a child until the frame ends; the one that
    // shows is the first one not already going.
    engine::SceneObject& object = root->GetSceneObject();
    // At most one child goes per call. With the children (pending, live, live), the first is
    // passed over, the second is destroyed and the third stays.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (!child.IsDestroyPending()) {
            engine::SceneObject::Destroy(child);
            return;
        }
    }
}

// The mask and the button change in opposite directions: SetEnable(false) activates the mask and
// makes the button non-interactable. Either part can be absent without stopping the other.
void SelectCardView::SetEnable(bool enabled) {
    if (engine::ui::Image* mask = _disableMask.Get()) {
        mask->GetSceneObject().SetActive(!enabled);
    }
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(enabled);
    }
}

void SelectCardView::Select() {
    SoundUtility::Play(SoundEffectId::SE_CardSelect, false, SoundChannel::SE);
}

void SelectCardView::Unselect() {
    SoundUtility::Play(SoundEffectId::SE_CardPut, false, SoundChannel::SE);
}

void SelectCardView::SetFields(engine::ui::Image* disableMask, engine::ui::Button* button,
                               engine::RectTransform* cardRoot) {
    _disableMask = disableMask;
    _button = button;
    _cardRootTransform = cardRoot;
}

void SelectCardView::OnCreate() {
    // Rect() returns null until this has run; the presenter then places the cell through its plain
    // transform instead.
    rectTransform_ = GetSceneObject().GetRectTransform();
    localScale_ = GetTransform().LocalScale();
}

void SelectCardView::OnStart() {
    if (engine::ui::Button* button = _button.Get()) {
        // The handler reads onClick_ when the tap comes, so Setup may run before or after OnStart,
        // and ClearClickAction works without ending the subscription. AddTo ties the subscription
        // to this component, whose this pointer the handler captures.
        button->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                if (onClick_) {
                    onClick_();
                }
            })
            .AddTo(*this);
    }
}

} // namespace Orrin::Game::Quillon::Battle
