#pragma once
// Drives one thrown attack: puts its view under the attack's start, sets it up with the card's spin,
// hit rule, trajectory and throw sound, switches its collider and aims it from the state, turns the
// motion's events into collider switches and hit-registry resets, and handles each reported
// contact: one the registry counts deals the damage, shows a hit effect between the attack and the
// target and a damage number on the target (both started, not awaited). Scoped in the attack's
// child scope, so it ends with the view; Dispose (idempotent) cancels the effects and numbers still
// loading and disposes the state.
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/hit/IDamageable.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"
#include "game/battle/units/motion/AttackMotionEvent.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackPresenter final : public engine::Object {
public:
    // The hit effect every counted hit shows.
    static constexpr std::string_view HitEffectAddress = "battle/HitEffect";

    using InjectDeps = engine::di::Deps<PlayerAttackView, PlayerAttackState, const PlayerAttackInitParam,
                                        IHitEffectFactory, IMainCanvas, IDamageTextFactory>;
    // The child scope holds the view, the state and the param, the battle scope the two factories
    // and the canvas, for longer than this presenter lives.
    PlayerAttackPresenter(PlayerAttackView& view, PlayerAttackState& state,
                          const PlayerAttackInitParam& param, IHitEffectFactory& hitEffectFactory,
                          IMainCanvas& canvas, IDamageTextFactory& damageTextFactory);
    void Dispose();

private:
    void OnHit(IDamageable& target, engine::Vector3 hitPoint, engine::Vector3 targetPosition);
    void OnMotionEvent(AttackMotionEvent motionEvent);

    PlayerAttackView& view_;
    PlayerAttackState& state_;
    IHitEffectFactory& hitEffectFactory_;
    IMainCanvas& canvas_;
    IDamageTextFactory& damageTextFactory_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
