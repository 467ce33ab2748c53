/*
 * Checks that the loading screen writes its version label on start, tolerates an incomplete label
 * array, and shows or hides its whole object. The screen is built inactive, so a test can hand
 * over the labels first, then activate the object and step the engine to make the view start.
 */
#include "game/app/LoadingScreenView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::Quillon::Battle::LoadingScreenView;

class LoadingScreenViewTest : public enginetest::EngineFixture {
protected:
    // A screen with two labels, the view made inactive so its labels are set before it wakes.
    LoadingScreenViewTest() {
        screen = &engine::SceneObject::CreateUI("LoadingScreen", nullptr, false);
        loading = &engine::SceneObject::CreateUI("Loading", screen).AddComponent<engine::ui::Text>();
        version = &engine::SceneObject::CreateUI("Version", screen).AddComponent<engine::ui::Text>();
        loading->SetText("Loading...");
        // A marker text that shows whether the view has written to this label.
        version->SetText("unset");
        view = &screen->AddComponent<LoadingScreenView>();
    }

    engine::SceneObject* screen = nullptr;
    engine::ui::Text* loading = nullptr;
    engine::ui::Text* version = nullptr;
    LoadingScreenView* view = nullptr;
};

TEST_F(LoadingScreenViewTest, WritesThePrefixedVersionIntoItsSlotWhenItStarts) {
    // The position decides the role: index 0 is the loading label and index 1 the version slot.
    view->SetTexts({loading, version});
    screen->SetActive(true);
    EXPECT_EQ(version->GetText(), "unset") << "written when it starts, not when it wakes";
    Step();
    EXPECT_EQ(version->GetText(), std::string(LoadingScreenView::VersionPrefix) + QUILLON_VERSION);
    EXPECT_EQ(LoadingScreenView::VersionText(), version->GetText());
    EXPECT_EQ(loading->GetText(), "Loading...");
}

// No array, or one too short for the version slot: nothing is written and nothing is reported.
TEST_F(LoadingScreenViewTest, AMissingOrShortTextArrayWritesNothing) {
    // Sizes 0 and 1, both without an index 1. The second puts the version label at index 0, so a
    // write to the wrong slot would change its text.
    const std::vector<std::vector<engine::ui::Text*>> arrays = {{}, {version}};
    for (const auto& texts : arrays) {
        SCOPED_TRACE(texts.size());
        auto& other = engine::SceneObject::CreateUI("OtherScreen", nullptr, false);
        other.AddComponent<LoadingScreenView>().SetTexts(texts);
        engine::LogCapture capture;
        other.SetActive(true);
        Step();
        EXPECT_EQ(version->GetText(), "unset");
        EXPECT_EQ(capture.Entries().size(), 0u);
    }
}

TEST_F(LoadingScreenViewTest, ShowAndHideSwitchItsObject) {
    view->SetTexts({loading, version});
    view->Show();
    EXPECT_TRUE(screen->ActiveSelf());
    view->Hide();
    EXPECT_FALSE(screen->ActiveSelf());
    // The label itself is never switched; it disappears because its parent is inactive.
    EXPECT_FALSE(loading->GetSceneObject().ActiveInHierarchy());
    view->Show();
    EXPECT_TRUE(loading->GetSceneObject().ActiveInHierarchy());
}

} // namespace
