/*
 * Makes card faces on request and keeps one lazy load per label, so requests for the same level
 * share it. Construction starts the warm-ups; Create waits for the cached load, builds the view
 * without a parent, then opens a child scope whose presenter places and fills it. Both loading
 * paths pass their handles to Hold, and Dispose releases what Hold recorded. The resolver must be
 * injected before a Create gets as far as opening the scope.
 */
#include "game/battle/flow/cardface/CardFactory.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/cardface/CardPresenter.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/CardTemplate.h"
#include "game/battle/flow/cardface/CardView.h"

namespace Orrin::Game::Quillon::Battle {

CardFactory::CardFactory() {
    // Warm-ups only: nobody awaits them, and the cache stays empty.
    for (int level = 1; level <= PreloadCount; ++level) {
        PreloadAsync(CardTemplate::Address(level), cancellation_.Token()).Forget();
    }
}

engine::Task<void> CardFactory::PreloadAsync(std::string label, engine::CancellationToken ct) {
    bool loaded = false;
    try {
        FaceTemplate face = co_await engine::Assets::LoadAsync<engine::ObjectTemplate>(label, ct);
        // Set before the prototype is built, so that a throw from Prototype still leaves the
        // handle recorded for release.
        loaded = true;
        // Building the inert prototype reads the faces' art now, at start-up, so the first faces
        // shown (a whole deck list in one opening) make only their trees.
        face->Prototype();
    } catch (const engine::OperationCanceled&) {
        // The factory ended first.
    } catch (const std::exception& error) {
        engine::Log::Warning("card face warm-up of '" + label + "' failed: " + error.what(), this);
    }
    if (loaded) {
        Hold(label);
    }
}

engine::Task<CardFactory::FaceTemplate> CardFactory::LoadFaceAsync(std::string label,
                                                                   engine::CancellationToken ct) {
    FaceTemplate face = co_await engine::Assets::LoadAsync<engine::ObjectTemplate>(label, ct);
    Hold(label);
    co_return face;
}

// Adds one entry per handle: a level both warmed up and requested is listed twice and released
// twice. A load that finishes after Dispose has missed the release loop, so its handle goes back
// here at once.
void CardFactory::Hold(const std::string& label) {
    if (disposed_) {
        engine::Assets::Release(label);
        return;
    }
    heldHandles_.push_back(label);
}

engine::AsyncLazy<CardFactory::FaceTemplate>& CardFactory::LoadFor(const std::string& label) {
    auto found = faces_.find(label);
    if (found == faces_.end()) {
        // The label is captured by value because the lazy load keeps this lambda after the call
        // returns and may run it again after a failure.
        auto start = [this, label] { return LoadFaceAsync(label, cancellation_.Token()); };
        auto lazy = std::make_unique<engine::AsyncLazy<FaceTemplate>>(start, engine::LazyFailures::Forget);
        found = faces_.emplace(label, std::move(lazy)).first;
    }
    return *found->second;
}

engine::Task<std::shared_ptr<CardState>> CardFactory::Create(CardInitParam param,
                                                             engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    if (disposed_) {
        throw engine::OperationCanceled("the card face factory has ended");
    }
    if (!param.CardData()) {
        throw engine::Error("a card face needs a card", DebugName());
    }
    const std::string label = CardTemplate::Address(param.CardData()->Level());

    // The load runs under this factory's token; this caller only stops waiting for it.
    FaceTemplate face = co_await LoadFor(label).Get(ct);
    // Checked again because Dispose may have run during the wait, and it leaves resolver_ null.
    if (disposed_) {
        throw engine::OperationCanceled("the card face factory has ended");
    }
    if (param.Parent() == nullptr) {
        throw engine::OperationCanceled("the card root went before its face was made");
    }

    CardView& view = InstantiateView<CardView>(*face, nullptr);
    // Must come before the next line, which moves param away.
    auto state = std::make_shared<CardState>(param.CardData()->ID(), param.Index());
    auto sharedParam = std::make_shared<const CardInitParam>(std::move(param));
    OpenElementScopeForNewView<CardPresenter>(*resolver_, view, sharedParam, state);
    co_return state;
}

void CardFactory::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before Cancel, so a load that ends during the cancel is released by Hold and does not
    // grow the list walked below.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    for (const std::string& label : heldHandles_) {
        engine::Assets::Release(label);
    }
    heldHandles_.clear();
    resolver_ = nullptr;
}

} // namespace Orrin::Game::Quillon::Battle
