/*
 * Turns phase changes into card motion. The constructor places the view, starts making the face
 * and subscribes to the phase; the runs then await the view's moves one after another and write
 * the phase they reach. That write comes back through the same subscription, which is how the
 * activation spark starts from inside the lane run. The flow shares the state, so pile positions
 * and durations are read when a step needs them. The lane, return and new-card runs check their
 * token after every wait, because Dispose cancels first and then closes the state.
 */
#include "game/battle/flow/card/BattleCardPresenter.h"

#include <string>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

BattleCardPresenter::BattleCardPresenter(const BattleCardInitParam& param, BattleCardView& view,
                                         BattleCardState& state, BattleDeckState& deckState,
                                         ICardFactory& cardFactory)
    : param_(param), view_(view), state_(state), deckState_(deckState), cardFactory_(cardFactory) {
    if (engine::RectTransform* deck = param_.Locators().Deck.Get()) {
        // Parenting comes before placing: with false the card keeps its local values, so its world
        // position shifts with the new parent, and a start position set earlier would be lost.
        view_.SetParent(deck, false);
    } else {
        engine::Log::Error("battle card " + std::to_string(state_.CardId()) +
                           ": the deck locator is gone; the card stays where it was made");
    }
    if (param_.HasInitPosition()) {
        view_.GetTransform().SetPosition(param_.InitPosition());
        view_.GetTransform().SetLocalScale(param_.LocalScale());
    } else {
        // Index 4 gives an anchored position of (4, 6): four slots of 1 by 1.5 up from the bottom
        // card.
        const engine::Vector3 offset = state_.GetSlotOffset(false);
        view_.SetAnchoredPosition({offset.x, offset.y});
    }
    CreateCardFaceAsync(cancellation_.Token()).Forget();
    view_.Setup(param_.IsFrontFace());
    // Subscribing comes last because it delivers the current phase at once: a card already in
    // NewCardGet starts its run here, and that run takes the view's present position and scale as
    // its start.
    disposables_.Add(state_.Phase().Subscribe([this](BattleCardPhase phase) { OnPhaseChanged(phase); }));
}

// The order matters: cancelling first means a run that resumes finds its token cancelled before it
// could write to the state, and the subscription goes before the state it listens to.
void BattleCardPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

float BattleCardPresenter::FaceScale() const {
    // The face is made asynchronously and may have failed: an activation before (or without) it
    // plays the particle at its own size.
    return _cardFace ? _cardFace->RootScale().x : 1.0f;
}

void BattleCardPresenter::OnPhaseChanged(BattleCardPhase phase) {
    // Forget: a cancellation (the card's end) is silent; any other failure ends that run only,
    // logged once.
    switch (phase) {
    case BattleCardPhase::LaneMoving:
        RunLaneAsync(cancellation_.Token()).Forget();
        break;
    case BattleCardPhase::Activate:
        // Reached from state_.Activate() inside the lane run, so the spark starts before Activated
        // emits the card id.
        view_.PlayActivateParticle(FaceScale());
        break;
    case BattleCardPhase::ReturnDeck:
        RunReturnAsync(cancellation_.Token()).Forget();
        break;
    case BattleCardPhase::NewCardGet:
        RunNewCardAsync(cancellation_.Token()).Forget();
        break;
    // Resting phases start no motion, so the InDeck, Graveyard and NewCardStay that the runs write
    // at their end cannot set off another run.
    case BattleCardPhase::InDeck:
    case BattleCardPhase::Graveyard:
    case BattleCardPhase::NewCardStay:
    case BattleCardPhase::Count:
        break;
    }
}

