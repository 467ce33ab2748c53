/*
 * Boots the engine straight into the battle scene and drives it step by step, checking the reveal,
 * a reload and the settings button. The helpers look the scene up anew on each call and give null
 * or false while something is not there yet, so they can serve as wait conditions from the first
 * step. Each test builds its own assets, data folder and session, then lets a recorder step the
 * engine until a condition holds or the step limit fails the test.
 */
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
#include "game/battle/flow/PlaceholderBattleEntryPoint.h"
#include "game/battle/flow/PlaceholderBattleScope.h"
#include "game/save/SaveDataManager.h"
#include "game/time/FadeController.h"
#include "support/BootFixture.h"

namespace {

using Orrin::Game::ApplicationManager;
using Orrin::Game::BootSession;
using Orrin::Game::SaveDataManager;
using Orrin::Game::Quillon::Battle::PlaceholderBattleEntryPoint;
using Orrin::Game::Quillon::Battle::PlaceholderBattleScope;

const std::string kBattle(PlaceholderBattleScope::SceneName);

// The named object under the loaded battle scene's canvas, or null while none is loaded.
engine::SceneObject* BattleCanvasChild(std::string_view name) {
    engine::Scene* scene = engine::Engine::Current().FindScene(kBattle);
    if (!scene) {
        return nullptr;
    }
    for (engine::SceneObject* root : scene->Roots()) {
        // Only direct children of the roots are compared, so neither a root nor a deeper object is
        // found. With two children of the same name, the first one wins.
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            if (root->Child(i).Name() == name) {
                return &root->Child(i);
            }
        }
    }
    return nullptr;
}

engine::ui::Text* BattleTitle() {
    engine::SceneObject* title = BattleCanvasChild("BattleTitle");
    return title ? title->GetComponent<engine::ui::Text>() : nullptr;
}

bool Revealed() {
    ApplicationManager* root = ApplicationManager::Instance();
    // Early polls can come before the root or its parts exist; they count as not revealed, so the
    // wait goes on.
    if (!root || !root->GetFadeController() || !root->ProcessingMaskObject()) {
        return false;
    }
    // All three must hold together: a stopped fade alone could still leave the screen covered, and
    // a clear screen could still have its input masked.
    return !root->GetFadeController()->IsRunning() && root->GetFadeController()->CurrentAlpha() == 0.0f &&
           !root->ProcessingMaskObject()->ActiveSelf();
}

// The start-up scene without a splash: the battle waits for the root, reads the save, and only
// then hides the loading screen, fades the cover away and lifts the mask.
TEST(PlaceholderBattle, RevealsItselfOnceTheRootIsReadyAndTitlesTheSavedStage) {
    startupflow::StartupAssets assets("", kBattle);
    // Declared before the session, so the folder outlives it and can feed a second one.
    enginetest::TempFolder data;
    engine::LogCapture capture;
    // Held by pointer so that the first run can be ended in mid-test and another started on the
    // same data.
    auto session = std::make_unique<BootSession>(startupflow::Options(data), assets.Config());
    ASSERT_TRUE(session->Ok());
    startupflow::FlowRecorder flow(*session);

    ASSERT_TRUE(flow.StepUntil([] { return BattleTitle() != nullptr; }, 240));
    // The steps above may already have carried the root past its initialization, so these checks
    // apply only if it is still pending.
    if (!ApplicationManager::IsInitialized()) {
        EXPECT_EQ(BattleTitle()->GetText(), "") << "nothing is read before the root is ready";
        EXPECT_TRUE(ApplicationManager::Instance()->ProcessingMaskObject()->ActiveSelf());
    }
    ASSERT_TRUE(flow.StepUntil(Revealed, 240));
    // The first check ties the title to the entry point's own formatting, the second pins the
    // exact wording.
    EXPECT_EQ(BattleTitle()->GetText(), PlaceholderBattleEntryPoint::TitleFor(1, 1, 1));
    EXPECT_EQ(BattleTitle()->GetText(), "World 1 - Stage 1 - Wave 1");
    EXPECT_FALSE(ApplicationManager::Instance()->LoadingScreenViewField()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    // The next run starts where the save says.
    auto& save = engine::di::RootScope::Get().GetResolver().Resolve<SaveDataManager>();
    save.Battle().AdvanceWave();
    // Must come before the session ends, since the next run learns of wave 2 only through the data
    // folder.
    save.Save();
    // The recorder and the save reference belong to this session, so neither may be used from here
    // on.
    session.reset();
    engine::TestReset::RunAll();

    session = std::make_unique<BootSession>(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder again(*session);
    ASSERT_TRUE(again.StepUntil([] { return Revealed() && BattleTitle() != nullptr; }, 480));
    EXPECT_EQ(BattleTitle()->GetText(), "World 1 - Stage 1 - Wave 2");
}

// Restarting a stage is loading the battle scene again through the root: the old scope ends and
// the new scene goes through the same reveal.
TEST(PlaceholderBattle, LoadingTheBattleAgainRevealsAFreshScene) {
    startupflow::StartupAssets assets("", kBattle);
    enginetest::TempFolder data;
    engine::LogCapture capture;
    BootSession session(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder flow(session);
    ASSERT_TRUE(flow.StepUntil(Revealed, 480));
    // Kept as a number, not a pointer, so it can still be compared once the old title is gone.
    const std::uint64_t firstTitle = BattleTitle()->Serial();

    // Makes Revealed() false at once; otherwise the first reveal's state could satisfy the later
    // wait.
    ApplicationManager::Instance()->SetProcessingMask(true);
    ApplicationManager::Instance()->LoadScene(kBattle).Forget();
    // The title may be null between the two scenes, so both the null check and a new serial are
    // needed.
    ASSERT_TRUE(flow.StepUntil(
        [&] { return BattleTitle() != nullptr && BattleTitle()->Serial() != firstTitle; }, 240));
    ASSERT_TRUE(flow.StepUntil(Revealed, 240));
    EXPECT_EQ(BattleTitle()->GetText(), "World 1 - Stage 1 - Wave 1");
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded(kBattle));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The settings screen opens over the battle from its button, but only once the input mask is off.
TEST(PlaceholderBattle, TheSettingsButtonOpensTheSettingsScreenOnceTheMaskIsLifted) {
    startupflow::StartupAssets assets("", kBattle);
    enginetest::TempFolder data;
    engine::LogCapture capture;
    BootSession session(startupflow::Options(data), assets.Config());
    startupflow::FlowRecorder flow(session);
    const std::string settings(KestrelFramework::Fw::SettingsScreenAssets::kSceneName);
    engine::input::PointerSimulator pointer(session.GetEngine());

    ASSERT_TRUE(
        flow.StepUntil([] { return BattleCanvasChild(PlaceholderBattleScope::SettingsButtonName); }, 240));
    // The scene is there a fade's length before it is revealed.
    ASSERT_FALSE(Revealed());
    // The tap is expected to report true even under the mask, so only the scene registry shows
    // whether the button reacted.
    EXPECT_TRUE(pointer.Tap(*BattleCanvasChild(PlaceholderBattleScope::SettingsButtonName)));
    flow.Step(5);
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded(settings)) << "the mask takes the tap";
    ASSERT_TRUE(flow.StepUntil(Revealed, 240));
    EXPECT_TRUE(pointer.Tap(*BattleCanvasChild(PlaceholderBattleScope::SettingsButtonName)));
    ASSERT_TRUE(flow.StepUntil([&] { return engine::SceneRegistry::IsLoaded(settings); }, 60));
    // Settings load beside the battle and do not replace it.
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded(kBattle));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
