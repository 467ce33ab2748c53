/*
 * Drives an agreement screen through its two actions: agreeing, which stores a flag that has to
 * survive a restart, and removing the screen's own scene. Each test registers a scene of one
 * object and then loads it, either through the scene manager or directly through the registry, and
 * that choice decides whether the removal unloads it. Removal is asynchronous, so tests step the
 * engine before they look at the registry, the events and the log.
 */
#include "framework/scenes/UserAgreementController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/scenes/RemoveSelfScene.h"
#include "support/FrameworkSceneFixture.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using Kind = KestrelFramework::Fw::SceneManager::SceneEventKind;

class UserAgreementControllerTest : public scenetest::FrameworkSceneFixture {
protected:
    // The agreement screen: one object carrying the controller.
    void RegisterAgreementScene() {
        // Registering only hands over the function that builds the scene; the object exists once a
        // load has run it.
        engine::SceneRegistry::Register("Agreement", [](engine::Scene&) {
            SceneObject::Create("Agreement").AddComponent<UserAgreementController>();
        });
    }
    UserAgreementController& Controller() {
        // The object found is dereferenced at once, so the scene must be loaded before this is
        // called.
        return *Find("Agreement")->GetComponent<UserAgreementController>();
    }
};

TEST_F(UserAgreementControllerTest, AgreeingSetsTheFlagInTheStoreAndItSurvivesARestart) {
    Boot();
    RegisterAgreementScene();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Agreement", true)));
    // The key must be absent at first, so that the true value read later can only come from
    // agreeing.
    EXPECT_FALSE(scenetest::Fw::LocalPrefs::HasKey(UserAgreementController::PrivacyPolicyAgreed));

    Controller().PrivacyPolicyAgree();
    EXPECT_TRUE(scenetest::Fw::LocalPrefs::GetBool(UserAgreementController::PrivacyPolicyAgreed));

    Restart();
    EXPECT_TRUE(scenetest::Fw::LocalPrefs::GetBool(UserAgreementController::PrivacyPolicyAgreed));
}

TEST_F(UserAgreementControllerTest, RemoveSelfSceneUnloadsTheScreensOwnSceneThroughTheSceneManager) {
    Boot();
    RegisterAgreementScene();
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Agreement", true)));
    std::vector<Kind> events;
    // Added after the scene was loaded, so the events of loading it stay out of the list. The name
    // filter keeps other scenes from disturbing the exact sequence compared below.
    auto listener = GetSceneManager().AddSceneEventListener([&events](const std::string& scene, Kind kind) {
        if (scene == "Agreement") {
            events.push_back(kind);
        }
    });
    engine::LogCapture capture;

    Controller().RemoveSelfScene();
    Steps(5);

    EXPECT_FALSE(engine::SceneRegistry::IsLoaded("Agreement"));
    EXPECT_FALSE(GetSceneManager().Holds("Agreement"));
    EXPECT_EQ(events, (std::vector<Kind>{Kind::RemoveBefore, Kind::RemoveAfter}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(UserAgreementControllerTest, RemoveSelfSceneOfASceneTheManagerDidNotLoadLeavesItLoaded) {
    Boot();
    RegisterAgreementScene();
    // Loading through the registry leaves the manager without a record of the scene, so the
    // removal has nothing to unload and ends without an error.
    Run(engine::SceneRegistry::LoadSceneAsync("Agreement"));
    engine::LogCapture capture;

    Controller().RemoveSelfScene();
    Steps(5);

    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("Agreement"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(UserAgreementControllerTest, RemoveSelfSceneWaitsUntilTheContextIsPublished) {
    // Register is used in place of Boot so that no context is up yet and the removal has something
    // to wait for.
    Register();
    RegisterAgreementScene();
    Run(engine::SceneRegistry::LoadSceneAsync("Agreement"));
    auto removal = scenetest::Fw::RemoveSelfSceneAsync(engine::Ref<SceneObject>(*Find("Agreement")));
    Steps(3);
    EXPECT_FALSE(removal.IsDone());

    // The context comes up; its scene manager did not load the screen, so the screen stays.
    SceneObject::Create("System").AddComponent<scenetest::Fw::Context>();
    Step();
    ASSERT_TRUE(removal.IsDone());
    EXPECT_FALSE(removal.IsFaulted());
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("Agreement"));
}

TEST_F(UserAgreementControllerTest, RemoveSelfSceneFailuresAreLoggedAsTheRoutinesErrors) {
    Boot({scenetest::AudioManagerGuid()}); // no scene manager
    RegisterAgreementScene();
    Run(engine::SceneRegistry::LoadSceneAsync("Agreement"));
    engine::LogCapture capture;

    // The test gets no task back from this call, so the failure has to show in the log, exactly
    // once.
    Controller().RemoveSelfScene();
    Step();
    EXPECT_EQ(capture.Count(LogLevel::Error, "no scene manager is registered"), 1u);
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("Agreement"));

    // An object gone before the context answers: nothing to remove, and the log says why.
    SceneObject& doomed = SceneObject::Create("Doomed");
    engine::Ref<SceneObject> handle(doomed);
    SceneObject::Destroy(doomed);
    // The step lets the destruction take effect, so the handle refers to an object that is gone
    // when the removal starts.
    Step();
    auto removal = scenetest::Fw::RemoveSelfSceneAsync(handle);
    // The task is already faulted when the call returns, with no step in between, and asking for
    // its result throws the stored error.
    ASSERT_TRUE(removal.IsFaulted());
    EXPECT_THROW(removal.Result(), engine::Error);
}

} // namespace
