/*
 * Opens, closes and wires the merge card list window. Show leaves the delayed appearance of the
 * window body to reveal_, and the button runs whatever close action is stored at the moment of the
 * click. Cells outlive Hide; DestroyAllCard is what clears them.
 */
#include "game/battle/menus/mergecard/MergeCardListView.h"

#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

void MergeCardListView::Show(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    reveal_.Show(*this, _windowObject.Get());
}

void MergeCardListView::Hide() {
    // Cancelled first, so that a body still waiting for its frame does not appear after the close.
    reveal_.Cancel();
    GetSceneObject().SetActive(false);
}

void MergeCardListView::DestroyAllCard() {
    engine::RectTransform* root = _cardRoot.Get();
    if (root == nullptr) {
        return;
    }
    engine::SceneObject& rootObject = root->GetSceneObject();
    // Destroy takes effect at the frame's end, so the count and the indices hold still during the
    // loop; with immediate removal, counting up would skip every second child.
    for (std::size_t i = 0; i < rootObject.ChildCount(); ++i) {
        engine::SceneObject::Destroy(rootObject.Child(i));
    }
}

void MergeCardListView::SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                                  engine::SceneObject* windowObject, const TextArray& texts,
                                  engine::RectTransform* viewport) {
    _closeButton = closeButton;
    _cardRoot = cardRoot;
    _windowObject = windowObject;
    _texts.Set(texts);
    _viewport = viewport;
}

void MergeCardListView::OnStart() {
    if (ButtonView* button = _closeButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                // Empty before the first Show: the click then does nothing.
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    _texts.SetText(MergeCardListTextSlot::HeaderTitle, LocalizedText::Get(TextId::Merge));
    _texts.SetText(MergeCardListTextSlot::Button, LocalizedText::Get(TextId::OK));
    reveal_.Start(*this);
}

} // namespace Orrin::Game::Quillon::Battle
