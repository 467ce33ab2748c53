// The start-up through the same boot main() runs, with copied assets whose settings name the
// scenes each case needs and a start-up scene of the tests' own.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/FrameworkAssets.h"
#include "framework/scenes/CIPlayer.h"
#include "framework/scenes/SplashScenes.h"
#include "framework/storage/LocalPrefs.h"
#include "support/BootFixture.h"

namespace {

using namespace startupflow;
using engine::SceneRegistry;
using Events = std::vector<std::string>;

const std::string kLogo(Fw::SplashScenes::kLogoScene);
const std::string kVideo(Fw::SplashScenes::kVideoSplashScene);

bool Loaded(const std::string& scene) {
    return SceneRegistry::IsLoaded(scene);
}

engine::Camera* PlaceholderCamera() {
    engine::SceneObject* camera = engine::SceneObject::FindWithTag(engine::Camera::kMainCameraTag);
    return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

// The scene events of a start-up through `splash` to the probe start-up scene, in order.
Events SplashThenProbe(const std::string& splash) {
    const std::string probe(kProbeScene);
    return {"context",
            "hub ready",
            "AddBefore " + splash,
            "AddAfter " + splash,
            "RemoveBefore " + splash,
            "RemoveAfter " + splash,
            "AddBefore " + probe,
            "AddAfter " + probe};
}

// A hub whose start-up never begins: it never reports ready, and has nothing of its own to cancel.
class StalledHub final : public Fw::MediationManager {
public:
    void Initialize(Fw::Context&) override {}
};

// The shipped flow: system scene and context, the hub, the logo splash, and the start-up scene
// once the logo's timeline has played (3.02 s of logo frames), each scene event in order.
TEST(StartupFlow, TheLogoSplashPlaysAndThenTheStartupSceneReplacesIt) {
    StartupAssets assets(kLogo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    flow.Step();
    const engine::Ref<engine::Camera> placeholder(PlaceholderCamera());
    ASSERT_TRUE(placeholder);

    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kLogo); }, 120));
    EXPECT_EQ(session.GetEngine().ActiveScene().Name(), kLogo);
    EXPECT_FALSE(placeholder->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kProbeScene); }, 400));

    EXPECT_EQ(flow.Events(), SplashThenProbe(kLogo));
    const int logoFrames = *flow.FrameOf("RemoveBefore " + kLogo) - *flow.FrameOf("AddAfter " + kLogo);
    EXPECT_GE(logoFrames, 182); // 3.02 s at 1/60 s
    EXPECT_LE(logoFrames, 185);

    flow.Step(5);
    EXPECT_FALSE(Loaded(kLogo));
    EXPECT_TRUE(SceneRegistry::IsLoaded("System"));
    EXPECT_EQ(session.GetEngine().ActiveScene().Name(), kProbeScene);
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "start-up: the context is ready"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "start-up: loading '" + kLogo + "'"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST(StartupFlow, TheVideoSplashEndsByLoadingTheStartupScene) {
    StartupAssets assets(kVideo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);

    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kProbeScene); }, 400));
    EXPECT_EQ(flow.Events(), SplashThenProbe(kVideo));
    // The clip lasts two seconds of unscaled time.
    const int videoFrames = *flow.FrameOf("RemoveBefore " + kVideo) - *flow.FrameOf("AddAfter " + kVideo);
    EXPECT_GE(videoFrames, 120);
    EXPECT_LE(videoFrames, 123);
    flow.Step(3);
    EXPECT_FALSE(Loaded(kVideo));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST(StartupFlow, AVideoSplashWhoseClipNeverEndsNeverLeaves) {
    StartupAssets assets(kVideo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kVideo); }, 120));
    flow.Step(30);
    auto* video = engine::SceneObject::FindFirstActive<engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsPlaying());
    video->Pause();
    flow.Step(400);
    EXPECT_TRUE(Loaded(kVideo));
    EXPECT_FALSE(Loaded(kProbeScene));
}

struct ChoiceCase {
    const char* name;
    std::string splash;
    std::string startup;
    std::string firstLoaded; // empty: nothing is loaded
};

