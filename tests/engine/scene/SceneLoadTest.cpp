/*
 * Covers loading and unloading scenes by name: when a load or unload takes effect, which scene is
 * active afterwards, and how failures and cancellation reach the returned task. The fixture
 * registers a builder for one test scene and logs building, the end of a scene's scopes and the
 * creation and destruction of its objects. Tests start an operation, step the engine and then
 * compare task state, loaded scenes and log, because by default the work happens in a later step
 * and not inside the call.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "support/EngineFixture.h"

namespace {

using engine::Assets;
using engine::Scene;
using engine::SceneObject;
using engine::SceneRegistry;

// Shared by the recorders and the scene builder, which have no other way to reach the log. It is
// set before any scene is built and cleared after shutdown, so late OnDestroy hooks still find a
// log.
enginetest::CallLog* calls = nullptr;

struct Recorder : engine::Component {
protected:
    void OnCreate() override { calls->Add(GetSceneObject().Name() + ".OnCreate"); }
    void OnDestroy() override { calls->Add(GetSceneObject().Name() + ".OnDestroy"); }
};

class SceneLoadTest : public enginetest::EngineFixture {
protected:
    SceneLoadTest() {
        calls = &log;
        SceneRegistry::Register("Battle", [](Scene& scene) {
            calls->Add("build " + scene.Name());
            SceneObject& root = SceneObject::Create("Field");
            root.AddComponent<Recorder>();
            SceneObject::Create("Hud", &root).AddComponent<Recorder>();
        });
        unloading =
            GetEngine().SceneUnloading().Add([this](Scene& scene) { log.Add("scopes end " + scene.Name()); });
    }
    ~SceneLoadTest() override {
        Shutdown(); // objects still loaded record their OnDestroy into the log
        calls = nullptr;
    }

    enginetest::CallLog log;
    engine::Subscription unloading;
};

TEST_F(SceneLoadTest, AdditiveSceneLoadsBecomesActiveAndUnloadsWithItsScopesEndedFirst) {
    Scene& first = GetEngine().ActiveScene();
    auto load = SceneRegistry::LoadSceneAsync("Battle");
    EXPECT_FALSE(load.IsDone());
    EXPECT_FALSE(SceneRegistry::IsLoaded("Battle"));
    Step();
    ASSERT_TRUE(load.IsDone());
    Scene* battle = load.Result();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(SceneRegistry::IsLoaded("Battle"));
    EXPECT_EQ(battle->Name(), "Battle");
    ASSERT_EQ(battle->RootCount(), 1u);
    // The builder names no scene, and the first scene is still the active one, yet its objects
    // belong to the scene being built.
    EXPECT_EQ(&battle->Roots()[0]->GetScene(), battle);
    EXPECT_EQ(&battle->Roots()[0]->Child(0).GetScene(), battle);
    EXPECT_EQ(&GetEngine().ActiveScene(), &first); // additive leaves the active scene
    EXPECT_EQ(GetEngine().LoadedScenes().size(), 2u);

    GetEngine().SetActiveScene(*battle);
    EXPECT_EQ(&SceneObject::Create("Spawned").GetScene(), battle);

    log.Clear();
    // The name counts as unloaded from the call on, while the objects stay until the next step.
    auto unload = SceneRegistry::UnloadSceneAsync("Battle");
    EXPECT_FALSE(SceneRegistry::IsLoaded("Battle"));
    Step();
    // Scopes end before the objects go; children before parents.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scopes end Battle", "Hud.OnDestroy", "Field.OnDestroy"}));
    EXPECT_EQ(&GetEngine().ActiveScene(), &first);
    EXPECT_EQ(GetEngine().LoadedScenes().size(), 1u);
    Step();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_FALSE(unload.IsFaulted());
}

TEST_F(SceneLoadTest, LatencyZeroBuildsInsideTheCallAndOtherLatenciesWait) {
    Assets::SetLatencyFrames(0);
    auto now = SceneRegistry::LoadSceneAsync("Battle");
    ASSERT_TRUE(now.IsDone());
    EXPECT_EQ(log.calls.front(), "build Battle");

    Assets::SetLatencyFrames(3);
    log.Clear();
    auto later = SceneRegistry::LoadSceneAsync("Battle");
    // One step short of the latency, so the builder must not have run yet.
    Steps(2);
    EXPECT_FALSE(later.IsDone());
    EXPECT_TRUE(log.calls.empty());
    Step();
    EXPECT_TRUE(later.IsDone());
}

TEST_F(SceneLoadTest, SingleLoadMakesTheSceneActiveAndUnloadsTheOthers) {
    engine::Ref<Scene> first(GetEngine().ActiveScene());
    SceneObject::Create("Old").AddComponent<Recorder>();
    // The second argument turns off additive loading; the earlier scene is then unloaded in the
    // same step that activates the new one.
    auto load = SceneRegistry::LoadSceneAsync("Battle", false);
    Step();
    Scene* battle = load.Result();
    EXPECT_EQ(&GetEngine().ActiveScene(), battle);
    EXPECT_FALSE(first);
    EXPECT_EQ(GetEngine().LoadedScenes(), std::vector<Scene*>{battle});
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "Old.OnDestroy"), log.calls.end());
}

TEST_F(SceneLoadTest, FailuresFaultWithAnEngineError) {
    // Throws after creating an object, so the half-built scene has to be removed again; the scene
    // count checked below stays at 1.
    SceneRegistry::Register("Broken", [](Scene&) {
        SceneObject::Create("Partial").AddComponent<Recorder>();
        throw std::runtime_error("missing background");
    });
    engine::LogCapture capture; // the engine logs its refusal to unload the last scene
    auto unknown = SceneRegistry::LoadSceneAsync("Nowhere");
    auto broken = SceneRegistry::LoadSceneAsync("Broken");
    auto notLoaded = SceneRegistry::UnloadSceneAsync("Nowhere");
    auto last = SceneRegistry::UnloadSceneAsync(GetEngine().ActiveScene());
    Step();
    const std::pair<engine::Task<Scene*>*, const char*> loads[] = {{&unknown, "Nowhere"},
                                                                   {&broken, "missing background"}};
    for (auto& [task, fragment] : loads) {
        ASSERT_TRUE(task->IsFaulted());
        // The thrown error is the engine's own type even when the builder threw a standard one,
        // and it keeps the original message.
        try {
            task->Result();
        } catch (const engine::Error& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(SceneRegistry::IsLoaded("Broken"));
    EXPECT_EQ(GetEngine().LoadedScenes().size(), 1u);
    EXPECT_THROW(notLoaded.Result(), engine::Error);
    EXPECT_THROW(last.Result(), engine::Error);
}

TEST_F(SceneLoadTest, CancelledLoadBuildsNothing) {
    engine::CancellationTokenSource source;
    auto load = SceneRegistry::LoadSceneAsync("Battle", true, source.Token());
    // Cancelled before the step that would build the scene, so the builder does not run and the
    // log stays empty.
    source.Cancel();
    Step();
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FALSE(SceneRegistry::IsLoaded("Battle"));
}

} // namespace