// Runs beside the card's motion, which does not wait for it. A failure, such as the missing front
// side below, stays in the forgotten task: the card still moves, without a face and with FaceScale
// at 1.
engine::Task<void> BattleCardPresenter::CreateCardFaceAsync(engine::CancellationToken ct) {
    if (_cardFace) {
        _cardFace->RequestDestroy();
        _cardFace.reset();
    }
    engine::RectTransform* parent = view_.FrontRootTransform();
    if (!parent) {
        throw engine::Error("the battle card template has no front side for the card face",
                            "battle card " + std::to_string(state_.CardId()));
    }
    auto face = co_await cardFactory_.Create(CardInitParam(param_.Data(), *parent, 0, true, nullptr), ct);
    // Stored only once the factory has answered, so CardFace() gives either null or a finished
    // face.
    _cardFace = std::move(face);
}

engine::Vector3 BattleCardPresenter::WorldPositionOf(const engine::Ref<engine::RectTransform>& locator,
                                                     const char* name, engine::Vector3 offset) {
    // With the locator at local (100, 50) and an offset of (4, 6), the point (104, 56) goes
    // through the parent's transform, so the parent's scale and rotation apply to the offset too.
    engine::RectTransform* at = locator.Get();
    if (!at) {
        throw engine::Error(std::string("the card lane's ") + name + " locator is gone", "battle card run");
    }
    // Where the locator would stand moved by `offset` in its own parent's space, without moving it.
    const engine::Vector3 local = at->LocalPosition() + offset;
    const engine::Transform* parent = at->Parent();
    return parent ? parent->TransformPoint(local) : local;
}

// Plays one trip from pile to graveyard. The fixed steps add 0.25 + 0.12 + 0.1 = 0.47 seconds to
// the three durations from the settings. Each target is looked up just before its move, so a
// locator that has moved meanwhile is followed.
engine::Task<void> BattleCardPresenter::RunLaneAsync(engine::CancellationToken ct) {
    const BattleLocators& locators = param_.Locators();
    SoundUtility::Play(SoundEffectId::SE_CardPut, false, SoundChannel::SE);

    co_await view_.MoveToLaneAsync(deckState_.Settings().ToLaneTime,
                                   WorldPositionOf(locators.LaneStart, "lane start"), ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    co_await view_.MoveToLaneEndAsync(deckState_.Settings().LaneMoveTime,
                                      WorldPositionOf(locators.LaneEnd, "lane end"), ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    co_await view_.MoveToActivateAsync(ActivateMoveTime, WorldPositionOf(locators.Activate, "activate"), ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    // Activation falls between arrival and shake, so listeners hear of it while the card still
    // stands at the activate place.
    state_.Activate();
    co_await view_.ShakeAsync(ShakeTime, ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    co_await engine::Delay(AfterShakeWait, ct, engine::DelayType::Scaled);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    // The graveyard pile stacks in reverse pile order: the bottom card of the deck lands on top.
    const engine::Vector3 graveyard =
        WorldPositionOf(locators.Graveyard, "graveyard", state_.GetSlotOffset(true));
    co_await view_.MoveToGraveyardAsync(deckState_.Settings().ToGraveyardTime, graveyard, ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    state_.SendToGraveyard();
}

engine::Task<void> BattleCardPresenter::RunReturnAsync(engine::CancellationToken ct) {
    // The flow has given the card its new pile position before it set the phase.
    const engine::Vector3 deck = WorldPositionOf(param_.Locators().Deck, "deck", state_.GetSlotOffset(false));
    SoundUtility::Play(SoundEffectId::SE_CardFlip, false, SoundChannel::SE);
    co_await view_.MoveToDeckAsync(deckState_.Settings().ToDeckTime, deck, ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    state_.Phase().SetValue(BattleCardPhase::InDeck);
}

engine::Task<void> BattleCardPresenter::RunNewCardAsync(engine::CancellationToken ct) {
    co_await view_.MoveToNewCardAsync(WorldPositionOf(param_.Locators().NewCard, "new card"), ct);
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    state_.Phase().SetValue(BattleCardPhase::NewCardStay);
}

} // namespace Orrin::Game::Quillon::Battle
