/*
 * Drives the scene manager's add, load, remove and reload operations and checks the order of their
 * effects: events, active scene, placeholder camera and environment refresh. The fixture's
 * listener turns each event into a line of text with the camera and engine state at that moment,
 * so comparing the list also proves what had already happened when listeners were called.
 * LoadScene switches the placeholder camera off after a successful add, and a removal that leaves
 * no held scene switches it on again. The later tests destroy the manager in the middle of an
 * operation or make its environment routine wait.
 */
#include "framework/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::SceneRegistry;
using Kind = Fw::SceneManager::SceneEventKind;
using Events = std::vector<std::string>;

// Supplies the first word of each recorded event, so the expected strings in the tests depend on
// these spellings. The final return is reached only by a value outside the enumerators.
const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::AddBefore:
        return "AddBefore";
    case Kind::AddAfter:
        return "AddAfter";
    case Kind::RemoveBefore:
        return "RemoveBefore";
    case Kind::RemoveAfter:
        return "RemoveAfter";
    }
    return "?";
}

// The system scene holds the placeholder camera and the manager, created as the context would:
// instantiated, then Initialize with the (real, not yet woken) context. Every event is recorded
// with the camera's state and whether the engine still has the scene at that moment.
class SceneManagerTest : public enginetest::EngineFixture {
protected:
    SceneManagerTest() {
        // Refreshing is off by default. Tests that need it register new settings after Initialize
        // has run, so they rely on the manager reading the settings later than that.
        UseSettings(false);
        for (const char* name : {"X", "Y"}) {
            SceneRegistry::Register(
                name, [](engine::Scene& scene) { SceneObject::Create("Root of " + scene.Name()); });
        }
        // The camera has to exist before Initialize below, which picks the placeholder from the
        // cameras active at that time.
        cameraObject = &SceneObject::Create("PlaceholderCamera");
        cameraObject->AddComponent<engine::Camera>();
        context = &SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
        managerObject = &SceneObject::Create("SceneManager");
        manager = &managerObject->AddComponent<Fw::SceneManager>();
        manager->Initialize(*context);
        listener = manager->AddSceneEventListener([this](const std::string& scene, Kind kind) {
            events.push_back(std::string(KindName(kind)) + " " + scene +
                             (CameraOn() ? " camera-on" : " camera-off") +
                             (GetEngine().FindScene(scene) ? " present" : " absent"));
        });
    }

    void UseSettings(bool autoUpdateEnvironment) {
        // Calling this again under the same path and type has to replace the earlier registration,
        // because the constructor has already registered settings with the flag off.
        engine::Assets::RegisterCode(std::string(Fw::ProjectSettings::kResourcePath),
                                     std::string(Fw::ProjectSettings::kAssetType), [autoUpdateEnvironment] {
                                         auto settings = std::make_shared<Fw::ProjectSettings>();
                                         settings->autoUpdateEnvironment = autoUpdateEnvironment;
                                         return settings;
                                     });
    }
    bool CameraOn() const { return cameraObject->ActiveSelf(); }
    std::string ActiveSceneName() { return GetEngine().ActiveScene().Name(); }

    // Steps until the task is done; answers its result.
    template <class T> T Run(engine::Task<T> task) {
        // A task that finished inside the call takes no step at all. The limit of 30 frames leaves
        // room for a LoadScene that removes two scenes and adds one at a latency of three. A
        // faulted task makes Result throw, so tests that expect a fault do their own stepping.
        for (int frame = 0; frame < 30 && !task.IsDone(); ++frame) {
            Step();
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    SceneObject* cameraObject = nullptr;
    Fw::Context* context = nullptr;
    SceneObject* managerObject = nullptr;
    Fw::SceneManager* manager = nullptr;
    engine::Subscription listener;
    Events events;
};

// Every case runs with scene loads completing inside the call and several frames later.
class SceneManagerLatency : public SceneManagerTest, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already run, so the latency applies to the loads made by the test
    // bodies.
    SceneManagerLatency() { engine::Assets::SetLatencyFrames(GetParam()); }
};

TEST_P(SceneManagerLatency, AddSceneOfABlankOrLoadedNameAnswersFalseAndRaisesNothing) {
    EXPECT_FALSE(Run(manager->AddScene("", true)));
    EXPECT_FALSE(Run(manager->AddScene(" \t", true)));
    // The manager never added the system scene, yet the name is refused because the engine already
    // has it loaded.
    EXPECT_FALSE(Run(manager->AddScene(ActiveSceneName(), true))); // the system scene
    EXPECT_TRUE(Run(manager->AddScene("X", false)));
    events.clear();
    EXPECT_FALSE(Run(manager->AddScene("X", true)));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Run(manager->LoadScene("")));
    EXPECT_FALSE(Run(manager->RemoveScene(" ")));
}

