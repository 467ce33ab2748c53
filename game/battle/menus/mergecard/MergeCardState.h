#pragma once
// One merge card cell's model: the card it shows (which a merge replaces by the next level's card),
// its place under the list's card root, where it stands in a drag and whether it has a merge
// partner. Made by the cell factory and shared by the cell's child scope and the merge card list,
// which drives the drag modes and the mergeable marks of every cell. The cell's presenter disposes
// it when the cell's view goes (a merge consumes the dragged cell); the list skips disposed cells.
// Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/menus/mergecard/MergeMode.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardState {
public:
    MergeCardState(int cardId, int level, int levelUpCardId, int sortIndex);

    bool IsDisposed() const { return isDisposed_; }
    int CardId() const { return cardId_; }
    int Level() const { return level_; }
    // The card a merge of two of these cards makes; 0 or less: the card cannot merge.
    int LevelUpCardId() const { return levelUpCardId_; }

    // A subscriber gets the current value at once, then every change; writing the value a property
    // holds notifies nobody (SetSortIndex excepted).
    engine::ReadOnlyReactiveProperty<int>& SortIndex() const { return sortIndex_; }
    // Starts at Idling. The list and the cell's presenter also write it directly.
    engine::ReactiveProperty<MergeMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<MergeMode>& Mode() const { return mode_; }
    // Starts false.
    engine::ReadOnlyReactiveProperty<bool>& Mergeable() const { return mergeable_; }
    // The new card id after each SetCard.
    const engine::Subject<int>& CardChanged() const { return cardChanged_; }

    // Stores the three values, then CardChanged emits the id.
    void SetCard(int cardId, int level, int levelUpCardId);
    // Mode = MergeSrc / MergeDst / MergeDisable, then Mergeable = false: no mark glows in a drag.
    void SetMergeSrc();
    void SetMergeDst();
    void SetMergeDisable();
    void SetMergeable(bool mergeable) { mergeable_.SetValue(mergeable); }
    // SortIndex = index; an unchanged index is notified all the same, so the cell re-applies its place.
    void SetSortIndex(int index) { sortIndex_.SetValueAndForceNotify(index); }

    // Completes Mode, SortIndex, Mergeable and CardChanged (in that order), then IsDisposed is true;
    // later calls do nothing. Writes after it are stored and notify nobody.
    void Dispose();

private:
    void SetDragMode(MergeMode mode);

    bool isDisposed_ = false;
    int cardId_;
    int level_;
    int levelUpCardId_;
    engine::ReactiveProperty<int> sortIndex_;
    engine::ReactiveProperty<MergeMode> mode_{MergeMode::Idling};
    engine::ReactiveProperty<bool> mergeable_{false};
    engine::Subject<int> cardChanged_;
};

} // namespace Orrin::Game::Quillon::Battle
