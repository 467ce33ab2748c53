/*
 * Turns an HP rate into two bar positions. SetGauge places the current bar at once and may leave
 * the damage rate behind; OnUpdate then closes that gap frame by frame. Both go through PlaceBar,
 * which relies on the width SetGauge measured.
 */
#include "game/battle/menus/hud/HpGaugeView.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

void HpGaugeView::SetGauge(int hp, float rate, bool keepDamageBar) {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(_isAlwaysVisible || rate < 1.0f ? 1.0f : 0.0f);
    }
    engine::ui::Image* current = _currentGauge.Get();
    // Once measured the width is kept, so a later resize is not picked up; a result near 0 is
    // measured again on the next call.
    if (engine::Mathf::Approximately(barWidth_, 0.0f) && current) {
        barWidth_ = current->GetRectTransform().Rect().width;
    }
    currentRate_ = rate;
    PlaceBar(current, currentRate_);
    if (!keepDamageBar) {
        damageRate_ = currentRate_;
        PlaceBar(_damageGauge.Get(), damageRate_);
    }
    if (engine::ui::Text* text = _hpText.Get()) {
        text->SetText(fmt::format(fmt::runtime(HpTextFormat), hp));
    }
}

void HpGaugeView::SetFields(engine::ui::CanvasGroup* canvasGroup, engine::ui::Image& damageGauge,
                            engine::ui::Image& currentGauge, engine::ui::Text* hpText, bool isAlwaysVisible) {
    _canvasGroup = canvasGroup;
    _damageGauge = damageGauge;
    _currentGauge = currentGauge;
    _hpText = hpText;
    _isAlwaysVisible = isAlwaysVisible;
}

void HpGaugeView::OnUpdate() {
    if (engine::Mathf::Approximately(damageRate_, currentRate_)) {
        return;
    }
    // MoveTowards stops at the target: a fall from 1.0 to 0.5 takes about 100 frames.
    damageRate_ = engine::Mathf::MoveTowards(damageRate_, currentRate_, DamageStepPerFrame);
    PlaceBar(_damageGauge.Get(), damageRate_);
}

void HpGaugeView::PlaceBar(engine::ui::Image* bar, float rate) const {
    if (!bar) {
        return;
    }
    engine::RectTransform& rect = bar->GetRectTransform();
    // With a width of 214, rate 0.75 gives x = -53.5. Both side offsets get the same x, so the bar
    // moves without changing width.
    const float x = -(1.0f - rate) * barWidth_;
    rect.SetOffsetMin({x, rect.OffsetMin().y});
    rect.SetOffsetMax({x, rect.OffsetMax().y});
}

} // namespace Orrin::Game::Quillon::Battle
