/*
 * Runs one level-up row on screen: it places the row, fills its labels, loads its icon in the
 * background and passes button clicks to a stored action. The click handler looks the action up at
 * each click, so Setup may come before or after OnStart. Parts are reached through weak handles
 * that are checked at each use, so a part that is gone is skipped.
 */
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"

#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/master/AssetLoadUtil.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

void LevelUpMenuItemView::Setup(engine::Transform* parent, std::string title, std::string iconLabel,
                                std::function<void()> onClick) {
    // The rectangle is taken in OnCreate; while that handle is empty the plain transform is moved
    // instead.
    if (engine::RectTransform* rect = rectTransform_.Get()) {
        rect->SetParent(parent, false);
    } else {
        GetTransform().SetParent(parent, false);
    }
    onClick_ = std::move(onClick);
    SetText(LevelUpMenuItemTextSlot::StatusTitle, std::move(title));
    // The load is not awaited, so Setup returns with the previous sprite still showing. The token
    // ends the load when this component is destroyed.
    LoadIconAsync(std::move(iconLabel), DestroyCancellationToken()).Forget();
}

// Works both ways: a later call with isMaxed false makes the button clickable again.
void LevelUpMenuItemView::SetStatusText(std::string text, bool isMaxed) {
    SetText(LevelUpMenuItemTextSlot::StatusValue, std::move(text));
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(!isMaxed);
    }
}

// Returns null for Count and for any value outside the array; a negative slot turns into a huge
// unsigned index and fails the same test. A label that has been destroyed also gives null.
engine::ui::Text* LevelUpMenuItemView::Text(LevelUpMenuItemTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void LevelUpMenuItemView::SetFields(engine::ui::Image* iconImage, engine::ui::Button* button,
                                    const TextArray& texts) {
    _iconImage = iconImage;
    _button = button;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void LevelUpMenuItemView::OnCreate() {
    rectTransform_ = GetSceneObject().GetRectTransform();
}

// The subscription is tied to this component, which keeps the captured pointer from being used
// after the row is gone.
void LevelUpMenuItemView::OnStart() {
    if (engine::ui::Button* button = _button.Get()) {
        button->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                SoundUtility::Play(SoundEffectId::SE_ButtonPush, false, SoundChannel::SE);
                if (onClick_) {
                    onClick_();
                }
            })
            .AddTo(*this);
    }
    SetText(LevelUpMenuItemTextSlot::Button, LocalizedText::Get(TextId::LvUp));
}

// Takes the address by value because the coroutine outlives the call that started it. Cancellation
// is caught ahead of other exceptions, so a row removed during its load logs no error, while a
// real failure is logged with the address and leaves the sprite as it was.
engine::Task<void> LevelUpMenuItemView::LoadIconAsync(std::string address, engine::CancellationToken ct) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        // The row keeps showing the icon, so the address stays loaded.
        sprite = co_await AssetLoadUtil::LoadAsync<engine::Sprite>(address, ct, false);
    } catch (const engine::OperationCanceled&) {
        co_return; // the row went first
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("a level-up row's icon did not load: ") + error.what() + " (icon '" +
                           address + "')");
        co_return;
    }
    // Looked up after the wait, since the image may have been destroyed while the sprite was
    // loading.
    if (engine::ui::Image* image = _iconImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void LevelUpMenuItemView::SetText(LevelUpMenuItemTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

} // namespace Orrin::Game::Quillon::Battle
