// The merge tutorial popup on the battle canvas, with its presenter in a scope as the battle builds
// it and a save in a temporary store: a fresh save shows it once and marks it seen in memory only,
// OK closes it, a save that has seen it never shows it, it pauses no clock, and while it shows it
// takes the taps meant for what lies beneath.
#include "game/battle/menus/mergetutorial/MergeTutorialPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/save/BattleSaveData.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "game/time/GameTime.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::GameTime;
using Orrin::Game::SaveDataManager;
using LocalPrefs = KestrelFramework::Fw::LocalPrefs;

// Looks at direct children only, not deeper, and returns the first match, or null when no child
// has the name.
engine::SceneObject* ChildNamed(engine::SceneObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

// Sets up the store, the canvas, the input objects and a loaded save, but no presenter yet. A test
// first adjusts the save if it needs to, then calls BuildScope, and from there drives the popup
// with State().Show() followed by a Step. State() needs the scope, so it must not be called
// earlier, while View() reads the canvas and works at any time after construction.
class MergeTutorialFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;

    MergeTutorialFixture() {
        // The data path is set before the prefs start and before the save is loaded, so both work
        // in this fixture's temporary folder.
        engine::FileSystem::SetPersistentDataPath(folder_.Path());
        LocalPrefs::Init();
        BattleClocks::ResetAll();
        root_ = battlestage::InstallShippedRoot(
            "the merge tutorial fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        save_ = std::make_shared<SaveDataManager>();
        save_->Load();
    }
    ~MergeTutorialFixture() override {
        // The scope is null when a test ends before BuildScope. It is disposed here, in the
        // destructor's body, while the canvas, the save and the folder it was built over still
        // exist.
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
        BattleClocks::ResetAll();
    }

    // Asks before each step and once more after the last, so a condition that already holds costs
    // no frame, and one met by the final step still counts.
    bool StepUntil(const std::function<bool()>& done, int limit = FrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The three rows of the battle scope, then the frame in which the popup hides itself.
    void BuildScope() {
        scope_ =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                // The manager is taken as it is at this moment: a test that replaces save_ has to
                // do so before BuildScope, or the presenter keeps working with the earlier one.
                b.RegisterInstance(save_);
                b.RegisterInstance(*canvas_->MergeTutorialView());
                b.Register<MergeTutorialState>(engine::di::Lifetime::Singleton);
                b.Register<MergeTutorialPresenter>(engine::di::Lifetime::Singleton);
            });
        // The result is dropped because the call is made for its effect: it has the presenter
        // built, and without one nothing would answer the state's Show.
        scope_->GetResolver().Resolve<MergeTutorialPresenter>();
        Step();
    }

    MergeTutorialState& State() { return scope_->GetResolver().Resolve<MergeTutorialState>(); }
    MergeTutorialView& View() { return *canvas_->MergeTutorialView(); }
    bool Shown() { return View().GetSceneObject().ActiveInHierarchy(); }
    // The flag as the store holds it: only a save of the whole record writes it.
    bool StoredFlag() {
        // A second manager loads its own copy from the store, so the answer does not come from the
        // flag that save_ holds in memory.
        SaveDataManager stored;
        stored.Load();
        return stored.Battle().IsMergeTutorialEnd();
    }

    // Declared first, so the folder exists before the constructor's body points the store at it
    // and is removed after the other members are gone.
    enginetest::TempFolder folder_;
    battlestage::ShippedRoot root_;
    MainCanvas* canvas_ = nullptr;
    std::shared_ptr<SaveDataManager> save_;
    // Not owned: it points at the scope that CreateScope returned by reference, so the destructor
    // disposes it and does not delete it.
    engine::di::Scope* scope_ = nullptr;
};