TEST_P(SceneManagerLatency, LoadSceneWithNothingLoadedAddsItActivatesItAndTurnsTheCameraOff) {
    EXPECT_TRUE(Run(manager->LoadScene("X")));
    // The camera is still on in AddAfter and off once the load has finished, so listeners run
    // before it is switched off.
    EXPECT_EQ(events, (Events{"AddBefore X camera-on absent", "AddAfter X camera-on present"}));
    EXPECT_EQ(ActiveSceneName(), "X");
    EXPECT_FALSE(CameraOn());
    EXPECT_TRUE(manager->Holds("X"));
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 0); // not enabled in the settings
}

TEST_P(SceneManagerLatency, AddSceneInactiveLeavesTheActiveSceneAndTheCamera) {
    const std::string system = ActiveSceneName();
    EXPECT_TRUE(Run(manager->AddScene("X", false)));
    EXPECT_EQ(ActiveSceneName(), system);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(Run(manager->AddScene("Y", true)));
    EXPECT_EQ(ActiveSceneName(), "Y");
    EXPECT_TRUE(CameraOn()); // AddScene never switches the camera
}

TEST_P(SceneManagerLatency, RemovingTheLastSceneTurnsTheCameraOnBeforeRemoveBeforeAndTheUnload) {
    ASSERT_TRUE(Run(manager->LoadScene("X")));
    events.clear();
    EXPECT_TRUE(Run(manager->RemoveScene("X")));
    // LoadScene had left the camera off. Seeing it on in the first event shows that it was
    // switched back before listeners heard of the removal.
    EXPECT_EQ(events, (Events{"RemoveBefore X camera-on present", "RemoveAfter X camera-on absent"}));
    EXPECT_FALSE(manager->Holds("X"));
    EXPECT_FALSE(SceneRegistry::IsLoaded("X"));
}

TEST_P(SceneManagerLatency, RemoveSceneOfAnUnheldNameAnswersTrueAtOnceAndTouchesNothing) {
    // No scene is held here, which is the state in which a real removal would turn the camera on.
    // Switching it off first makes such a side effect visible.
    cameraObject->SetActive(false);
    auto removal = manager->RemoveScene("Nowhere");
    // No frame has run yet, so the answer must come inside the call at every latency.
    ASSERT_TRUE(removal.IsDone());
    EXPECT_TRUE(removal.Result());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(CameraOn());
}

TEST_P(SceneManagerLatency, LoadSceneOfALoadedSceneRemovesTheOthersThenAnswersFalse) {
    // With refreshing enabled, the zero count at the end means that no routine was started, not
    // that the settings prevented it.
    UseSettings(true);
    ASSERT_TRUE(Run(manager->AddScene("X", false)));
    ASSERT_TRUE(Run(manager->AddScene("Y", false)));
    events.clear();
    EXPECT_FALSE(Run(manager->LoadScene("X")));
    EXPECT_EQ(events, (Events{"RemoveBefore Y camera-on present", "RemoveAfter Y camera-on absent"}));
    EXPECT_TRUE(manager->Holds("X"));
    // The camera is switched off only after a successful add. X was already loaded, so nothing was
    // added and the camera stays on.
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 0); // no routine started
}

