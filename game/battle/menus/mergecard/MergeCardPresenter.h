#pragma once
// Drives one merge card cell. At construction it asks for the card's face under the cell's card root
// (without waiting for it), places the cell under the list's card root at its scale, and from then
// on follows its state: the drag mode switches the drag collider and the disable mask, the
// mergeable mark the glow, the sort index the cell's place among its siblings. It answers the drag
// object's events: a lift makes the cell the merge source; another cell of the same card dropped
// on it (when the card has a next level that exists) turns it into that card with a new face, the
// burst, SE_MergeCard and one more merge in the save record held in memory; a drop it made on such
// a cell destroys it (the cell is consumed); any other end of its drag puts it back at its place.
// Scoped in the cell's child scope, which ends with the view; Dispose (idempotent) cancels a face
// still being made and disposes the state. Member coroutines pin this presenter while they run.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/drag/DragEventType.h"
#include "game/battle/menus/mergecard/MergeMode.h"

namespace Orrin::Game {
class CardData;
class SaveDataManager;
} // namespace Orrin::Game

namespace Orrin::Game::Quillon::Battle {

class CardState;
class ICardFactory;
class MergeCardInitParam;
class MergeCardState;
class MergeCardView;

class MergeCardPresenter final : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<MergeCardView, MergeCardState, const MergeCardInitParam, ICardFactory,
                                        Game::SaveDataManager>;
    // The child scope holds the view, the state and the param for longer than this presenter lives;
    // the face factory is the battle scope's and the save manager the application's.
    MergeCardPresenter(MergeCardView& view, MergeCardState& state, const MergeCardInitParam& initParam,
                       ICardFactory& cardFactory, Game::SaveDataManager& saveDataManager);

    // The state of the face now shown; null while none is made.
    const std::shared_ptr<CardState>& CurrentCardState() const { return cardState_; }

    void Dispose();

private:
    // Forgets the face shown and asks for one of `cardData`; a face still being made for an earlier
    // card is cancelled, and one that comes anyway is sent away.
    void CreateCardFaceAsync(std::shared_ptr<const Game::CardData> cardData);
    engine::Task<void> LoadFaceAsync(std::shared_ptr<const Game::CardData> cardData,
                                     engine::CancellationToken ct, int request);

    void OnModeChanged(MergeMode mode);
    void OnMergeableChanged(bool mergeable);
    void OnSortIndexChanged(int index);
    void OnDragEvent(DragEventType type);
    // Another cell was released over this one; answers whether this cell took its card.
    bool OnDropped();
    // The drag ended without consuming this cell: back to its sort place, and its drag is over.
    void EndDragInPlace();

    engine::Ref<MergeCardView> view_;
    MergeCardState& state_;
    ICardFactory& cardFactory_;
    Game::SaveDataManager& saveDataManager_;
    engine::CancellationTokenSource cancellation_;
    engine::CancellationTokenSource faceCancellation_; // the face being made; linked to cancellation_
    std::shared_ptr<CardState> cardState_;
    int faceRequest_ = 0;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
