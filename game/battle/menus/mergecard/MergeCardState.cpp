#include "game/battle/menus/mergecard/MergeCardState.h"

namespace Orrin::Game::Quillon::Battle {

MergeCardState::MergeCardState(int cardId, int level, int levelUpCardId, int sortIndex)
    : cardId_(cardId), level_(level), levelUpCardId_(levelUpCardId), sortIndex_(sortIndex) {}

void MergeCardState::SetCard(int cardId, int level, int levelUpCardId) {
    cardId_ = cardId;
    level_ = level;
    levelUpCardId_ = levelUpCardId;
    cardChanged_.OnNext(cardId);
}

void MergeCardState::SetMergeSrc() {
    SetDragMode(MergeMode::MergeSrc);
}

void MergeCardState::SetMergeDst() {
    SetDragMode(MergeMode::MergeDst);
}

void MergeCardState::SetMergeDisable() {
    SetDragMode(MergeMode::MergeDisable);
}

void MergeCardState::SetDragMode(MergeMode mode) {
    // The mode first: the list answers MergeSrc by setting every other cell, and the marks go out
    // after that.
    mode_.SetValue(mode);
    mergeable_.SetValue(false);
}

void MergeCardState::Dispose() {
    if (isDisposed_) {
        return;
    }
    mode_.Dispose();
    sortIndex_.Dispose();
    mergeable_.Dispose();
    cardChanged_.Dispose();
    isDisposed_ = true;
}

} // namespace Orrin::Game::Quillon::Battle