class StartupFlowChoice : public testing::TestWithParam<ChoiceCase> {};

// The splash unless its address is blank, else the start-up scene; with both blank nothing is
// loaded, nothing is logged and the system scene's placeholder camera stays on.
TEST_P(StartupFlowChoice, LoadsTheSplashOrElseTheStartupScene) {
    const ChoiceCase& c = GetParam();
    StartupAssets assets(c.splash, c.startup);
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    flow.Step(90);

    ASSERT_TRUE(flow.Saw("hub ready"));
    if (c.firstLoaded.empty()) {
        EXPECT_EQ(flow.Events(), (Events{"context", "hub ready"}));
        EXPECT_EQ(session.GetEngine().LoadedScenes().size(), 1u);
        EXPECT_EQ(session.GetEngine().ActiveScene().Name(), "System");
        ASSERT_NE(PlaceholderCamera(), nullptr);
        EXPECT_TRUE(PlaceholderCamera()->GetSceneObject().ActiveSelf());
    } else {
        ASSERT_GE(flow.Events().size(), 3u);
        EXPECT_EQ(flow.Events()[2], "AddBefore " + c.firstLoaded);
        EXPECT_TRUE(Loaded(c.firstLoaded));
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, StartupFlowChoice,
                         testing::Values(ChoiceCase{"SplashSet", kLogo, kProbeScene, kLogo},
                                         ChoiceCase{"SplashEmpty", "", kProbeScene, kProbeScene},
                                         ChoiceCase{"SplashBlank", " \t", kProbeScene, kProbeScene},
                                         ChoiceCase{"SplashWithoutStartup", kVideo, "", kVideo},
                                         ChoiceCase{"BothEmpty", "", "", ""},
                                         ChoiceCase{"BothBlank", "  ", "\t", ""}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// The hub's start-up fails (its service object cannot be made): the hub logs why and never reports
// ready, and the flow goes on to the splash instead of waiting for ever.
TEST(StartupFlow, AHubWhoseStartFailedDoesNotHoldTheStartUp) {
    StartupAssets assets(kLogo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    engine::Assets::RegisterTemplate(std::string(Fw::FrameworkAssets::kGameAnalyticsAddress),
                                     std::string(Fw::FrameworkAssets::kGameAnalyticsGuid),
                                     [](engine::TemplateContext&) -> engine::SceneObject& {
                                         throw std::runtime_error("no service object here");
                                     });
    FlowRecorder flow(session);

    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kLogo); }, 120));
    Fw::MediationManager* hub = Fw::Context::Published()->MediationManager();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsInitializeFailed());
    EXPECT_FALSE(hub->IsExistsCMPRequest());
    EXPECT_FALSE(flow.Saw("hub ready"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "analytics hub did not start"), 1u);
    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kProbeScene); }, 400));
}

