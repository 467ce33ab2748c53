/*
 * Passes a button's clicks on as a stream, adds the press sound to them, and shows the disabled
 * state by switching a mask image. The parts come from SetFields or FillFromHierarchy and have to
 * be in place before OnStart, which looks at the button only once.
 */
#include "game/battle/menus/hud/ButtonView.h"

#include "engine/reactive/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

engine::Observable<engine::Unit> ButtonView::OnClick() const {
    engine::ui::Button* button = _button.Get();
    return button ? button->OnClickAsObservable() : engine::Observable<engine::Unit>();
}

// Without a mask this does nothing, and OnClick keeps notifying as before.
void ButtonView::SetInteractable(bool interactable) {
    if (engine::ui::Image* mask = _disableMask.Get()) {
        mask->SetEnabled(!interactable);
    }
}

void ButtonView::SetFields(engine::ui::Button* button, engine::ui::Text* buttonText,
                           engine::ui::Image* disableMask) {
    _button = button;
    _buttonText = buttonText;
    _disableMask = disableMask;
}

// The mask field is left as it was, since no search is made for it.
void ButtonView::FillFromHierarchy() {
    _button = GetSceneObject().GetComponentInChildren<engine::ui::Button>(true);
    _buttonText = GetSceneObject().GetComponentInChildren<engine::ui::Text>(true);
}

void ButtonView::OnStart() {
    engine::ui::Button* button = _button.Get();
    if (!button) {
        return;
    }
    // AddTo ties the subscription to this component's lifetime.
    button->OnClickAsObservable()
        .Subscribe([](const engine::Unit&) {
            SoundUtility::Play(SoundEffectId::SE_ButtonPush, false, SoundChannel::SE);
        })
        .AddTo(*this);
}

} // namespace Orrin::Game::Quillon::Battle
