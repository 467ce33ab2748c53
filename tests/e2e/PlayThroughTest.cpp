// The play-through driver itself: paths, taps through the real event system (a mask on top takes
// the tap, a disabled button takes none), drags, and what it reads, on a small scene of its own;
// then the shipped game booted headless, where the battle's speed and settings buttons answer only
// once neither the input mask nor the shop covers them, and the frame drawn is kept and probed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/RootScope.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Boot.h"
#include "game/save/SaveDataManager.h"
#include "support/BootFixture.h"
#include "support/InputTestSupport.h"
#include "support/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// A button with a label inside a panel, a mask that can cover it, and a drag recorder.
class PlayThroughDriver : public inputtest::UiFixture {
protected:
    PlayThroughDriver() {
        engine::SceneObject& panel = Box("Panel", nullptr, {540.0f, 960.0f}, {600.0f, 600.0f}, false);
        engine::SceneObject& buttonObject = Box("Button", &panel, {300.0f, 300.0f}, {300.0f, 120.0f});
        button = &buttonObject.AddComponent<engine::ui::Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        engine::SceneObject& label = Box("Label", &buttonObject, {150.0f, 60.0f}, {300.0f, 120.0f}, false);
        label.AddComponent<engine::ui::Text>().SetText("Go");
        mask = &Box("Mask", nullptr, {540.0f, 960.0f}, {1080.0f, 400.0f});
        mask->SetActive(false);
        engine::SceneObject& dragged = Box("Handle", nullptr, {200.0f, 300.0f}, {100.0f, 100.0f});
        dragged.AddComponent<inputtest::Recorder>(log_);
        Step();
    }

    engine::ui::Button* button = nullptr;
    engine::SceneObject* mask = nullptr;
    int clicks = 0;
};

TEST_F(PlayThroughDriver, PathsFindObjectsFromASceneRootOrAnyLevel) {
    PlayThrough play(GetEngine());
    const engine::SceneObject* buttonObject = &button->GetSceneObject();
    EXPECT_EQ(PlayThrough::Find("Canvas/Panel/Button"), buttonObject);
    EXPECT_EQ(PlayThrough::Find(".../Button"), buttonObject);
    EXPECT_EQ(PlayThrough::Find(".../Panel/Button/Label"), PlayThrough::Find("Canvas/.../Label"));
    EXPECT_NE(PlayThrough::Find("Canvas/.../Label"), nullptr);
    // Inactive objects are found too; they only read as inactive.
    EXPECT_EQ(PlayThrough::Find("Canvas/Mask"), mask);
    EXPECT_FALSE(PlayThrough::Active("Canvas/Mask"));
    EXPECT_TRUE(PlayThrough::Active("Canvas/Panel/Button"));
    // A path without "..." starts at a root; a wrong step or an open end finds nothing.
    EXPECT_EQ(PlayThrough::Find("Panel/Button"), nullptr);
    EXPECT_EQ(PlayThrough::Find("Canvas/Button"), nullptr);
    EXPECT_EQ(PlayThrough::Find("Canvas/..."), nullptr);
    EXPECT_EQ(PlayThrough::Find(""), nullptr);
    EXPECT_EQ(PlayThrough::Text(".../Button"), "Go");
    EXPECT_EQ(PlayThrough::Text("Canvas/Mask"), std::nullopt);
    EXPECT_EQ(PlayThrough::Text("Canvas/Nothing"), std::nullopt);
}

TEST_F(PlayThroughDriver, ATapReachesOnlyWhatIsTappableAndAMaskOnTopTakesIt) {
    PlayThrough play(GetEngine());
    EXPECT_TRUE(PlayThrough::Tappable(".../Button"));
    ASSERT_TRUE(play.Tap(".../Button"));
    EXPECT_EQ(clicks, 1);
    // The label on the button is part of it.
    ASSERT_TRUE(play.Tap(".../Button/Label"));
    EXPECT_EQ(clicks, 2);

    mask->SetActive(true);
    const testing::AssertionResult covered = PlayThrough::Tappable(".../Button");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered by Canvas/Mask"), std::string::npos)
        << covered.message();
    ASSERT_TRUE(play.Tap(".../Button")); // sent all the same: the mask takes it
    EXPECT_EQ(clicks, 2);

    mask->SetActive(false);
    button->SetInteractable(false);
    EXPECT_FALSE(PlayThrough::Tappable(".../Button"));
    ASSERT_TRUE(play.Tap(".../Button"));
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(true);
    button->GetSceneObject().Parent()->SetActive(false);
    const testing::AssertionResult hidden = PlayThrough::Tappable(".../Button");
    EXPECT_FALSE(hidden);
    EXPECT_NE(std::string(hidden.message()).find("inactive"), std::string::npos) << hidden.message();

    // A path that finds nothing sends nothing and says so.
    const testing::AssertionResult missing = play.Tap(".../NoSuchButton");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("nothing at .../NoSuchButton"), std::string::npos);
    EXPECT_FALSE(PlayThrough::Tappable(".../NoSuchButton"));
    EXPECT_EQ(play.Taps(), 4);
}