// While the hub is not ready the flow only waits; the system scene going away ends that wait
// without a word and without loading anything.
TEST(StartupFlow, DestroyingTheSystemSceneWhileTheHubIsNotReadyLoadsAndLogsNothing) {
    StartupAssets assets(kLogo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    SceneRegistry::Register("Elsewhere", [](engine::Scene&) { engine::SceneObject::Create("Elsewhere"); });
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    engine::Assets::RegisterTemplate(std::string(Fw::FrameworkAssets::kMediationManagerAddress),
                                     std::string(Fw::FrameworkAssets::kMediationManagerGuid),
                                     [](engine::TemplateContext& context) -> engine::SceneObject& {
                                         engine::SceneObject& root = context.CreateRoot("MediationManager");
                                         root.AddComponent<StalledHub>();
                                         return root;
                                     });
    FlowRecorder flow(session);
    flow.Step(60);
    ASSERT_TRUE(flow.Saw("context"));
    ASSERT_EQ(capture.Count(engine::LogLevel::Info, "start-up: the context is ready"), 1u);
    EXPECT_EQ(flow.Events(), (Events{"context"}));

    auto elsewhere = SceneRegistry::LoadSceneAsync("Elsewhere", true);
    flow.Step();
    ASSERT_TRUE(elsewhere.IsDone());
    engine::Engine& engine = session.GetEngine();
    engine.SetActiveScene(*elsewhere.Result());
    capture.Clear();
    engine.UnloadScene(*engine.FindScene("System"));
    flow.Step(300);

    EXPECT_FALSE(SceneRegistry::IsLoaded("System"));
    EXPECT_FALSE(Loaded(kLogo));
    EXPECT_FALSE(Loaded(kProbeScene));
    EXPECT_EQ(engine.LoadedScenes().size(), 1u);
    for (const auto& entry : capture.Entries()) {
        ADD_FAILURE() << "logged: " << entry.text;
    }
}

// The logo takes the master volume the context restored: stored as 0, the chime plays silently.
TEST(StartupFlow, TheLogoPlaysAtTheRestoredMasterVolume) {
    StartupAssets assets(kLogo, kProbeScene);
    enginetest::TempFolder data;
    engine::FileSystem::SetPersistentDataPath(data.Path());
    Fw::LocalPrefs::Init();
    Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.0f);
    Fw::LocalPrefs::Save();
    Fw::LocalPrefs::Close();
    RegisterProbeScene();
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kLogo); }, 120));
    flow.Step(40); // past the chime's time
    auto* player = engine::SceneObject::FindFirstActive<Tessel::CorporateIdentity::CIPlayer>();
    ASSERT_NE(player, nullptr);
    auto* source = player->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

// Settings edit: the manager list without the manager of that GUID.
std::function<void(nlohmann::ordered_json&)> WithoutManager(std::string_view guid) {
    return [guid = std::string(guid)](nlohmann::ordered_json& settings) {
        auto& managers = settings["managerSettings"]["_managers"];
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (const auto& entry : managers) {
            if (entry != guid) {
                kept.push_back(entry);
            }
        }
        managers = kept;
    };
}

// Without an analytics hub the flow cannot know when to go on: its wait fails with an error,
// logged once as the routine's unhandled error, and nothing is loaded.
TEST(StartupFlow, WithoutAHubTheFlowEndsWithAnErrorAndLoadsNothing) {
    StartupAssets assets(kLogo, kProbeScene, WithoutManager(Fw::FrameworkAssets::kMediationManagerGuid));
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    flow.Step(120);
    ASSERT_TRUE(flow.Saw("context"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "no MediationManager is registered"), 1u);
    EXPECT_EQ(flow.Events(), (Events{"context"}));
    EXPECT_EQ(session.GetEngine().LoadedScenes().size(), 1u);
}

// Without a manager registered as the framework's audio manager the logo controller ends with an
// error before it hands the player its callback: the logo plays but never leads anywhere.
TEST(StartupFlow, WithoutAnAudioManagerTheLogoNeverLeavesTheSplash) {
    StartupAssets assets(kLogo, kProbeScene, WithoutManager(Fw::FrameworkAssets::kSimpleAudioManagerGuid));
    enginetest::TempFolder data;
    RegisterProbeScene();
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    ASSERT_TRUE(flow.StepUntil([] { return Loaded(kLogo); }, 120));
    flow.Step(400);
    EXPECT_TRUE(Loaded(kLogo));
    EXPECT_FALSE(Loaded(kProbeScene));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "no AudioManagerBase is registered"), 1u);
}

// A start-up address that names no registered scene: the load's failure reaches the flow's routine
// and is logged once as its unhandled error, naming the scene.
TEST(StartupFlow, AnUnknownStartupSceneIsLoggedOnceAsAnUnhandledError) {
    StartupAssets assets("", "NoSuchScene");
    enginetest::TempFolder data;
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Options(data), assets.Config());
    ASSERT_TRUE(session.Ok());
    FlowRecorder flow(session);
    flow.Step(90);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "NoSuchScene"), 1u);
    EXPECT_EQ(flow.Events(), (Events{"context", "hub ready", "AddBefore NoSuchScene"}));
    EXPECT_FALSE(Loaded("NoSuchScene"));
}

} // namespace
