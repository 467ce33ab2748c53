#pragma once
// Installs a scene's skybox and refreshes the environment lighting once the scene has become the
// engine's active one (a scene added inactive waits until it is made active). Acts once per start;
// the wait ends only with the component (switching its object off leaves it running). The material
// is shared with whoever else draws with it.
#include <memory>

#include "engine/async/Task.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class EnvLightReload : public engine::Component {
public:
    // The material installed as the skybox (null clears the skybox).
    std::shared_ptr<engine::Material> skyBoxMaterial;

protected:
    // Starts the wait: the scene manager's destruction ends it with a cancellation, logged as an
    // unhandled error, and nothing is installed.
    void OnStart() override;

private:
    engine::Task<void> ReloadWhenActive();
};

} // namespace KestrelFramework::Fw
