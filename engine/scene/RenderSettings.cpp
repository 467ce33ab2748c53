/*
 * Keeps the skybox and the refresh counter in one function-local static, created on first use,
 * which a registered test reset entry replaces.
 */
#include "engine/scene/RenderSettings.h"

#include "engine/core/TestReset.h"

namespace engine {

namespace {
struct State {
    std::shared_ptr<Material> skybox;
    int refreshes = 0;
};
State& GetState() {
    static State state;
    return state;
}
// Assigning a fresh State releases the held material reference and puts the counter back to 0.
TestResetEntry resetEntry{"RenderSettings", [] { GetState() = State{}; }};
} // namespace

const std::shared_ptr<Material>& RenderSettings::Skybox() {
    return GetState().skybox;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    GetState().skybox = std::move(material);
}

void RenderSettings::RequestEnvironmentRefresh() {
    ++GetState().refreshes;
}

int RenderSettings::EnvironmentRefreshCount() {
    return GetState().refreshes;
}

} // namespace engine
