#pragma once
// The HP gauge of the player and of each enemy: a bar of the current HP placed at once, a damage bar
// behind it that trails down (or up) to the same rate by a fixed step each frame, and the HP number.
// The bars are stretched in a clipping frame; a bar for rate r slides left by (1 - r) of its width.
// A gauge that is not always visible stays hidden while the rate is full. The parts belong to the
// view's tree and are held by weak handles; the canvas group and the number may be left empty.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class HpGaugeView final : public engine::Component {
public:
    // The number shown, filled with the HP.
    static constexpr std::string_view HpTextFormat = "{}";
    // How far the damage bar moves toward the current rate in one frame (not per second, and on no
    // battle clock: it also catches up while the battle is paused).
    static constexpr float DamageStepPerFrame = 0.005f;

    // `rate` is HP / max HP in 0..1. With keepDamageBar the damage bar trails; without it the damage
    // bar jumps to the rate too. The bar width is measured at the first call.
    void SetGauge(int hp, float rate, bool keepDamageBar);

    float CurrentRate() const { return currentRate_; }
    float DamageRate() const { return damageRate_; }

    // The template's fields.
    void SetFields(engine::ui::CanvasGroup* canvasGroup, engine::ui::Image& damageGauge,
                   engine::ui::Image& currentGauge, engine::ui::Text* hpText, bool isAlwaysVisible);

protected:
    void OnUpdate() override;

private:
    void PlaceBar(engine::ui::Image* bar, float rate) const;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _damageGauge;
    engine::Ref<engine::ui::Image> _currentGauge;
    engine::Ref<engine::ui::Text> _hpText;
    bool _isAlwaysVisible = false;
    float barWidth_ = 0.0f; // 0 until measured
    float currentRate_ = 0.0f;
    float damageRate_ = 0.0f;
};

} // namespace Orrin::Game::Quillon::Battle
