/*
 * Turns an order into the matching icon and a button click into a sound and a callback. The fields
 * have to be set before the start, because the button is looked up once there; the callback is
 * looked up at each click and may come later.
 */
#include "game/battle/menus/cardsort/SortButtonView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

void SortButtonView::SetSortType(SortOrder order) {
    const auto index = static_cast<std::size_t>(order);
    // The unsigned index lets one check cover both ends: Count gives 2, past the two icons, and a
    // negative order becomes a huge number.
    if (index >= _sortSprites.size()) {
        engine::Log::Error(fmt::format("SortButtonView on '{}': no icon for sort order {}",
                                       GetSceneObject().Name(), static_cast<int>(order)));
        return;
    }
    if (engine::ui::Image* image = _sortImage.Get()) {
        image->SetSprite(_sortSprites[index]);
    }
}

void SortButtonView::SetFields(engine::ui::Button* button, engine::ui::Image* sortImage,
                               SortSprites sortSprites) {
    _button = button;
    _sortImage = sortImage;
    _sortSprites = std::move(sortSprites);
}

void SortButtonView::OnStart() {
    engine::ui::Button* button = _button.Get();
    if (!button) {
        return;
    }
    // The handler captures this view, so the subscription is tied to the view and ends with it.
    button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClick(); }).AddTo(*this);
}

void SortButtonView::OnClick() {
    SoundUtility::Play(SoundEffectId::SE_ButtonPush, false, SoundChannel::SE);
    if (callback_) {
        // A copy: the callback may replace itself through Setup.
        const std::function<void()> callback = callback_;
        callback();
    }
}

} // namespace Orrin::Game::Quillon::Battle
