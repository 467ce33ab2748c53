/*
 * Funnels pointer clicks and direct calls into Press, which tests interactability once, before
 * either notification.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsInteractable()) {
        return;
    }
    onClick_.Invoke();
    clicked_.OnNext(Unit{});
}

void Button::OnPointerClick(input::PointerEventData&) {
    Press();
}

void Button::OnDestroy() {
    clicked_.Dispose();
}

} // namespace engine::ui
