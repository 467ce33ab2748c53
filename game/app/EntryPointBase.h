#pragma once
// The base of a scene's flow entry point: a scope that registers a class derived from it as its
// entry point (ContainerBuilder::RegisterEntryPoint) has StartAsync called at the first start pass
// after the scope's build and Dispose when the scope ends. The scope owns the instance; an Object,
// so the flow's member coroutines pin it while they run.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Orrin::Game {

class EntryPointBase : public engine::Object {
public:
    // The flow; `ct` fires when the scope ends.
    virtual engine::Task<void> StartAsync(engine::CancellationToken ct) = 0;
    // At scope end, after the token fired; a flow with nothing of its own to release keeps this.
    virtual void Dispose() {}
};

} // namespace Orrin::Game
