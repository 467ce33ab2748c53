#pragma once
// Drives one display-only cell from its state: at construction it asks for the card's face under the
// cell's card root (without waiting for it), places the cell under the list's card root at its scale,
// and keeps the cell at its sort index among its siblings. Scoped in the cell's child scope, which
// ends with the view; Dispose (idempotent) cancels a face load still running and disposes the state.
// Member coroutines pin this presenter while they run.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Orrin::Game {
class CardData;
}

namespace Orrin::Game::Quillon::Battle {

class ICardFactory;
class ReadCardInitParam;
class ReadCardState;
class ReadCardView;

class ReadCardPresenter final : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<ReadCardView, ReadCardState, const ReadCardInitParam, ICardFactory>;
    // The child scope holds the view, the state and the param for longer than this presenter lives;
    // the face factory is the battle scope's.
    ReadCardPresenter(ReadCardView& view, ReadCardState& state, const ReadCardInitParam& initParam,
                      ICardFactory& cardFactory);

    void Dispose();

private:
    engine::Task<void> LoadFaceAsync(std::shared_ptr<const Game::CardData> data,
                                     engine::CancellationToken ct);

    engine::Ref<ReadCardView> view_;
    ReadCardState& state_;
    ICardFactory& cardFactory_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
