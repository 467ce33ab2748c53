#include "framework/scenes/EnvLightReload.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/RenderSettings.h"
#include "support/FrameworkSceneFixture.h"

namespace {

using engine::LogLevel;
using engine::RenderSettings;
using engine::SceneObject;

class EnvLightReloadTest : public scenetest::FrameworkSceneFixture {
protected:
    EnvLightReloadTest() {
        sky->name = "Dusk";
        engine::SceneRegistry::Register("Lit", [sky = sky](engine::Scene&) {
            SceneObject& object = SceneObject::Create("Environment", nullptr, false);
            object.AddComponent<scenetest::Fw::EnvLightReload>().skyBoxMaterial = sky;
            object.SetActive(true);
        });
    }
    std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>();
};

TEST_F(EnvLightReloadTest, ASceneLoadedActiveGetsItsSkyboxAndOneLightingRefresh) {
    Boot();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Lit", true)));
    Steps(2);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 1);
    EXPECT_EQ(RenderSettings::Skybox(), sky);
    Steps(5);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 1); // once per start
}

TEST_F(EnvLightReloadTest, ASceneAddedInTheBackgroundWaitsUntilItBecomesActive) {
    Boot();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Lit", false)));
    Steps(10);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);

    GetEngine().SetActiveScene(*GetEngine().FindScene("Lit"));
    Step();
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 1);
    EXPECT_EQ(RenderSettings::Skybox(), sky);
}

TEST_F(EnvLightReloadTest, TheSceneManagersDestructionEndsTheWaitWithALoggedCancellation) {
    Boot();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Lit", false)));
    Steps(2);
    engine::LogCapture capture;
    SceneObject::Destroy(GetSceneManager().GetSceneObject());
    Steps(2);
    GetEngine().SetActiveScene(*GetEngine().FindScene("Lit"));
    Steps(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

TEST_F(EnvLightReloadTest, WithoutASceneManagerNothingIsInstalledAndTheLogSaysWhy) {
    Boot({scenetest::AudioManagerGuid()});
    engine::LogCapture capture;
    Run(engine::SceneRegistry::LoadSceneAsync("Lit"));
    Steps(2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no scene manager is registered"), 1u);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
}

} // namespace
