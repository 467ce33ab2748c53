#include "game/battle/menus/mergecard/MergeCardListView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

void MergeCardListView::Show(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    if (!HasStarted()) {
        shownBeforeStart_ = true;
    }
    GetSceneObject().SetActive(true);
    if (engine::SceneObject* window = _windowObject.Get()) {
        window->SetActive(false);
    }
    windowCancellation_.Cancel();
    // Held as a member: the link to the view's destruction lasts as long as the source does.
    windowCancellation_ = engine::CancellationTokenSource::CreateLinked({DestroyCancellationToken()});
    ShowWindowNextFrameAsync(windowCancellation_.Token()).Forget();
}

void MergeCardListView::Hide() {
    windowCancellation_.Cancel();
    GetSceneObject().SetActive(false);
}

void MergeCardListView::DestroyAllCard() {
    engine::RectTransform* root = _cardRoot.Get();
    if (root == nullptr) {
        return;
    }
    engine::SceneObject& rootObject = root->GetSceneObject();
    for (std::size_t i = 0; i < rootObject.ChildCount(); ++i) {
        engine::SceneObject::Destroy(rootObject.Child(i));
    }
}

engine::ui::Text* MergeCardListView::Text(MergeCardListTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void MergeCardListView::SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                                  engine::SceneObject* windowObject, const TextArray& texts,
                                  engine::RectTransform* viewport) {
    _closeButton = closeButton;
    _cardRoot = cardRoot;
    _windowObject = windowObject;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
    _viewport = viewport;
}

void MergeCardListView::OnStart() {
    if (ButtonView* button = _closeButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    SetText(MergeCardListTextSlot::HeaderTitle, LocalizedText::Get(TextId::Merge));
    SetText(MergeCardListTextSlot::Button, LocalizedText::Get(TextId::OK));
    // A Show that came before this first frame stands: hiding now would swallow it.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
}

engine::Task<void> MergeCardListView::ShowWindowNextFrameAsync(engine::CancellationToken ct) {
    try {
        co_await engine::NextFrame(ct);
    } catch (const engine::OperationCanceled&) {
        co_return; // hidden, shown again or destroyed meanwhile
    }
    if (engine::SceneObject* window = _windowObject.Get()) {
        window->SetActive(true);
    }
}

void MergeCardListView::SetText(MergeCardListTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

} // namespace Orrin::Game::Quillon::Battle
