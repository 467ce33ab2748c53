#pragma once
// The component at the root of the damage number's asset: shows a hit's damage in its label. The
// label belongs to the view's tree and is held weakly; the template sets it. How the number moves
// and when it goes is the asset's own animation (see DamageTextDestroyer).
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class DamageTextView final : public engine::Component {
public:
    // The number as shown, filled with the damage as a float: whole numbers, no decimals ("37").
    static constexpr std::string_view DamageFormat = "{:.0f}";
    static std::string FormatDamage(float value);

    // Shows FormatDamage(value); without a label it logs once and shows nothing.
    void SetDamageValue(float value);

    engine::ui::Text* DamageText() const { return _damageText.Get(); }
    // The template's field.
    void SetFields(engine::ui::Text& damageText);

private:
    engine::Ref<engine::ui::Text> _damageText;
    bool missingLogged_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
