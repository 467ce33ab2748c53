#pragma once
// Base of the interactive widgets: the interactable flag and an optional instant colour tint of a
// target graphic (normal, highlighted, pressed, disabled, times the graphic's colour when it became
// the target). Input counts only while IsInteractable(): its flag, every CanvasGroup above
// interactable, active and enabled. The target graphic is a weak handle.
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Graphic;

enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public input::IPointerDownHandler,
                   public input::IPointerUpHandler,
                   public input::IPointerEnterHandler,
                   public input::IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return hovered_; }

    void OnPointerDown(input::PointerEventData& eventData) override;
    void OnPointerUp(input::PointerEventData& eventData) override;
    void OnPointerEnter(input::PointerEventData& eventData) override;
    void OnPointerExit(input::PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void ApplyTransition();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    Color baseColor_ = Color::White();
};

} // namespace engine::ui
