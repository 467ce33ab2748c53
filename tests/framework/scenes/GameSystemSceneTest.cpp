#include "framework/scenes/GameSystemScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "framework/analytics/MediationManager.h"
#include "support/FrameworkSceneFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::SceneRegistry;

constexpr const char* kHeldHubGuid = "guid-held-hub";
constexpr const char* kStartupScene = "Start";

// The real analytics hub, whose start-up waits until the test lets it begin.
class HeldHub final : public Fw::MediationManager {
public:
    void Initialize(Fw::Context& context) override { context_ = engine::Ref<Fw::Context>(context); }
    void Begin() { Fw::MediationManager::Initialize(*context_); }

private:
    engine::Ref<Fw::Context> context_;
};

// A booted context whose hub is held, and the flow added to the system scene afterwards: it takes
// the published context at once and waits for the hub.
class GameSystemSceneTest : public scenetest::FrameworkSceneFixture {
protected:
    void SetUp() override {
        engine::Assets::RegisterTemplate("test/held-hub", kHeldHubGuid,
                                         [](engine::TemplateContext& context) -> SceneObject& {
                                             SceneObject& root = context.CreateRoot("MediationManager");
                                             root.AddComponent<HeldHub>();
                                             return root;
                                         });
        SceneRegistry::Register(kStartupScene, [](engine::Scene&) { SceneObject::Create("Start root"); });
        managers_ = {scenetest::SceneManagerGuid(), std::string(Fw::FrameworkAssets::kFirebaseAppGuid),
                     std::string(Fw::FrameworkAssets::kPerformanceMonitorGuid), kHeldHubGuid};
        startupScene_ = kStartupScene; // no splash: straight to the start-up scene above
        Register();
        SceneRegistry::Register(kSystemScene, [](engine::Scene&) {
            SceneObject::Create("Main Camera").AddComponent<engine::Camera>();
            SceneObject::Create("System").AddComponent<Fw::Context>();
        });
        Run(SceneRegistry::LoadSceneAsync(kSystemScene, false));
        ASSERT_NE(Fw::Context::Published(), nullptr);
        hub = dynamic_cast<HeldHub*>(GetContext().MediationManager());
        ASSERT_NE(hub, nullptr);
        flow = &SceneObject::Create("Flow");
        flow->AddComponent<Fw::GameSystemScene>();
        Steps(3);
        ASSERT_FALSE(hub->IsExistsCMPRequest());
    }

    // Lets the hub start and steps until the start-up scene is loaded (at most `frames` frames).
    bool HubStartsAndStartupLoads(int frames = 120) {
        hub->Begin();
        for (int frame = 0; frame < frames && !SceneRegistry::IsLoaded(kStartupScene); ++frame) {
            Step();
        }
        EXPECT_TRUE(hub->IsExistsCMPRequest());
        return SceneRegistry::IsLoaded(kStartupScene);
    }

    HeldHub* hub = nullptr;
    SceneObject* flow = nullptr;
};

// The wait for the hub ends only with the component: switching its object off (and on again)
// while the hub is not ready neither ends nor restarts it.
class GameSystemSceneSwitch : public GameSystemSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(GameSystemSceneSwitch, SwitchedOffWhileTheHubIsNotReadyItStillLoadsTheStartupScene) {
    flow->SetActive(false);
    Steps(2);
    flow->SetActive(GetParam());
    Step();
    EXPECT_TRUE(HubStartsAndStartupLoads());
    EXPECT_TRUE(GetSceneManager().Holds(kStartupScene));
}

INSTANTIATE_TEST_SUITE_P(Switches, GameSystemSceneSwitch, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OffAndOn" : "Off");
                         });

// Destroyed while the hub is not ready: the wait ends quietly and nothing is loaded later.
TEST_F(GameSystemSceneTest, DestroyedWhileTheHubIsNotReadyItLoadsAndLogsNothing) {
    engine::LogCapture capture;
    SceneObject::Destroy(*flow);
    Steps(2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    capture.Clear();
    EXPECT_FALSE(HubStartsAndStartupLoads(60));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "GameSystemScene"), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "start-up: loading"), 0u);
}

} // namespace
