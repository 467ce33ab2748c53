#pragma once
// The start of the application's scene flow, next to the context in the system scene: when it
// starts it takes the context, raises its initialization event, waits for the analytics hub and
// then loads the project's splash scene, or its start-up scene when no splash is set. Runs once per
// start of the system scene; destroying it while it waits ends it quietly, loading nothing, while
// switching its object off leaves the wait running.
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace KestrelFramework::Fw {

class GameSystemScene : public engine::Component {
public:
    // Scene-wired: listeners are bound when the system scene is built; raised once the context is
    // published, before the wait for the hub.
    engine::SceneEvent<>& OnInitialize() { return _onInitialize; }

protected:
    void OnStart() override;

private:
    engine::Task<void> StartAsync();

    engine::SceneEvent<> _onInitialize;
};

} // namespace KestrelFramework::Fw
