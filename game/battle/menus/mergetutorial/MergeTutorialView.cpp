/*
 * Opens and closes the popup by switching its own scene object on and off, and passes OK taps to
 * the action given with the latest Show. The click subscription is made once, in OnStart, and
 * looks up the stored action at each tap.
 */
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"

#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

void MergeTutorialView::Show(std::function<void()> onOk) {
    onOk_ = std::move(onOk);
    if (!HasStarted()) {
        // Remembers an early Show, because OnStart would otherwise switch the popup off again just
        // after it was asked for.
        shownBeforeStart_ = true;
    }
    GetSceneObject().SetActive(true);
}

void MergeTutorialView::Hide() {
    GetSceneObject().SetActive(false);
}

void MergeTutorialView::SetFields(ButtonView* okButton, engine::ui::Text* headerText,
                                  engine::ui::Text* okLabel) {
    _okButton = okButton;
    headerText_ = headerText;
    okLabel_ = okLabel;
}

void MergeTutorialView::OnStart() {
    if (ButtonView* button = _okButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                // No action is stored until the first Show, so a tap before it does nothing.
                if (onOk_) {
                    onOk_();
                }
            })
            .AddTo(*this);
    }
    if (engine::ui::Text* header = headerText_.Get()) {
        header->SetText(LocalizedText::Get(TextId::Merge));
    }
    if (engine::ui::Text* label = okLabel_.Get()) {
        label->SetText(LocalizedText::Get(TextId::OK));
    }
    // Comes last, after the button and texts are set up, so a later Show only has to switch the
    // object on.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace Orrin::Game::Quillon::Battle
