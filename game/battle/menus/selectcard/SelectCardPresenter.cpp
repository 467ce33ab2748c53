/*
 * Runs one cell by passing taps to the state and the state's changes to the view and the card
 * face. The face is loaded asynchronously, so changes that arrive without a face stay in the state
 * and are copied once the face is ready. Two guards keep an outdated face away: a cancellation
 * token for the load and a generation number compared when the load returns. Dispose ends the
 * loads, the subscriptions and then the state.
 */
#include "game/battle/menus/selectcard/SelectCardPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/selectcard/SelectCardInitParam.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"

namespace Orrin::Game::Quillon::Battle {

SelectCardPresenter::SelectCardPresenter(SelectCardView& view, SelectCardState& state,
                                         const SelectCardInitParam& param, ICardFactory& cardFactory)
    : view_(view), state_(state), param_(param), cardFactory_(cardFactory) {
    if (engine::RectTransform* rect = view.Rect()) {
        rect->SetParent(param.Parent(), false);
    } else {
        view.GetTransform().SetParent(param.Parent(), false);
    }
    view.Setup([this] { OnClick(); });
    view.SetLocalScale(param.Scale());
    // ReplaceFace clears the card root only when face_ is set, which it is not yet, so a card
    // already under the root is removed here.
    view.DestroyCard();
    ReplaceFace(param.CardData());

    disposables_.Add(state.Mode().Subscribe([this](SelectionMode mode) { OnModeChanged(mode); }));
    // The current id is skipped because ReplaceFace has just started the face for the param's
    // card; without Skip(1) the same card would be loaded a second time.
    disposables_.Add(
        state.CardId().AsObservable().Skip(1).Subscribe([this](int cardId) { OnCardIdChanged(cardId); }));
    // The current value is skipped too: Enabled starts true and the template starts with its mask
    // hidden, so they already agree.
    disposables_.Add(state.Enabled().AsObservable().Skip(1).Subscribe([this](bool enabled) {
        if (SelectCardView* cell = view_.Get()) {
            cell->SetEnable(enabled);
        }
    }));
    // A change that comes while no face exists is not lost: LoadFaceAsync reads the property when
    // the face arrives. The keep mark below works the same way.
    disposables_.Add(state.SellingPriceVisible().Subscribe([this](bool visible) {
        if (face_ && !face_->IsDisposed()) {
            face_->SellingPriceVisible().SetValue(visible);
        }
    }));
    disposables_.Add(state.KeepVisible().Subscribe([this](bool visible) {
        if (face_ && !face_->IsDisposed()) {
            face_->KeepVisible().SetValue(visible);
        }
    }));
    // Not skipped, so the first notification puts the cell in its place. A negative index leaves
    // the order alone, since -1 cast to std::size_t would become the largest position.
    disposables_.Add(state.Index().Subscribe([this](int index) {
        if (SelectCardView* cell = view_.Get(); cell && index >= 0) {
            cell->GetTransform().SetSiblingIndex(static_cast<std::size_t>(index));
        }
    }));
}

void SelectCardPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the cancellations, so a load that resumes during Cancel already sees it and
    // discards its face.
    disposed_ = true;
    faceCancellation_.Cancel();
    faceCancellation_.Dispose();
    cancellation_.Cancel();
    cancellation_.Dispose();
    // The subscriptions end before the state is disposed, so the handlers above do not run during
    // its teardown.
    disposables_.Dispose();
    if (SelectCardView* view = view_.Get()) {
        view->ClearClickAction(); // the view may outlive this presenter
    }
    face_.reset();
    state_.Dispose();
}

void SelectCardPresenter::OnClick() {
    state_.Toggle();
    if (param_.KeepFollowsSelection()) {
        // Toggle has already led OnModeChanged to write this value on a mode change, and writing
        // an equal value notifies nobody.
        state_.KeepVisible().SetValue(state_.IsSelected());
    }
}

