// The battle scene as the boot loads it: the start-up scene of the shipped game, revealed once the
// application root is ready, reloaded as a stage restart does, with its settings button.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "engine/input/PointerSimulator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/app/LoadingScreenView.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/save/SaveDataManager.h"
#include "game/time/FadeController.h"
#include "support/BattleRig.h"
#include "support/BootFixture.h"

namespace {

using battlerig::BattleProbe;
using Orrin::Game::ApplicationManager;
using Orrin::Game::BootSession;
using Orrin::Game::SaveDataManager;
using Orrin::Game::Quillon::Battle::BattleEntryPoint;
using Orrin::Game::Quillon::Battle::BattlePhase;
using Orrin::Game::Quillon::Battle::BattleScene;
using Orrin::Game::Quillon::Battle::MainCanvasTemplate;

const std::string kBattle(BattleScene::SceneName);

// The object at `path` (names separated by '/') from a root of the loaded battle scene; null while
// there is none.
engine::SceneObject* BattleObject(std::string_view path) {
    engine::Scene* scene = engine::Engine::Current().FindScene(kBattle);
    if (!scene) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (engine::SceneObject* root : scene->Roots()) {
        if (root->Name() != first) {
            continue;
        }
        engine::SceneObject* at = root;
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        while (at && !rest.empty()) {
            const std::size_t next = rest.find('/');
            const std::string_view name = rest.substr(0, next);
            engine::SceneObject* child = nullptr;
            for (std::size_t i = 0; i < at->ChildCount(); ++i) {
                if (at->Child(i).Name() == name) {
                    child = &at->Child(i);
                    break;
                }
            }
            at = child;
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        return at;
    }
    return nullptr;
}

// The first object named `name` under `root`, depth first; null when there is none.
engine::SceneObject* FindByName(engine::SceneObject* root, std::string_view name) {
    if (root == nullptr || root->Name() == name) {
        return root;
    }
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        if (engine::SceneObject* found = FindByName(&root->Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

std::string SettingsButtonPath() {
    return std::string(MainCanvasTemplate::CanvasName) + "/" +
           std::string(MainCanvasTemplate::SettingsButtonName);
}

engine::ui::Text* BattleTitle() {
    engine::SceneObject* title = BattleObject(std::string(MainCanvasTemplate::CanvasName) + "/" +
                                              std::string(MainCanvasTemplate::BattleTitleName));
    return title ? title->GetComponentInChildren<engine::ui::Text>() : nullptr;
}

bool Revealed() {
    ApplicationManager* root = ApplicationManager::Instance();
    if (!root || !root->GetFadeController() || !root->ProcessingMaskObject()) {
        return false;
    }
    return !root->GetFadeController()->IsRunning() && root->GetFadeController()->CurrentAlpha() == 0.0f &&
           !root->ProcessingMaskObject()->ActiveSelf();
}

BattlePhase PhaseNow() {
    auto* scope = BattleProbe::FindLoadedScope();
    return scope ? BattleProbe(*scope).Phase() : BattlePhase::Count;
}

// The start-up scene without a splash: the battle waits for the root, reads the save, and only
// then hides the loading screen, fades the cover away, enters BattlePrepare and lifts the mask.
TEST(BattleScene, RevealsItselfOnceTheRootIsReadyAndTitlesTheSavedStage) {
    startupflow::StartupAssets assets("", kBattle);
    enginetest::TempFolder data;
    engine::LogCapture capture;
    auto session = std::make_unique<BootSession>(startupflow::Options(data), assets.Config());
    ASSERT_TRUE(session->Ok());
    startupflow::FlowRecorder flow(*session);

    ASSERT_TRUE(flow.StepUntil([] { return BattleTitle() != nullptr; }, 240));
    if (!ApplicationManager::IsInitialized()) {
        EXPECT_NE(BattleTitle()->GetText(), BattleEntryPoint::TitleFor(1, 1, 1))
            << "nothing is read before the root is ready";
        EXPECT_TRUE(ApplicationManager::Instance()->ProcessingMaskObject()->ActiveSelf());
    }
    // The mask stays up, and the phase stays Initializing, for as long as the fade runs.
    bool maskedWhileFading = true;
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            ApplicationManager* root = ApplicationManager::Instance();
            if (root && root->GetFadeController() && root->GetFadeController()->IsRunning()) {
                maskedWhileFading = maskedWhileFading && root->ProcessingMaskObject()->ActiveSelf() &&
                                    PhaseNow() == BattlePhase::Initializing;
            }
            return Revealed();
        },
        480));
    EXPECT_TRUE(maskedWhileFading);
    EXPECT_EQ(BattleTitle()->GetText(), "World 1-1  Wave 1");
    EXPECT_EQ(PhaseNow(), BattlePhase::BattlePrepare) << "a fresh run waits for the start button";
    EXPECT_FALSE(ApplicationManager::Instance()->LoadingScreenViewField()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    // The next run starts where the save says, and goes straight on to the walk.
    auto& save = engine::di::RootScope::Get().GetResolver().Resolve<SaveDataManager>();
    save.Battle().AdvanceWave();
    save.Save();
    session.reset();
    engine::TestReset::RunAll();

    session = std::make_unique<BootSession>(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder again(*session);
    ASSERT_TRUE(again.StepUntil([] { return Revealed() && BattleTitle() != nullptr; }, 480));
    EXPECT_EQ(BattleTitle()->GetText(), "World 1-1  Wave 2");
    EXPECT_EQ(PhaseNow(), BattlePhase::WaveMoving);
}

// Restarting a stage is loading the battle scene again through the root: the old scope ends and
// the new scene goes through the same reveal.
TEST(BattleScene, LoadingTheBattleAgainRevealsAFreshScene) {
    startupflow::StartupAssets assets("", kBattle);
    enginetest::TempFolder data;
    engine::LogCapture capture;
    BootSession session(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder flow(session);
    ASSERT_TRUE(flow.StepUntil(Revealed, 480));
    const std::uint64_t firstTitle = BattleTitle()->Serial();

    ApplicationManager::Instance()->SetProcessingMask(true);
    ApplicationManager::Instance()->LoadScene(kBattle).Forget();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return BattleTitle() != nullptr && BattleTitle()->Serial() != firstTitle; }, 240));
    ASSERT_TRUE(flow.StepUntil(Revealed, 480));
    EXPECT_EQ(BattleTitle()->GetText(), "World 1-1  Wave 1");
    EXPECT_EQ(PhaseNow(), BattlePhase::BattlePrepare);
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded(kBattle));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The settings screen opens over the battle from its button, but only once the input mask is off
// (and, on a run's first wave, once the shop before it has been closed with its start button).
TEST(BattleScene, TheSettingsButtonOpensTheSettingsScreenOnceTheMaskIsLifted) {
    startupflow::StartupAssets assets("", kBattle);
    enginetest::TempFolder data;
    engine::LogCapture capture;
    BootSession session(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder flow(session);
    const std::string settings(KestrelFramework::Fw::SettingsScreenAssets::kSceneName);
    engine::input::PointerSimulator pointer(session.GetEngine());

    ASSERT_TRUE(flow.StepUntil([] { return BattleObject(SettingsButtonPath()) != nullptr; }, 240));
    // The scene is there a fade's length before it is revealed.
    ASSERT_FALSE(Revealed());
    EXPECT_TRUE(pointer.Tap(*BattleObject(SettingsButtonPath())));
    flow.Step(5);
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded(settings)) << "the mask takes the tap";
    ASSERT_TRUE(flow.StepUntil(Revealed, 480));
    engine::SceneObject* start = FindByName(BattleObject(MainCanvasTemplate::CanvasName), "StartButton");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(flow.StepUntil([start] { return start->ActiveInHierarchy(); }, 60));
    flow.Step();
    EXPECT_TRUE(pointer.Tap(*start));
    ASSERT_TRUE(flow.StepUntil([] { return PhaseNow() == BattlePhase::WaveMoving; }, 30));
    EXPECT_TRUE(pointer.Tap(*BattleObject(SettingsButtonPath())));
    ASSERT_TRUE(flow.StepUntil([&] { return engine::SceneRegistry::IsLoaded(settings); }, 60));
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded(kBattle));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
