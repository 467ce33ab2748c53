/*
 * Does its work in the constructor: it parents the view, places it, then links the state to the
 * label and sets the damage. After that the state drives the view through the subscription, until
 * the view or the state ends.
 */
#include "game/battle/units/damagetext/DamageTextPresenter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

DamageTextPresenter::DamageTextPresenter(DamageTextView& view, DamageTextState& state,
                                         const DamageTextInitParam& param, IMainCanvas& canvas)
    : view_(view), state_(state) {
    engine::Transform& transform = view_.GetTransform();
    if (engine::RectTransform* layer = canvas.GetLocator(LocatorType::DamageText)) {
        transform.SetParent(layer, false);
    } else {
        engine::Log::Error(
            "damage number: the canvas has no damage-text layer; the number shows where it was made", &view_);
    }
    // Set after the parent, and before the local position is read back, so that the random offset
    // is added in the layer's own units.
    transform.SetPosition(param.WorldPosition());
    // Two draws, x first: never in one argument list.
    const int dx = engine::Random::Shared().Range(OffsetXMin, OffsetXMax);
    const int dy = engine::Random::Shared().Range(OffsetYMin, OffsetYMax);
    const engine::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x + static_cast<float>(dx), local.y + static_cast<float>(dy), local.z});

    engine::Subscription shown =
        state_.Damage().Subscribe([this](int value) { view_.SetDamageValue(static_cast<float>(value)); });
    // Tied to the view because the callback uses view_.
    std::move(shown).AddTo(view_);
    // The subscription has already shown the state's starting 0, so a hit of 0 reads correctly
    // even without a change to report.
    state_.SetDamage(param.Damage());
}

void DamageTextPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