TEST_F(PlayThroughDriver, DragsAndTapsRunFixedFramesThatTheWatchersSee) {
    PlayThrough play(GetEngine());
    int watched = 0;
    play.EveryFrame([&watched] { ++watched; });
    ASSERT_TRUE(play.Drag("Canvas/Handle", {200.0f, 0.0f}, 4));
    // Press, four moves, release: one frame each.
    EXPECT_EQ(play.Frames(), 6);
    EXPECT_EQ(watched, 6);
    const std::vector<std::string>& calls = log_.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Handle:Enter");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Handle:BeginDrag"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Handle:EndDrag"), calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Handle:Drag"), 4);

    ASSERT_TRUE(play.Tap(".../Button"));
    play.Advance(10);
    EXPECT_EQ(play.Frames(), 18);
    int frames = 0;
    EXPECT_TRUE(play.StepUntil([&frames] { return ++frames == 3; }, 5));
    EXPECT_FALSE(play.StepUntil([] { return false; }, 5));
    EXPECT_EQ(play.Frames(), 26);
    EXPECT_EQ(watched, 26);
}

// The shipped game on a fresh data folder: the battle's HUD buttons sit under the input mask until
// the scene is revealed and under the shop's backdrop until the start button is tapped; then the
// speed button steps the battle speed and the settings button opens the settings screen, whose
// close button closes it again.
TEST(PlayThroughShipped, TheHudButtonsAnswerOnceNothingCoversThem) {
    enginetest::TempFolder data;
    Orrin::Game::BootSession session(startupflow::Options(data));
    ASSERT_TRUE(session.Ok());
    PlayThrough play(session.GetEngine(), session.GetRenderer());
    const std::string settings(KestrelFramework::Fw::SettingsScreenAssets::kSceneName);
    const std::string start = ".../LevelUpMenu/Window/StartButton";
    const std::string shop = ".../LevelUpMenu/Window";
    const std::string speed = "MainCanvas/SpeedButton";
    const std::string settingsButton = "MainCanvas/SettingsButton";
    const std::string closeButton = settings + "/.../CloseButton";

    const auto revealed = [] {
        Orrin::Game::ApplicationManager* root = Orrin::Game::ApplicationManager::Instance();
        return engine::SceneRegistry::IsLoaded("Battle") && root && root->ProcessingMaskObject() &&
               !root->ProcessingMaskObject()->ActiveSelf();
    };
    ASSERT_TRUE(play.StepUntil([&] { return PlayThrough::Active(settingsButton); }, 600));
    ASSERT_FALSE(revealed());
    EXPECT_FALSE(PlayThrough::Tappable(settingsButton)) << "the input mask is up while the battle starts";
    ASSERT_TRUE(play.Tap(settingsButton));
    play.Advance(5);
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded(settings)) << "the mask takes the tap";

    ASSERT_TRUE(play.StepUntil(revealed, 300));
    ASSERT_TRUE(play.StepUntil([&] { return bool(PlayThrough::Tappable(start)); }, 60));
    const testing::AssertionResult covered = PlayThrough::Tappable(speed);
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("LevelUpMenu"), std::string::npos) << covered.message();
    ASSERT_TRUE(play.Tap(start));
    ASSERT_TRUE(play.StepUntil([&] { return !PlayThrough::Active(shop); }, 60));

    // The speed button steps through the three speeds, back to the first, in the save's memory.
    ASSERT_TRUE(PlayThrough::Tappable(speed));
    EXPECT_EQ(PlayThrough::Text(speed), "x1");
    auto& save = engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
    const std::vector<std::string> shown{"x1.25", "x1.5", "x1"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_TRUE(play.Tap(speed));
        play.Advance();
        EXPECT_EQ(PlayThrough::Text(speed), shown[i]);
        EXPECT_EQ(save.Battle().BattleSpeedIndex(), static_cast<int>((i + 1) % 3));
    }

    // The settings button: its blue-grey face in the picture; the screen over the battle.
    const auto picture = play.Screenshot("playthrough-battle");
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(std::filesystem::exists(*picture));
    engine::SceneObject* settingsObject = PlayThrough::Find(settingsButton);
    ASSERT_NE(settingsObject, nullptr);
    std::string seen;
    const auto blueGrey = [](engine::Rgba8 c) { return c.b > c.r + 30 && c.b > c.g + 15 && c.b > 90; };
    EXPECT_GE(play.CountPixels(*settingsObject->GetRectTransform(), blueGrey, &seen), 10) << seen;
    ASSERT_TRUE(PlayThrough::Tappable(settingsButton));
    ASSERT_TRUE(play.Tap(settingsButton));
    ASSERT_TRUE(play.StepUntil([&] { return engine::SceneRegistry::IsLoaded(settings); }, 60));
    ASSERT_TRUE(play.StepUntil([&] { return PlayThrough::Active(closeButton); }, 60));
    EXPECT_TRUE(PlayThrough::Tappable(closeButton));
    EXPECT_EQ(PlayThrough::Text(closeButton), "Close");
    EXPECT_FALSE(PlayThrough::Tappable(settingsButton)) << "the settings screen covers the battle";
    ASSERT_TRUE(play.Tap(closeButton));
    ASSERT_TRUE(play.StepUntil([&] { return !engine::SceneRegistry::IsLoaded(settings); }, 60));
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("Battle"));
    EXPECT_TRUE(PlayThrough::Tappable(settingsButton));
}

} // namespace