TEST_P(SceneManagerLatency, LoadSceneRemovesEveryOtherSceneInLoadOrderBeforeTheAdd) {
    // Y is added before X so that load order differs from alphabetical order and the expected
    // events can tell them apart.
    ASSERT_TRUE(Run(manager->AddScene("Y", false)));
    ASSERT_TRUE(Run(manager->AddScene("X", false)));
    SceneRegistry::Register("Z", [](engine::Scene&) {});
    events.clear();
    EXPECT_TRUE(Run(manager->LoadScene("Z")));
    // Each removal reaches its RemoveAfter before the next one begins, and the add starts only
    // when both scenes are gone.
    EXPECT_EQ(events, (Events{"RemoveBefore Y camera-on present", "RemoveAfter Y camera-on absent",
                              "RemoveBefore X camera-on present", "RemoveAfter X camera-on absent",
                              "AddBefore Z camera-on absent", "AddAfter Z camera-on present"}));
    EXPECT_FALSE(CameraOn());
    EXPECT_EQ(ActiveSceneName(), "Z");
}

TEST_P(SceneManagerLatency, ReloadSceneOfAnUnheldSceneSimplyLoadsIt) {
    EXPECT_TRUE(Run(manager->ReloadScene("X")));
    EXPECT_EQ(events, (Events{"AddBefore X camera-on absent", "AddAfter X camera-on present"}));
    events.clear();
    EXPECT_TRUE(Run(manager->ReloadAddScene("X", false)));
    // ReloadScene had turned the camera off. Removing X, the only held scene, turns it on before
    // RemoveBefore, and it stays on through the add.
    EXPECT_EQ(events, (Events{"RemoveBefore X camera-on present", "RemoveAfter X camera-on absent",
                              "AddBefore X camera-on absent", "AddAfter X camera-on present"}));
    EXPECT_TRUE(CameraOn()); // the removal emptied the map and ReloadAddScene does not switch it back
}

TEST_P(SceneManagerLatency, AnUnregisteredSceneFaultsTheAddAfterAddBefore) {
    // Run is not used here because it would call Result, which throws for a faulted task.
    auto add = manager->AddScene("Missing", true);
    for (int frame = 0; frame < 10 && !add.IsDone(); ++frame) {
        Step();
    }
    ASSERT_TRUE(add.IsFaulted());
    EXPECT_THROW(add.Result(), engine::Error);
    // AddBefore is raised before the load is known to fail. The failure then skips AddAfter, and
    // the name is not held.
    EXPECT_EQ(events, (Events{"AddBefore Missing camera-on absent"}));
    EXPECT_FALSE(manager->Holds("Missing"));
}

INSTANTIATE_TEST_SUITE_P(LoadLatency, SceneManagerLatency, testing::Values(0, 1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Frames" + std::to_string(info.param);
                         });

TEST_F(SceneManagerTest, InitializeTakesTheFirstActiveCameraAsThePlaceholder) {
    // This camera appears after Initialize, so the test checks that the placeholder chosen there
    // is still the one LoadScene switches off.
    SceneObject& other = SceneObject::Create("LaterCamera");
    other.AddComponent<engine::Camera>();
    ASSERT_TRUE(Run(manager->LoadScene("X")));
    EXPECT_FALSE(cameraObject->ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());
}

TEST_F(SceneManagerTest, TheEnvironmentRoutineRefreshesOnceWhenTheLoadedSceneBecomesActive) {
    UseSettings(true);
    engine::Assets::SetLatencyFrames(0);
    // A listener that hands the active scene back, so the routine has to wait for it.
    engine::Scene* system = &GetEngine().ActiveScene();
    auto handBack = manager->AddSceneEventListener([&](const std::string&, Kind kind) {
        if (kind == Kind::AddAfter) {
            GetEngine().SetActiveScene(*system);
        }
    });
    auto load = manager->LoadScene("X");
    // The load is complete although the environment routine is still waiting, so callers are not
    // held up by the refresh.
    ASSERT_TRUE(load.IsDone());
    EXPECT_TRUE(load.Result());
    Steps(3);
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 0);
    GetEngine().SetActiveScene(*GetEngine().FindScene("X"));
    Step();
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 1);
    Steps(3);
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 1);
}

