#pragma once
// The entry point of a window scope (a ChildLifetimeScopeBase that registers the window's view and
// presenters): it only holds the presenters, resolved into its fields when the scope builds, so
// registering it with RegisterEntryPoint makes every presenter at the build. The scope owns the
// presenters and ends them; this holds plain pointers valid for the scope's life.
#include <tuple>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Resolver.h"
#include "game/app/EntryPointBase.h"

namespace Orrin::Game::Quillon::Battle {

template <class... Presenters> class WindowEntryPoint final : public EntryPointBase {
public:
    // Resolved left to right (a braced list), in the order of the template's arguments.
    void InjectFields(engine::di::Resolver& resolver) {
        presenters_ = std::tuple<Presenters*...>{&resolver.Resolve<Presenters>()...};
    }
    // Nothing to run: the presenters drive their windows from their states.
    engine::Task<void> StartAsync(engine::CancellationToken) override { return engine::CompletedTask(); }

    template <class Presenter> Presenter& Get() const { return *std::get<Presenter*>(presenters_); }

private:
    std::tuple<Presenters*...> presenters_{};
};

} // namespace Orrin::Game::Quillon::Battle