void SelectCardPresenter::OnModeChanged(SelectionMode mode) {
    const bool selected = mode == SelectionMode::Selected;
    if (SelectCardView* view = view_.Get()) {
        if (selected) {
            view->Select();
        } else {
            view->Unselect();
        }
    }
    if (face_ && !face_->IsDisposed()) {
        face_->Focus().SetValue(selected);
    }
    // Done here as well as in OnClick, so the mark also follows a Select or Unselect called by the
    // window without a tap.
    if (param_.KeepFollowsSelection()) {
        state_.KeepVisible().SetValue(selected);
    }
}

void SelectCardPresenter::OnCardIdChanged(int cardId) {
    std::shared_ptr<const Game::CardData> card = Game::CardData::FindById(cardId);
    if (!card) {
        // The cell no longer shows the card it had: it stays without a face until a known id comes.
        engine::Log::Error("selectable card cell " + std::to_string(state_.Index().Value()) +
                           ": no card has the id " + std::to_string(cardId) + "; the cell shows no face");
    }
    // A null card goes through as well: ReplaceFace then ends the running load and removes the old
    // face without starting a new one.
    ReplaceFace(std::move(card));
}

void SelectCardPresenter::ReplaceFace(std::shared_ptr<const Game::CardData> card) {
    // Raised even for a null card, so a load still running no longer matches and cannot attach its
    // face later.
    ++faceGeneration_;
    faceCancellation_.Cancel();
    faceCancellation_.Dispose();
    if (face_) {
        face_.reset();
        if (SelectCardView* view = view_.Get()) {
            view->DestroyCard();
        }
    }
    if (!card) {
        return;
    }
    // A fresh source for this load, linked to cancellation_: a newer card cancels this load alone,
    // while cancelling the presenter's source reaches it too.
    faceCancellation_ = engine::CancellationTokenSource::CreateLinked({cancellation_.Token()});
    // Nobody awaits the task, so LoadFaceAsync has to catch and log its own failures.
    LoadFaceAsync(std::move(card), faceGeneration_, faceCancellation_.Token()).Forget();
}

engine::Task<void> SelectCardPresenter::LoadFaceAsync(std::shared_ptr<const Game::CardData> card,
                                                      int generation, engine::CancellationToken ct) {
    SelectCardView* view = view_.Get();
    engine::RectTransform* root = view ? view->CardRootTransform() : nullptr;
    if (!root) {
        engine::Log::Error("selectable card cell " + std::to_string(state_.Index().Value()) +
                           ": the cell has no card root; card " + std::to_string(card->ID()) +
                           " shows no face");
        co_return;
    }
    // Kept for the error message, because card is moved into the init param below.
    const int cardId = card->ID();
    std::shared_ptr<CardState> face;
    try {
        face = co_await cardFactory_.Create(CardInitParam(std::move(card), *root, 0, true, nullptr), ct);
    } catch (const engine::OperationCanceled&) {
        co_return; // a newer card or the cell's end came first
    } catch (const std::exception& error) {
        // The cell still toggles without its face.
        engine::Log::Error("selectable card cell " + std::to_string(state_.Index().Value()) +
                           ": the face of card " + std::to_string(cardId) + " was not made: " + error.what());
        co_return;
    }
    // For example, the constructor's load is generation 1. If a new id arrives first,
    // faceGeneration_ becomes 2, and the older load returns with 1, sees the mismatch and has its
    // face destroyed.
    if (disposed_ || generation != faceGeneration_) {
        // A newer card came while this face was being made (a factory that answered after the
        // cancellation): only the latest face may stay.
        if (face) {
            face->RequestDestroy();
        }
        co_return;
    }
    // The factory may return null without throwing; the cell then stays without a face and there
    // is nothing to update.
    face_ = std::move(face);
    if (!face_) {
        co_return;
    }
    // The new face shows the cell's selection and marks, also those set while it was being made.
    face_->Focus().SetValue(state_.IsSelected());
    face_->SellingPriceVisible().SetValue(state_.SellingPriceVisible().Value());
    face_->KeepVisible().SetValue(state_.KeepVisible().Value());
}

} // namespace Orrin::Game::Quillon::Battle
