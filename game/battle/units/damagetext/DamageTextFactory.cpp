#include "game/battle/units/damagetext/DamageTextFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/units/damagetext/DamageTextPresenter.h"
#include "game/battle/units/damagetext/DamageTextState.h"
#include "game/battle/units/damagetext/DamageTextTemplate.h"
#include "game/battle/units/damagetext/DamageTextView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

DamageTextFactory::DamageTextFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void DamageTextFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
DamageTextFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(DamageTextTemplate::Address), ct, true);
}

engine::Task<void> DamageTextFactory::Create(DamageTextInitParam param, engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "DamageTextFactory::Create");
    }

    // Every Create shares the one load, which runs under this factory's token; a failed or
    // cancelled load is forgotten and the next number loads again.
    std::shared_ptr<engine::ObjectTemplate> numberTemplate = co_await template_.Get(ct);
    ct.ThrowIfCancellationRequested();

    DamageTextView& view = InstantiateView<DamageTextView>(*numberTemplate, nullptr);
    auto state = std::make_shared<DamageTextState>();
    auto sharedParam = std::make_shared<const DamageTextInitParam>(std::move(param));
    OpenElementScopeForNewView<DamageTextPresenter>(*resolver_, view, sharedParam, state);
}

} // namespace Orrin::Game::Quillon::Battle