TEST_F(SceneManagerTest, ANewLoadSceneStopsTheWaitingEnvironmentRoutine) {
    UseSettings(true);
    engine::Assets::SetLatencyFrames(0);
    engine::Scene* system = &GetEngine().ActiveScene();
    auto handBack = manager->AddSceneEventListener([&](const std::string& scene, Kind kind) {
        // Only X gives up the active scene. Y keeps it, so Y's routine can refresh at once while
        // X's is left waiting.
        if (kind == Kind::AddAfter && scene == "X") {
            GetEngine().SetActiveScene(*system);
        }
    });
    ASSERT_TRUE(Run(manager->LoadScene("X")));
    ASSERT_TRUE(Run(manager->LoadScene("Y")));
    EXPECT_EQ(engine::RenderSettings::EnvironmentRefreshCount(), 1); // Y's, at once; X's never
    // A count of one alone could still hide a waiting routine for X. No running routine shows that
    // it was stopped.
    EXPECT_EQ(manager->RunningRoutineCount(), 0u);
}

// Only the manager's wait ends with it: the load itself goes on and the scene still arrives.
TEST_F(SceneManagerTest, DestroyingTheManagerDuringALoadLogsTheCancellationAndAnswersFalse) {
    engine::Assets::SetLatencyFrames(3);
    auto add = manager->AddScene("X", true);
    // One frame of a load that takes three, so the manager is destroyed while it is still waiting.
    Step();
    engine::LogCapture capture;
    SceneObject::Destroy(*managerObject);
    for (int frame = 0; frame < 10 && !add.IsDone(); ++frame) {
        Step();
    }
    ASSERT_TRUE(add.IsDone());
    EXPECT_FALSE(add.Result());
    // These extra frames let the engine's own load finish after the manager's task has already
    // answered.
    Steps(4);
    EXPECT_TRUE(SceneRegistry::IsLoaded("X"));
    // Activating the scene is the manager's step after the load, so without the manager X arrives
    // but does not become active.
    EXPECT_NE(ActiveSceneName(), "X");
    EXPECT_EQ(events, (Events{"AddBefore X camera-on absent"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "cancel"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneManagerTest, DestroyingTheManagerDuringAnUnloadAnswersFalseWithoutRemoveAfter) {
    engine::Assets::SetLatencyFrames(0);
    ASSERT_TRUE(Run(manager->AddScene("X", false)));
    events.clear();
    engine::LogCapture capture;
    auto removal = manager->RemoveScene("X");
    // Even at zero latency the unload is not finished when RemoveScene returns, which is why the
    // manager can still be destroyed during the wait.
    SceneObject::Destroy(*managerObject);
    for (int frame = 0; frame < 10 && !removal.IsDone(); ++frame) {
        Step();
    }
    ASSERT_TRUE(removal.IsDone());
    EXPECT_FALSE(removal.Result());
    EXPECT_EQ(events, (Events{"RemoveBefore X camera-on present"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "cancel"), 1u);
    EXPECT_FALSE(SceneRegistry::IsLoaded("X")); // the unload itself went through
}

TEST_F(SceneManagerTest, WaitActiveCompletesWhenTheTargetsSceneBecomesActive) {
    engine::Assets::SetLatencyFrames(0);
    ASSERT_TRUE(Run(manager->AddScene("X", false)));
    // The builder registered for X creates exactly one root, so index 0 is valid. The wait
    // concerns the scene this object belongs to.
    SceneObject& target = *GetEngine().FindScene("X")->Roots()[0];
    auto wait = manager->waitActive(target);
    Steps(2);
    EXPECT_FALSE(wait.IsDone());
    GetEngine().SetActiveScene(*GetEngine().FindScene("X"));
    Step();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.IsFaulted());
}

TEST_F(SceneManagerTest, WaitActiveEndsCancelledWhenTheManagerIsDestroyed) {
    engine::Assets::SetLatencyFrames(0);
    ASSERT_TRUE(Run(manager->AddScene("X", false)));
    auto wait = manager->waitActive(*GetEngine().FindScene("X")->Roots()[0]);
    SceneObject::Destroy(*managerObject);
    Steps(2);
    ASSERT_TRUE(wait.IsDone());
    // Here the cancellation reaches the caller as the state of the task, whereas AddScene and
    // RemoveScene turn it into a false result.
    EXPECT_TRUE(wait.IsCanceled());
}

} // namespace
