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
    reveal_.Cancel();
    GetSceneObject().SetActive(false);
    if (engine::RectTransform* root = _cardRoot.Get()) {
        engine::SceneObject& rootObject = root->GetSceneObject();
        for (std::size_t i = 0; i < rootObject.ChildCount(); ++i) {
            engine::SceneObject::Destroy(rootObject.Child(i));
        }
    }
}

engine::ui::Text* ReadCardListView::Text(ReadCardListTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void ReadCardListView::SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                                 engine::SceneObject* windowObject, const TextArray& texts) {
    _closeButton = closeButton;
    _cardRoot = cardRoot;
    _windowObject = windowObject;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void ReadCardListView::OnStart() {
    if (ButtonView* button = _closeButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    SetText(ReadCardListTextSlot::HeaderTitle, LocalizedText::Get(TextId::CardList));
    SetText(ReadCardListTextSlot::Button, LocalizedText::Get(TextId::Close));
    reveal_.Start(*this);
}

void ReadCardListView::SetText(ReadCardListTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

} // namespace Orrin::Game::Quillon::Battle
