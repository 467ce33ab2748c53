/*
 * Formats a damage value and writes it to the label, if there is one.
 */
#include "game/battle/units/damagetext/DamageTextView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

std::string DamageTextView::FormatDamage(float value) {
    // Rounds to the nearest whole number instead of cutting off: 37.6 gives "38".
    return fmt::format(fmt::runtime(DamageFormat), value);
}

void DamageTextView::SetDamageValue(float value) {
    engine::ui::Text* text = _damageText.Get();
    if (text == nullptr) {
        // The flag is per view, so each number lacking a label reports it once.
        if (!missingLogged_) {
            missingLogged_ = true;
            engine::Log::Error("the damage number has no label; the damage is not shown", this);
        }
        return;
    }
    text->SetText(FormatDamage(value));
}

void DamageTextView::SetFields(engine::ui::Text& damageText) {
    _damageText = &damageText;
}

} // namespace Orrin::Game::Quillon::Battle
