/*
 * Opens and closes the level-up window in two steps: the view and its rows turn active at once,
 * the window body a frame later. Show stores the close action, picks rows and size, then starts
 * the delayed reveal. Hide and the next Show both call that reveal off through the one
 * cancellation source they share. OnStart wires the button and decides whether the view begins
 * hidden.
 */
#include "game/battle/menus/levelup/LevelUpMenuView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"

namespace Orrin::Game::Quillon::Battle {

void LevelUpMenuView::Show(std::function<void()> onClose, bool isStartButtonOnly) {
    onClose_ = std::move(onClose);
    if (!HasStarted()) {
        shownBeforeStart_ = true;
    }
    GetSceneObject().SetActive(true);
    // The template passes the item root here, so a start-button-only Show hides the upgrade rows
    // and keeps the window itself.
    if (engine::SceneObject* windowRoot = _windowRoot.Get()) {
        windowRoot->SetActive(!isStartButtonOnly);
    }
    if (engine::SceneObject* windowObject = _windowObject.Get()) {
        // Taken down even if an earlier Show left it up, so each Show reveals it anew through the
        // wait below.
        windowObject->SetActive(false);
        const engine::Vector2 size = isStartButtonOnly ? startButtonOnlyWindowSize_ : windowSize_;
        engine::RectTransform* rect = windowObject->GetRectTransform();
        // With the template's sizes, the height goes from 1400 to 470; the header, pinned 60 below
        // the top edge, then sits 175 above the window's centre instead of 640.
        if (rect != nullptr && size.x > 0.0f && size.y > 0.0f) {
            rect->SetSizeDelta(size);
        }
    }
    // Must come before the assignment below, which replaces the source that the earlier wait's
    // token came from.
    CancelPendingWindow();
    // Held as a member: the link to the view's destruction lasts as long as the source does.
    windowCancellation_ = engine::CancellationTokenSource::CreateLinked({DestroyCancellationToken()});
    ShowWindowNextFrameAsync(windowCancellation_.Token()).Forget();
}

// Without the cancel, a reveal still waiting could turn the window body active inside a hidden
// view.
void LevelUpMenuView::Hide() {
    CancelPendingWindow();
    GetSceneObject().SetActive(false);
}

engine::ui::Text* LevelUpMenuView::Text(LevelUpMenuTextSlot slot) const {
    // A negative slot turns into a huge unsigned index, so the one bound check rejects it as it
    // does Count (2).
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void LevelUpMenuView::SetWindowSizes(engine::Vector2 withRows, engine::Vector2 startButtonOnly) {
    windowSize_ = withRows;
    startButtonOnlyWindowSize_ = startButtonOnly;
}

void LevelUpMenuView::SetFields(engine::ui::Button* closeButton, engine::RectTransform* itemRoot,
                                engine::SceneObject* windowObject, engine::SceneObject* windowRoot,
                                const TextArray& texts) {
    _closeButton = closeButton;
    _itemRoot = itemRoot;
    _windowObject = windowObject;
    _windowRoot = windowRoot;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void LevelUpMenuView::OnStart() {
    if (engine::ui::Button* button = _closeButton.Get()) {
        // Subscribed once; the handler reads onClose_ at click time, so a later Show changes the
        // action without a new subscription.
        button->OnClickAsObservable()
            .Subscribe([this](const engine::Unit&) {
                if (onClose_) {
                    onClose_();
                }
            })
            .AddTo(*this);
    }
    if (engine::ui::Text* header = Text(LevelUpMenuTextSlot::HeaderTitle)) {
        header->SetText(LocalizedText::Get(TextId::PlayerStatus));
    }
    if (engine::ui::Text* start = Text(LevelUpMenuTextSlot::StartButton)) {
        start->SetText(LocalizedText::Get(TextId::StartAutoBattle));
    }
    // A Show that came before this first frame stands: hiding now would swallow it.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
}

engine::Task<void> LevelUpMenuView::ShowWindowNextFrameAsync(engine::CancellationToken ct) {
    try {
        co_await engine::NextFrame(ct);
    } catch (const engine::OperationCanceled&) {
        co_return; // hidden, shown again or destroyed meanwhile
    }
    if (engine::SceneObject* windowObject = _windowObject.Get()) {
        windowObject->SetActive(true);
    }
}

void LevelUpMenuView::CancelPendingWindow() {
    windowCancellation_.Cancel();
}

} // namespace Orrin::Game::Quillon::Battle
