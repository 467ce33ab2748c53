#pragma once
// Drives one battle card's view from its state: places the card on the deck pile (or where a picked
// card starts), asks for its card face, turns it face up or down, and runs the lane, return and
// new-card runs as the phase changes. Scoped in the card's child scope, so it ends with the view;
// Dispose (idempotent) cancels a running run, which stops inside its move or between steps with the
// phase left as it was, and disposes the state. Member coroutines pin this presenter while they run.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/deck/BattleDeckState.h"

namespace Orrin::Game::Quillon::Battle {

class BattleCardPresenter final : public engine::Object {
public:
    // Fixed timings of the lane run; the others come from the deck's settings at each step.
    static constexpr float ActivateMoveTime = 0.25f;
    static constexpr float ShakeTime = 0.12f;
    static constexpr float AfterShakeWait = 0.1f; // engine-scaled time, not the deck clock

    using InjectDeps = engine::di::Deps<const BattleCardInitParam, BattleCardView, BattleCardState,
                                        BattleDeckState, ICardFactory>;
    // The child scope holds the param, the view and the state, and the battle scope the deck state
    // and the face factory, for longer than this presenter lives.
    BattleCardPresenter(const BattleCardInitParam& param, BattleCardView& view, BattleCardState& state,
                        BattleDeckState& deckState, ICardFactory& cardFactory);
    void Dispose();

    // The face drawn on the card; null until the face factory has answered (or when it failed).
    const std::shared_ptr<CardState>& CardFace() const { return _cardFace; }

private:
    void OnPhaseChanged(BattleCardPhase phase);
    engine::Task<void> CreateCardFaceAsync(engine::CancellationToken ct);
    engine::Task<void> RunLaneAsync(engine::CancellationToken ct);
    engine::Task<void> RunReturnAsync(engine::CancellationToken ct);
    engine::Task<void> RunNewCardAsync(engine::CancellationToken ct);
    // The particle's scale: the x of the face's root scale, 1 while there is no face.
    float FaceScale() const;
    // The world position of `locator` moved locally by `offset` (the locator itself stays put).
    // Throws engine::Error naming the locator when the canvas has destroyed it, which ends the run.
    static engine::Vector3 WorldPositionOf(const engine::Ref<engine::RectTransform>& locator,
                                           const char* name, engine::Vector3 offset = {});

    const BattleCardInitParam& param_;
    BattleCardView& view_;
    BattleCardState& state_;
    BattleDeckState& deckState_;
    ICardFactory& cardFactory_;
    std::shared_ptr<CardState> _cardFace;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
