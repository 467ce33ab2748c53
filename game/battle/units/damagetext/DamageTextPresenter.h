#pragma once
// Places one damage number and shows its damage: under the main canvas's damage-text layer, at the
// hit's world position moved by a small random offset (x -50..49, y 0..29 canvas units), then the
// damage. Scoped in the number's child scope, so it ends with the view; Dispose (idempotent)
// cancels its token and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/units/damagetext/DamageTextInitParam.h"
#include "game/battle/units/damagetext/DamageTextState.h"
#include "game/battle/units/damagetext/DamageTextView.h"

namespace Orrin::Game::Quillon::Battle {

class DamageTextPresenter final : public engine::Object {
public:
    // The offset's bounds, lower included, upper excluded.
    static constexpr int OffsetXMin = -50;
    static constexpr int OffsetXMax = 50;
    static constexpr int OffsetYMin = 0;
    static constexpr int OffsetYMax = 30;

    using InjectDeps =
        engine::di::Deps<DamageTextView, DamageTextState, const DamageTextInitParam, IMainCanvas>;
    // The child scope holds the view, the state and the param, the battle scope the canvas, for
    // longer than this presenter lives.
    DamageTextPresenter(DamageTextView& view, DamageTextState& state, const DamageTextInitParam& param,
                        IMainCanvas& canvas);
    void Dispose();

private:
    DamageTextView& view_;
    DamageTextState& state_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
