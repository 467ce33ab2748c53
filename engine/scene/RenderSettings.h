#pragma once
// Process-wide render state that belongs to no object: the skybox material and requests to
// recompute the environment lighting (the renderer answers them; tests read the counter).
// Reset through engine::TestReset. Main thread only.
#include <memory>

#include "engine/render/Material.h"

namespace engine {

class RenderSettings {
public:
    static const std::shared_ptr<Material>& Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    static void RequestEnvironmentRefresh();
    // Requests since start (or the last test reset).
    static int EnvironmentRefreshCount();
};

} // namespace engine
