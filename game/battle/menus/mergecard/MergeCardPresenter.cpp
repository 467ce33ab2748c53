/*
 * Ties one cell's view to its state and carries out merges. State changes flow to the view through
 * subscriptions, while drag events flow from the view into OnDragEvent, which writes the state. A
 * merge involves two presenters: the one under the drop upgrades its own card and marks the
 * dragged view consumed, and the dragged one then reads that mark to choose between destroying its
 * cell and putting it back. Faces load in the background, and a request number keeps a late one
 * from replacing a newer one.
 */
#include "game/battle/menus/mergecard/MergeCardPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/mergecard/MergeCardInitParam.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/master/CardData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

MergeCardPresenter::MergeCardPresenter(MergeCardView& view, MergeCardState& state,
                                       const MergeCardInitParam& initParam, ICardFactory& cardFactory,
                                       Game::SaveDataManager& saveDataManager)
    : view_(view), state_(state), cardFactory_(cardFactory), saveDataManager_(saveDataManager) {
    // OnDropped compares the dragged view's id with the target state's id, so view and state must
    // name the same card from the start and after each merge.
    view.SetShownCard(state.CardId());
    CreateCardFaceAsync(initParam.Data());
    view.SetParent(initParam.Parent(), false);
    view.Setup(initParam.Scale(), [this](DragEventType type) { OnDragEvent(type); });
    // Each subscription delivers the current value at once, so these lines also set the cell's
    // first look. They come after SetParent because the sort index is a place among the siblings
    // under that parent.
    disposables_.Add(state.Mode().Subscribe([this](const MergeMode& mode) { OnModeChanged(mode); }));
    disposables_.Add(
        state.Mergeable().Subscribe([this](const bool& mergeable) { OnMergeableChanged(mergeable); }));
    disposables_.Add(state.SortIndex().Subscribe([this](const int& index) { OnSortIndexChanged(index); }));
}

void MergeCardPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is cancelled, so a face load or drag event that runs from here on sees
    // the presenter as ended.
    disposed_ = true;
    if (MergeCardView* view = view_.Get()) {
        view->ForgetDragEvents();
    }
    // The linked face source is cancelled through this one. The subscriptions end before the state
    // does, so its completion reaches no handler here.
    cancellation_.Cancel();
    cancellation_.Dispose();
    faceCancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

void MergeCardPresenter::CreateCardFaceAsync(std::shared_ptr<const Game::CardData> cardData) {
    cardState_ = nullptr;
    faceCancellation_.Cancel();
    faceCancellation_.Dispose();
    // The face stops for either reason: a later card cancels this source alone, the cell's end
    // cancels the parent it is linked to.
    faceCancellation_ = engine::CancellationTokenSource::CreateLinked({cancellation_.Token()});
    LoadFaceAsync(std::move(cardData), faceCancellation_.Token(), ++faceRequest_).Forget();
}

engine::Task<void> MergeCardPresenter::LoadFaceAsync(std::shared_ptr<const Game::CardData> cardData,
                                                     engine::CancellationToken ct, int request) {
    MergeCardView* view = view_.Get();
    engine::RectTransform* root = view != nullptr ? view->CardRootTransform() : nullptr;
    if (root == nullptr || !cardData) {
        engine::Log::Error("a merge card cell has no card root or no card; it shows no face", this);
        co_return;
    }
    // The task is forgotten by its caller, so nobody else would see an exception; a failure ends
    // here, with cardState_ left null.
    try {
        // The face belongs to the card root from here on: it goes with the cell.
        std::shared_ptr<CardState> face =
            co_await cardFactory_.Create(CardInitParam(std::move(cardData), *root, 0, true), ct);
        // Cancellation may come too late to stop the factory, hence the number. If face 1 is still
        // loading when a merge asks for face 2, faceRequest_ is 2 and face 1 is destroyed on
        // arrival.
        if (request != faceRequest_ || disposed_ || ct.IsCancellationRequested()) {
            // A later card took the cell's root (or the cell went) while this face was made.
            if (face) {
                face->RequestDestroy();
            }
            co_return;
        }
        cardState_ = std::move(face);
    } catch (const engine::OperationCanceled&) {
        // A later card or the cell's end stopped it.
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("a merge card cell shows no face: ") + error.what(), this);
    }
}

