#pragma once
// Connects one selectable card cell's view to its state: at construction it places the cell under
// its window's card root at its scale and list position, asks the card factory for the face and
// follows the state (a tap toggles the selection, the selection plays its sound and switches the
// face's focus frame, a new card id replaces the face, Enabled shows the disable mask, the keep and
// selling-price flags reach the face). Scoped in the cell's child scope, which ends with the view.
// Dispose (idempotent) cancels a face load in progress and disposes the state.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/selectcard/SelectionMode.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

class CardState;
class ICardFactory;
class SelectCardInitParam;
class SelectCardState;
class SelectCardView;

class SelectCardPresenter final {
public:
    using InjectDeps =
        engine::di::Deps<SelectCardView, SelectCardState, const SelectCardInitParam, ICardFactory>;
    // The child scope holds the view, the state and the param for longer than this presenter lives.
    SelectCardPresenter(SelectCardView& view, SelectCardState& state, const SelectCardInitParam& param,
                        ICardFactory& cardFactory);
    SelectCardPresenter(const SelectCardPresenter&) = delete;
    SelectCardPresenter& operator=(const SelectCardPresenter&) = delete;

    // The face shown now; null before it is made, after a failed load and for an unknown card.
    const std::shared_ptr<CardState>& Face() const { return face_; }

    void Dispose();

private:
    void OnClick();
    void OnModeChanged(SelectionMode mode);
    void OnCardIdChanged(int cardId);
    // Drops the face shown now and starts making the one for `card`; a load started before it ends
    // without leaving its face.
    void ReplaceFace(std::shared_ptr<const Game::CardData> card);
    engine::Task<void> LoadFaceAsync(std::shared_ptr<const Game::CardData> card, int generation,
                                     engine::CancellationToken ct);

    engine::Ref<SelectCardView> view_;
    SelectCardState& state_;
    const SelectCardInitParam& param_;
    ICardFactory& cardFactory_;
    std::shared_ptr<CardState> face_;
    // Counts the face loads started: only the latest one may leave its face.
    int faceGeneration_ = 0;
    engine::CancellationTokenSource cancellation_;
    engine::CancellationTokenSource faceCancellation_;
    engine::CompositeDisposable disposables_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
