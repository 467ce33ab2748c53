/*
 * Turns a card parameter into a live deck list cell: it waits for the shared cell template,
 * instantiates the view, makes its state and opens a child scope that ties them to a presenter.
 * Create does its checks before it instantiates anything, and nothing suspends after the wait for
 * the template, so a cancelled call leaves no half-made cell behind.
 */
#include "game/battle/menus/readcard/ReadCardFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/readcard/ReadCardPresenter.h"
#include "game/battle/menus/readcard/ReadCardState.h"
#include "game/battle/menus/readcard/ReadCardTemplate.h"
#include "game/battle/menus/readcard/ReadCardView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

// The loader captures this and reads loadCancellation_, which is declared before template_ and so
// is built before it and destroyed after it.
ReadCardFactory::ReadCardFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void ReadCardFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
ReadCardFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(ReadCardTemplate::Address), ct, true);
}

engine::Task<IReadCardFactory::Created> ReadCardFactory::Create(ReadCardInitParam param,
                                                                engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // Refuses calls after Dispose even when the template is already loaded; the source is never
    // renewed.
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "ReadCardFactory::Create");
    }
    if (!param.Data()) {
        throw engine::Error("a deck list cell needs a card", "ReadCardFactory::Create");
    }

    std::shared_ptr<engine::ObjectTemplate> cellTemplate = co_await template_.Get(ct);
    // The caller may have cancelled just as the load finished; here there is still nothing to
    // destroy.
    ct.ThrowIfCancellationRequested();

    // Made without a parent: the cell's presenter places it under the list's card root.
    ReadCardView& view = InstantiateView<ReadCardView>(*cellTemplate, nullptr);
    // Reads the card and the index before the next line moves param away; the two lines must keep
    // this order.
    auto state = std::make_shared<ReadCardState>(param.Data()->ID(), param.Data()->Level(), param.Index());
    auto sharedParam = std::make_shared<const ReadCardInitParam>(std::move(param));
    OpenElementScopeForNewView<ReadCardPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, engine::Ref<ReadCardView>(view)};
}

} // namespace Orrin::Game::Quillon::Battle