TEST_F(MergeTutorialFixture, AFreshSaveShowsItOnceMarksItSeenInMemoryAndOkClosesIt) {
    engine::LogCapture capture;
    BuildScope();
    ASSERT_FALSE(Shown()) << "the popup hides itself before its first frame";
    ASSERT_FALSE(save_->Battle().IsMergeTutorialEnd());

    State().Show();
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(save_->Battle().IsMergeTutorialEnd()) << "marked seen as it opens";
    EXPECT_FALSE(StoredFlag()) << "the next save of the battle writes it, not the popup";
    ASSERT_NE(View().OkButton(), nullptr);
    EXPECT_EQ(View().OkButton()->ButtonText()->GetText(), "OK");

    engine::input::PointerSimulator pointer(GetEngine());
    ASSERT_TRUE(pointer.Tap(View().OkButton()->GetSceneObject()));
    EXPECT_EQ(State().Mode().Value(), MergeTutorialMode::Hide);
    EXPECT_FALSE(Shown());

    // The next merge list of the same battle asks again: the save has seen it.
    State().Show();
    Step();
    // The request stays at Show because no popup opened whose OK could set it back to Hide.
    EXPECT_EQ(State().Mode().Value(), MergeTutorialMode::Show);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MergeTutorialFixture, ASaveThatHasSeenItNeverShowsItAndItsRequestsStayShow) {
    save_->Battle().SetMergeTutorialEnd();
    save_->Save();
    // A new manager replaces the one that set the flag, so the presenter meets a flag that has
    // really been through the store.
    save_ = std::make_shared<SaveDataManager>();
    save_->Load();
    BuildScope();
    // In the second round the mode is already Show when Show is called, and the popup has to stay
    // hidden then too.
    for (int i = 0; i < 2; ++i) {
        State().Show();
        Step();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(State().Mode().Value(), MergeTutorialMode::Show);
    }
}

TEST_F(MergeTutorialFixture, ItPausesNoClockAndLeavesTheGameSpeedAlone) {
    BuildScope();
    // A speed other than the normal 1 is set first, so that a popup which put the speed back to
    // normal would be noticed.
    GameTime::SetTimeScale(1.5f);
    State().Show();
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
    EXPECT_FALSE(GameTime::IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
}

TEST_F(MergeTutorialFixture, WhileShownItTakesTheTapsMeantForWhatLiesBeneath) {
    BuildScope();
    int deckClicks = 0;
    canvas_->SetupAsync([&deckClicks] { ++deckClicks; });
    engine::SceneObject* deckButton =
        ChildNamed(canvas_->GetSceneObject(), MainCanvasTemplate::DeckButtonName);
    ASSERT_NE(deckButton, nullptr);
    engine::input::PointerSimulator pointer(GetEngine());
    // This tap is the control: it proves that the button can be reached and counts, so a click
    // missing later is due to the popup.
    ASSERT_TRUE(pointer.Tap(*deckButton));
    ASSERT_EQ(deckClicks, 1) << "the deck button answers before the popup";

    State().Show();
    Step();
    ASSERT_TRUE(Shown());
    // Tap returns true here although the button gets no click, so its result alone does not tell
    // who took the tap. The count does: it is still 1 after this tap and the drag that follows.
    ASSERT_TRUE(pointer.Tap(*deckButton));
    pointer.Drag({-430.0f, -850.0f}, {-200.0f, -600.0f}, 6);
    EXPECT_EQ(deckClicks, 1) << "the backdrop takes the tap";

    ASSERT_TRUE(pointer.Tap(View().OkButton()->GetSceneObject()));
    ASSERT_TRUE(pointer.Tap(*deckButton));
    // One click from before the popup and one from after it make 2. A count of 3 would mean that
    // the tap made while it showed had reached the button late.
    EXPECT_EQ(deckClicks, 2);
}

TEST_F(MergeTutorialFixture, DisposalEndsItsRequestsAndDisposesTheState) {
    BuildScope();
    // Only the presenter is disposed and the scope stays alive, so the state can still be resolved
    // and asked to show below.
    scope_->GetResolver().Resolve<MergeTutorialPresenter>().Dispose();
    State().Show();
    Step();
    EXPECT_FALSE(Shown());
    // The flag is set as the popup opens, so finding it unset shows that the request was not
    // handled at all, rather than handled without the window appearing.
    EXPECT_FALSE(save_->Battle().IsMergeTutorialEnd());
    EXPECT_TRUE(State().Mode().IsDisposed());
}

} // namespace
