/*
 * Runs the pickup popup's window: Show stores the two actions, resets OK and the block mask, and
 * brings the window in a frame later through a cancellable coroutine. OnStart subscribes the
 * buttons once, and the click handlers read the stored actions at click time, so a later Show
 * swaps the actions without subscribing again. Show and Hide both cancel the pending coroutine, so
 * at most the latest Show can reveal the window.
 */
#include "game/battle/menus/pickup/CardPickupView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

void CardPickupView::Show(std::function<bool()> onOk, std::function<void()> onCardList) {
    // A new offer starts with OK off, whatever the last one left; Select turns it on.
    SetOkInteractable(false);
    onOk_ = std::move(onOk);
    onCardList_ = std::move(onCardList);
    // Noted before the object is activated, so OnStart finds the flag whenever it runs.
    if (!HasStarted()) {
        shownBeforeStart_ = true;
    }
    GetSceneObject().SetActive(true);
    // An accepted pick leaves the mask on, and Hide does not clear it; a reopened popup would take
    // no taps without this.
    if (engine::ui::Image* mask = _blockMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
    if (engine::SceneObject* window = _windowObject.Get()) {
        window->SetActive(false);
    }
    // Ends the wait of an earlier Show, which could otherwise reveal the window too early for this
    // one.
    windowCancellation_.Cancel();
    // Held as a member: the link to the view's destruction lasts as long as the source does.
    windowCancellation_ = engine::CancellationTokenSource::CreateLinked({DestroyCancellationToken()});
    ShowWindowNextFrameAsync(windowCancellation_.Token()).Forget();
}

void CardPickupView::Select() {
    SetOkInteractable(true);
}

void CardPickupView::UnSelect() {
    SetOkInteractable(false);
}

void CardPickupView::Hide() {
    // A wait still running would switch the window on inside the hidden popup.
    windowCancellation_.Cancel();
    GetSceneObject().SetActive(false);
}

engine::ui::Text* CardPickupView::Text(CardPickupTextSlot slot) const {
    // A negative slot turns into a huge unsigned index, so the one comparison below rejects it as
    // well as Count and beyond.
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void CardPickupView::SetFields(ButtonView* okButton, engine::ui::Button* cardListButton,
                               engine::RectTransform* cardRoot, engine::ui::Image* blockMask,
                               engine::SceneObject* windowObject, const TextArray& texts) {
    _okButton = okButton;
    _cardListButton = cardListButton;
    _cardRoot = cardRoot;
    _blockMask = blockMask;
    _windowObject = windowObject;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void CardPickupView::OnStart() {
    if (ButtonView* ok = _okButton.Get()) {
        // The subscription is tied to the view, so the captured this is not used after the view is
        // gone.
        ok->OnClick().Subscribe([this](const engine::Unit&) { OnOkClicked(); }).AddTo(*this);
    }
    if (engine::ui::Button* list = _cardListButton.Get()) {
        list->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                if (onCardList_) {
                    onCardList_();
                }
            })
            .AddTo(*this);
    }
    if (engine::ui::Text* header = Text(CardPickupTextSlot::HeaderTitle)) {
        header->SetText(LocalizedText::Get(TextId::CardPickup));
    }
    if (engine::ui::Text* button = Text(CardPickupTextSlot::Button)) {
        button->SetText(LocalizedText::Get(TextId::Get));
    }
    // A Show that came before this first frame stands: hiding now would swallow it.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
}

void CardPickupView::SetOkInteractable(bool interactable) {
    // Recorded even when the button is gone, so IsOkInteractable answers the last request.
    okInteractable_ = interactable;
    if (ButtonView* ok = _okButton.Get()) {
        ok->SetInteractable(interactable);
        if (engine::ui::Button* button = ok->GetButton()) {
            button->SetInteractable(interactable);
        }
    }
}

void CardPickupView::OnOkClicked() {
    // The presenter checks the selection itself: a click that reaches the button while it shows as
    // not interactable is refused there.
    if (!onOk_ || !onOk_()) {
        return;
    }
    if (engine::ui::Image* mask = _blockMask.Get()) {
        mask->GetSceneObject().SetActive(true);
    }
}

engine::Task<void> CardPickupView::ShowWindowNextFrameAsync(engine::CancellationToken ct) {
    try {
        co_await engine::NextFrame(ct);
    } catch (const engine::OperationCanceled&) {
        co_return; // hidden, shown again or destroyed meanwhile
    }
    // Looked up after the wait, since the window may have been destroyed during that frame.
    if (engine::SceneObject* window = _windowObject.Get()) {
        window->SetActive(true);
    }
}

} // namespace Orrin::Game::Quillon::Battle
