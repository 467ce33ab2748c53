#pragma once
// Places one hit effect: under the init param's parent (the main canvas's Effect locator), at its
// world position, flat in the parent's plane (local z 0). Scoped in the effect's child scope, so it
// ends with the view; Dispose cancels its own token, which nothing else holds.
#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"

namespace Orrin::Game::Quillon::Battle {

class HitEffectInitParam;
class HitEffectState;
class HitEffectView;

class HitEffectPresenter final : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<HitEffectView, HitEffectState, const HitEffectInitParam>;
    HitEffectPresenter(HitEffectView& view, HitEffectState& state, const HitEffectInitParam& param);
    void Dispose();

private:
    HitEffectView& view_; // the child scope holds all three for this presenter's life
    HitEffectState& state_;
    const HitEffectInitParam& param_;
    engine::CancellationTokenSource cancellation_;
};

} // namespace Orrin::Game::Quillon::Battle
