/*
 * Runs the speed presenter against a real view, button, label, state and save manager. A click on
 * the button moves the state to its next speed, and from there the new speed reaches the label and
 * the engine's time scale, while the index goes into the save data held in memory. Most checks
 * compare state, label and time scale together, so a speed that reaches only some of them fails.
 * The presenter lives in a scope tied to the view, and the later tests end it both by Dispose and
 * by destroying the view. A small suite at the end checks the label text on the view alone.
 */
#include "game/battle/flow/speed/BattleSpeedPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/RootScope.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/save/SaveDataManager.h"
#include "game/time/GameTime.h"
#include "support/SaveTestFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// A speed button with its label, as the canvas builds it, and its presenter opened in a child scope
// that ends with the view.
class BattleSpeedPresenterTest : public SaveTestFixture {
protected:
    // The master data and the save are loaded here, before a test can open the presenter, because
    // the presenter works on the loaded battle data from its first moment.
    BattleSpeedPresenterTest() {
        UseSmallMaster();
        saveData->Load();
        root = &engine::SceneObject::CreateUI("SpeedButton");
        button = &root->AddComponent<engine::ui::Button>();
        text = &engine::SceneObject::CreateUI("SpeedText", root).AddComponent<engine::ui::Text>();
        view = &root->AddComponent<BattleSpeedView>();
        view->SetFields(*button, *text);
    }

    // Left out of the constructor so that a test can first set the state or subscribe to it. The
    // scope belongs to the view, so destroying the root also disposes the presenter returned here.
    BattleSpeedPresenter& Open() {
        return OpenElementScope<BattleSpeedPresenter>(engine::di::RootScope::Get().GetResolver(), *view,
                                                      state, saveData);
    }

    // Every place the speed should show: state, label, engine time scale.
    void ExpectSpeed(float speed, const std::string& label, float timeScale) {
        // Exact comparison is fine: 1, 1.25 and 1.5 have exact binary forms, so no rounding can
        // creep in between state and engine.
        EXPECT_EQ(state->Speed().Value(), speed);
        EXPECT_EQ(text->GetText(), label);
        EXPECT_EQ(engine::Time::TimeScale(), timeScale);
    }

    std::shared_ptr<SaveDataManager> saveData = std::make_shared<SaveDataManager>();
    std::shared_ptr<BattleSpeedState> state = std::make_shared<BattleSpeedState>();
    engine::SceneObject* root = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* text = nullptr;
    BattleSpeedView* view = nullptr;
};

TEST_F(BattleSpeedPresenterTest, TheCurrentSpeedShowsAndAppliesAtOnce) {
    // Set before Open, so the first value shown must come from opening itself and not from a later
    // change.
    state->SetSpeedIndex(2);
    Open();
    ExpectSpeed(1.5f, "x1.5", 1.5f);
    // The restored index of a battle's start-up follows through the same subscription.
    state->SetSpeedIndex(1);
    ExpectSpeed(1.25f, "x1.25", 1.25f);
}

TEST_F(BattleSpeedPresenterTest, EachClickStepsTheSpeedAndStoresItsIndexInMemoryOnly) {
    Open();
    ExpectSpeed(1.0f, "x1", 1.0f);
    // Three clicks go once round the table, 0 to 1 to 2 and back to 0, so the wrap is covered as
    // well as the steps.
    const struct {
        int index;
        float speed;
        const char* label;
    } clicks[] = {{1, 1.25f, "x1.25"}, {2, 1.5f, "x1.5"}, {0, 1.0f, "x1"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.label);
        button->Press();
        ExpectSpeed(click.speed, click.label, click.speed);
        EXPECT_EQ(state->SpeedIndex(), click.index);
        EXPECT_EQ(saveData->Battle().BattleSpeedIndex(), click.index);
    }
    // After the third click the index is 0 again, the same as in the stored data. The fourth makes
    // it 1, and only then can the two managers below differ.
    button->Press();
    // A second manager loads from storage by itself, so it sees what was written there and nothing
    // of the first manager's memory.
    SaveDataManager stored;
    stored.Load();
    EXPECT_EQ(saveData->Battle().BattleSpeedIndex(), 1);
    EXPECT_EQ(stored.Battle().BattleSpeedIndex(), 0); // nothing was saved
}

TEST_F(BattleSpeedPresenterTest, WhileNormalSpeedIsHeldTheButtonStillChangesTheSpeedWhichAppliesOnRelease) {
    Open();
    GameTime::HoldNormalSpeed();
    // During the hold the state and label move on to 1.25 while the time scale stays at 1.
    button->Press();
    ExpectSpeed(1.25f, "x1.25", 1.0f);
    button->Press();
    ExpectSpeed(1.5f, "x1.5", 1.0f);
    GameTime::ReleaseNormalSpeed();
    // The release applies the speed current at that moment, 1.5, and not the 1.25 chosen first
    // during the hold.
    EXPECT_EQ(engine::Time::TimeScale(), 1.5f);
}

TEST_F(BattleSpeedPresenterTest, DisposeIsIdempotentAndDetachesTheButton) {
    int completed = 0;
    // Subscribed before the presenter opens, to count how often the stream completes. The values
    // don't matter here, so their handler is empty.
    engine::Subscription completion = state->Speed().Subscribe([](float) {}, [&] { ++completed; });
    BattleSpeedPresenter& presenter = Open();
    presenter.Dispose();
    presenter.Dispose();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(state->Speed().IsDisposed());

    // A click on the view that outlives its presenter reaches nobody.
    button->Press();
    // A click that was still heard would have stored 1 and shown "x1.25".
    EXPECT_EQ(saveData->Battle().BattleSpeedIndex(), 0);
    EXPECT_EQ(text->GetText(), "x1");
    // The scope ends with the view and disposes the presenter a third time.
    engine::SceneObject::Destroy(*root);
    // The checks on a destroyed view come after a step, which gives the destruction its turn to
    // run and end the scope.
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(BattleSpeedPresenterTest, DestroyingTheViewEndsThePresenter) {
    Open();
    engine::SceneObject::Destroy(*root);
    Step();
    EXPECT_TRUE(state->Speed().IsDisposed());
    // The speed no longer reaches the engine.
    state->SetSpeedIndex(2);
    // Index 2 stands for 1.5, so a subscription still alive would show up here as a changed time
    // scale.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

struct LabelCase {
    float speed;
    const char* label;
};

// Needs only the engine: the view is driven directly, with no presenter, state or save.
class BattleSpeedLabel : public enginetest::EngineFixture, public testing::WithParamInterface<LabelCase> {};

TEST_P(BattleSpeedLabel, ShowsTheSpeedInItsShortestForm) {
    engine::SceneObject& object = engine::SceneObject::CreateUI("SpeedButton");
    auto& text = engine::SceneObject::CreateUI("SpeedText", &object).AddComponent<engine::ui::Text>();
    auto& view = object.AddComponent<BattleSpeedView>();
    view.SetFields(object.AddComponent<engine::ui::Button>(), text);
    // The label drops trailing zeros but keeps the digits that count: 1.0 becomes "x1", while 1.25
    // keeps both decimals.
    view.SetSpeed(GetParam().speed);
    EXPECT_EQ(text.GetText(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BattleSpeedLabel,
                         testing::Values(LabelCase{1.0f, "x1"}, LabelCase{1.25f, "x1.25"},
                                         LabelCase{1.5f, "x1.5"}));

} // namespace
} // namespace Orrin::Game::Quillon::Battle