void MergeCardPresenter::OnModeChanged(MergeMode mode) {
    MergeCardView* view = view_.Get();
    if (!view) {
        return;
    }
    switch (mode) {
    case MergeMode::Idling:
    case MergeMode::MergeSrc:
    case MergeMode::MergeDst:
        view->SetDragColliderActive(true);
        break;
    case MergeMode::MergeDisable:
        view->SetDragColliderActive(false);
        break;
    // MergeEnd leaves the collider as it was; a cell disabled during the drag takes drags again
    // once its mode returns to Idling.
    case MergeMode::MergeEnd:
    case MergeMode::Count:
        break;
    }
}

void MergeCardPresenter::OnMergeableChanged(bool mergeable) {
    if (MergeCardView* view = view_.Get()) {
        if (mergeable) {
            view->PlayMergeableParticle();
        } else {
            view->StopMergeableParticle();
        }
    }
}

void MergeCardPresenter::OnSortIndexChanged(int index) {
    if (MergeCardView* view = view_.Get()) {
        // A negative index goes to the front; cast directly, -1 would become a huge unsigned
        // place.
        view->GetSceneObject().SetSiblingIndex(index < 0 ? 0 : static_cast<std::size_t>(index));
    }
}

void MergeCardPresenter::OnDragEvent(DragEventType type) {
    MergeCardView* view = view_.Get();
    if (!view || disposed_) {
        return;
    }
    switch (type) {
    case DragEventType::DragStart:
        state_.SetMergeSrc();
        break;
    case DragEventType::Drop:
        // The mark is set by the target's OnDropped, so the target must hear Dropped before this
        // cell hears Drop.
        if (!view->IsConsumed()) {
            // The cell below did not take this card: nothing is lost, the cell goes back.
            EndDragInPlace();
            break;
        }
        // Consumed: the view goes (and with it this presenter and the state at the frame's end).
        engine::SceneObject::Destroy(view->GetSceneObject());
        // Destruction waits for the frame's end, so the state is still live here and its
        // subscribers hear that the drag is over.
        state_.Mode().SetValue(MergeMode::MergeEnd);
        break;
    case DragEventType::DropCancel:
        EndDragInPlace();
        break;
    case DragEventType::Dropped:
        OnDropped();
        break;
    case DragEventType::Count:
        break;
    }
}

void MergeCardPresenter::EndDragInPlace() {
    // The drag object puts a released cell back as its parent's last child; the list's order
    // puts it where it stood.
    OnSortIndexChanged(state_.SortIndex().Value());
    state_.Mode().SetValue(MergeMode::MergeEnd);
}

// Upgrades this cell when the dragged card matches. With card 10 levelling up to 11, dropping a 10
// on a 10 leaves one cell showing 11 and the other consumed. Every refusal returns before the
// first change, so the dragged cell stays unconsumed and goes back.
bool MergeCardPresenter::OnDropped() {
    MergeCardView* view = view_.Get();
    MergeCardView* source = view ? view->FindDropSource() : nullptr;
    if (!source || source->IsConsumed()) {
        engine::Log::Warning("a merge card cell heard a drop but finds no dragged cell beside it", this);
        return false;
    }
    if (source->ShownCardId() != state_.CardId() || state_.LevelUpCardId() <= 0) {
        // Only two cells of one card that has a next level merge.
        return false;
    }
    std::shared_ptr<const Game::CardData> next = Game::CardData::FindById(state_.LevelUpCardId());
    if (!next) {
        engine::Log::Error("card " + std::to_string(state_.CardId()) + " levels up to card " +
                               std::to_string(state_.LevelUpCardId()) +
                               ", which does not exist; the two cells stay as they are",
                           this);
        return false;
    }
    // A face not made yet (or that failed) counts as scale 1.
    view->PlayMergeParticle(cardState_ ? cardState_->RootScale().x : 1.0f);
    view->DestroyCard();
    CreateCardFaceAsync(next);
    // Replaces the level-up id too, so the merged cell can merge again with another of its new
    // card.
    state_.SetCard(next->ID(), next->Level(), next->LevelUpCardID());
    view->SetShownCard(next->ID());
    source->MarkConsumed();
    Game::SoundUtility::Play(Game::SoundEffectId::SE_MergeCard, false, Game::SoundChannel::SE);
    saveDataManager_.Record().AddMergeCount(1);
    return true;
}

} // namespace Orrin::Game::Quillon::Battle
