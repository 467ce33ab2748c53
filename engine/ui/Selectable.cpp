/*
 * Turns setters and pointer events into interactable, pressed and hovered flags, and shows them as
 * a colour on the target graphic. State changes first, then ApplyTransition works the tint out
 * afresh from the flags and the base colour captured in SetTargetGraphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    if (!value) {
        pressed_ = false;
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetSceneObject());
}

void Selectable::SetTransition(SelectableTransition transition) {
    transition_ = transition;
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets its captured colour back before baseColor_ is overwritten, or it would
    // keep the last tint.
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic) {
        old->SetColor(baseColor_);
    }
    targetGraphic_ = graphic ? Ref<Graphic>(*graphic) : Ref<Graphic>();
    if (graphic) {
        baseColor_ = graphic->GetColor();
    }
    ApplyTransition();
}

void Selectable::OnPointerDown(input::PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(input::PointerEventData&) {
    // Not gated by IsInteractable(), so a press clears even when a canvas group was switched off
    // while it was held.
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(input::PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(input::PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != SelectableTransition::ColorTint) {
        return;
    }
    Color tint = colors_.normalColor;
    // Disabled wins over pressed, and pressed over highlighted.
    if (!interactable_) {
        tint = colors_.disabledColor;
    } else if (pressed_) {
        tint = colors_.pressedColor;
    } else if (hovered_) {
        tint = colors_.highlightedColor;
    }
    // Starting from the captured base keeps repeated calls from compounding: 0.5 pressed at 0.78
    // gives 0.39 each time.
    graphic->SetColor(baseColor_ * tint);
}

} // namespace engine::ui
