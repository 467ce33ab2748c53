/*
 * Opens and closes the list window and runs a close action handed in by the caller. Show leaves
 * the reveal to reveal_, Hide calls that off and empties the grid, and OnStart wires the button
 * and labels.
 */
#include "game/battle/menus/readcard/ReadCardListView.h"

#include <string>
#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

void ReadCardListView::Show(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    reveal_.Show(*this, _windowObject.Get());
}

void ReadCardListView::Hide() {
    // First, or a reveal still waiting for its frame could show the window body after the close.
    reveal_.Cancel();
    GetSceneObject().SetActive(false);
    if (engine::RectTransform* root = _cardRoot.Get()) {
        engine::SceneObject& rootObject = root->GetSceneObject();
        // Destroyed children stay attached until the frame ends, so ChildCount holds still and i
        // reaches each cell: with 3 cells, 0, 1 and 2.
        for (std::size_t i = 0; i < rootObject.ChildCount(); ++i) {
            engine::SceneObject::Destroy(rootObject.Child(i));
        }
    }
}

void ReadCardListView::SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                                 engine::SceneObject* windowObject, const TextArray& texts) {
    _closeButton = closeButton;
    _cardRoot = cardRoot;
    _windowObject = windowObject;
    _texts.Set(texts);
}

void ReadCardListView::OnStart() {
    if (ButtonView* button = _closeButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                // Looked up at the press, so one subscription serves every Show; empty before the
                // first.
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    _texts.SetText(ReadCardListTextSlot::HeaderTitle, LocalizedText::Get(TextId::CardList));
    _texts.SetText(ReadCardListTextSlot::Button, LocalizedText::Get(TextId::Close));
    reveal_.Start(*this);
}

} // namespace Orrin::Game::Quillon::Battle
