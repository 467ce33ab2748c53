/*
 * Checks that the component installs its skybox and refreshes the environment lighting once, as
 * soon as its own scene is the active one. Scenes are registered as builders and mostly loaded
 * through the booted scene manager, either active or in the background, where the component has to
 * wait. The remaining tests cover how that wait can end early, and what is logged when there is no
 * scene manager to wait with. Results are read from the global render settings.
 */
#include "framework/scenes/EnvLightReload.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/RenderSettings.h"
#include "framework/scenes/AutoInactive.h"
#include "support/FrameworkSceneFixture.h"

namespace {

using engine::LogLevel;
using engine::RenderSettings;
using engine::SceneObject;

class EnvLightReloadTest : public scenetest::FrameworkSceneFixture {
protected:
    EnvLightReloadTest() {
        sky->name = "Dusk";
        // The builder captures its own copy of the shared pointer, so it keeps the material alive
        // and does not reach back into the fixture.
        engine::SceneRegistry::Register("Lit", [sky = sky](engine::Scene&) {
            // Created inactive so that the material is assigned before the component wakes.
            SceneObject& object = SceneObject::Create("Environment", nullptr, false);
            object.AddComponent<scenetest::Fw::EnvLightReload>().skyBoxMaterial = sky;
            object.SetActive(true);
        });
    }
    // Initialised before the constructor body runs, although it is declared below it, so the
    // builder there captures a valid material.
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
    // Activating the scene is what would release a surviving wait, so the zero count below shows
    // that the wait really ended.
    GetEngine().SetActiveScene(*GetEngine().FindScene("Lit"));
    Steps(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

// A scene added in the background whose environment sits under an AutoInactive object: that
// object is switched off at the first fixed step, and the wait goes on until the scene is active.
TEST_F(EnvLightReloadTest, UnderAnAutoInactiveParentTheRefreshStillComesWhenTheSceneBecomesActive) {
    engine::SceneRegistry::Register("Backdrop", [sky = sky](engine::Scene&) {
        SceneObject& parent = SceneObject::Create("Backdrop", nullptr, false);
        parent.AddComponent<scenetest::Fw::AutoInactive>();
        // The child is active itself but sits under an inactive parent, so it wakes only with the
        // parent, after its material is set.
        SceneObject::Create("Environment", &parent)
            .AddComponent<scenetest::Fw::EnvLightReload>()
            .skyBoxMaterial = sky;
        parent.SetActive(true);
    });
    Boot();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Backdrop", false)));
    Steps(5);
    SceneObject* parent = Find("Backdrop");
    ASSERT_NE(parent, nullptr);
    // Confirms the precondition: the environment object is now inactive through its parent while
    // its component is still waiting.
    ASSERT_FALSE(parent->ActiveSelf());
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);

    GetEngine().SetActiveScene(*GetEngine().FindScene("Backdrop"));
    Step();
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 1);
    EXPECT_EQ(RenderSettings::Skybox(), sky);
}

// The component goes with its scene before that scene was ever active: the wait ends without a word.
TEST_F(EnvLightReloadTest, ASceneRemovedBeforeItBecomesActiveEndsTheWaitQuietly) {
    Boot();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Lit", false)));
    Steps(2);
    // Capturing starts after the load, so the empty log asserted below covers only the removal and
    // the frames after it.
    engine::LogCapture capture;
    ASSERT_TRUE(Run(GetSceneManager().RemoveScene("Lit")));
    Steps(3);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

TEST_F(EnvLightReloadTest, WithoutASceneManagerNothingIsInstalledAndTheLogSaysWhy) {
    // Only the audio manager is booted, which leaves no scene manager. The scene is therefore
    // loaded through the registry directly.
    Boot({scenetest::AudioManagerGuid()});
    engine::LogCapture capture;
    Run(engine::SceneRegistry::LoadSceneAsync("Lit"));
    Steps(2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no scene manager is registered"), 1u);
    EXPECT_EQ(RenderSettings::EnvironmentRefreshCount(), 0);
}

} // namespace
