/*
 * Show activates the object, writes the texts and the mask, and starts the icon load without
 * waiting for it, so the window can be visible before its new icon. OnStart wires the buttons to
 * whatever actions Setup stored last. Parts are reached through handles checked for null, so a
 * missing label, mask, image or button is skipped.
 */
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/master/AssetLoadUtil.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

// Replaces both actions at once; empty functions detach the owner. The click handlers read these
// members at click time, so Setup works before or after OnStart without subscribing again.
void LevelUpMenuBuyView::Setup(std::function<void()> onClose, std::function<void()> onBuy) {
    onClose_ = std::move(onClose);
    onBuy_ = std::move(onBuy);
}

void LevelUpMenuBuyView::Show(int level, const std::string& title, const std::string& explanation,
                              const std::string& iconLabel, const std::string& beforeText,
                              const std::string& afterText, int price, bool isAffordable) {
    // Remembered for OnStart, which would otherwise hide the dialog that this call opens.
    if (!HasStarted()) {
        shownBeforeStart_ = true;
    }
    GetSceneObject().SetActive(true);
    // For example, title "Attack" and level 3 give "Attack  Lv.3".
    SetText(LevelUpMenuBuyTextSlot::Title, fmt::format(fmt::runtime(TitleFormat), title, level));
    SetText(LevelUpMenuBuyTextSlot::Explanation, explanation);
    SetText(LevelUpMenuBuyTextSlot::BeforeStatus, beforeText);
    SetText(LevelUpMenuBuyTextSlot::AfterStatus, afterText);
    SetText(LevelUpMenuBuyTextSlot::Price, fmt::format(fmt::runtime(PriceFormat), price));
    if (engine::ui::Image* mask = _disableMask.Get()) {
        // An offer of 100 against 80 in money arrives as not affordable, which turns the mask on.
        // It is written at every Show, so the previous offer's mask never lingers.
        mask->SetEnabled(!isAffordable);
    }
    // Tied to the view's destruction, not to Hide: closing the dialog does not cancel a load under
    // way.
    LoadIconAsync(iconLabel, DestroyCancellationToken()).Forget();
}

void LevelUpMenuBuyView::Hide() {
    GetSceneObject().SetActive(false);
}

engine::ui::Text* LevelUpMenuBuyView::Text(LevelUpMenuBuyTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // An index past the array, such as Count, answers null instead of reading beyond it.
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void LevelUpMenuBuyView::SetFields(engine::ui::Image* iconImage, const TextArray& texts,
                                   engine::ui::Button* closeButton, engine::ui::Button* buyButton,
                                   engine::ui::Image* disableMask) {
    _iconImage = iconImage;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
    _closeButton = closeButton;
    _buyButton = buyButton;
    _disableMask = disableMask;
}

void LevelUpMenuBuyView::OnStart() {
    if (engine::ui::Button* close = _closeButton.Get()) {
        close->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                SoundUtility::Play(SoundEffectId::SE_ButtonCancel, false, SoundChannel::SE);
                // The sound plays even when no action is set; the test matters because calling an
                // empty std::function throws.
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    if (engine::ui::Button* buy = _buyButton.Get()) {
        buy->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                SoundUtility::Play(SoundEffectId::SE_ButtonPush, false, SoundChannel::SE);
                if (onBuy_) {
                    onBuy_();
                }
            })
            .AddTo(*this);
    }
    // A Show that came before this first frame stands: hiding now would swallow it.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
}

// The address is taken by value because the coroutine can outlive the caller's string across the
// await.
engine::Task<void> LevelUpMenuBuyView::LoadIconAsync(std::string address, engine::CancellationToken ct) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        // The dialog keeps showing the icon, so the address stays loaded.
        sprite = co_await AssetLoadUtil::LoadAsync<engine::Sprite>(address, ct, false);
    } catch (const engine::OperationCanceled&) {
        // Cancellation is an expected end, so it leaves without the error line that other failures
        // log.
        co_return;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("the buy dialog's icon did not load: ") + error.what() + " (icon '" +
                           address + "')");
        co_return;
    }
    // The handle is read only after the await, since the image may have been destroyed during the
    // load.
    if (engine::ui::Image* image = _iconImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void LevelUpMenuBuyView::SetText(LevelUpMenuBuyTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

} // namespace Orrin::Game::Quillon::Battle
