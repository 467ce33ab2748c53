#pragma once
// The base of a scene's flow entry point: a scope that registers a class derived from it as its
// entry point (ContainerBuilder::RegisterEntryPoint) has StartAsync called once the scope is built
// and Dispose when the scope ends. The scope owns the instance; an Object, so the flow's member
// coroutines pin it while they run.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Orrin::Game {

class EntryPointBase : public engine::Object {
public:
    // The flow; `ct` fires when the scope ends.
    virtual engine::Task<void> StartAsync(engine::CancellationToken ct) = 0;
    virtual void Dispose() = 0;
};

} // namespace Orrin::Game
