#include "game/battle/menus/maincanvas/SettingsScreenOpener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "support/FrameworkSceneFixture.h"

namespace {

using Orrin::Game::Quillon::Battle::SettingsScreenOpener;

class SettingsScreenOpenerTest : public scenetest::FrameworkSceneFixture {};

// The screen comes over what is loaded, once however often the button is pressed meanwhile.
TEST_F(SettingsScreenOpenerTest, OpensTheSettingsScreenOnceOverTheLoadedScene) {
    Boot();
    const std::string settings(KestrelFramework::Fw::SettingsScreenAssets::kSceneName);
    ASSERT_FALSE(engine::SceneRegistry::IsLoaded(settings));
    engine::SceneObject& object = engine::SceneObject::Create("SettingsButton");
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& opener = object.AddComponent<SettingsScreenOpener>();
    opener.SetFields(&button);
    Step(); // the opener subscribes to its button
    engine::LogCapture capture;
    // Two clicks before the screen has loaded: one load.
    button.Press();
    EXPECT_TRUE(opener.IsOpening());
    button.Press();
    for (int i = 0; i < 120 && !engine::SceneRegistry::IsLoaded(settings); ++i) {
        Step();
    }
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded(settings));
    EXPECT_FALSE(opener.IsOpening());
    opener.Open();
    EXPECT_FALSE(opener.IsOpening()) << "the screen is up: nothing to load";
    Steps(10);
    EXPECT_TRUE(GetSceneManager().Holds(settings));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
