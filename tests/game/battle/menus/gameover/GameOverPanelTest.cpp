// The game-over panel on the battle canvas, its scope built under a battle scope that holds
// GameOverState: it starts hidden though its presenter never sees the initial mode, ShowPanel shows
// it once, its line is the localized game-over text, it pauses nothing and takes the taps meant for
// the battle, its scope's end disposes the state, and it draws as a finished notice over the battle.
#include "game/battle/menus/gameover/GameOverPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/localization/Localization.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/gameover/GameOverLifetimeScope.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/gameover/GameOverTemplate.h"
#include "game/battle/menus/gameover/GameOverView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"
#include "game/battle/menus/pickup/CardPickupTemplate.h"
#include "game/battle/menus/readcard/ReadCardListTemplate.h"
#include "game/time/GameTime.h"
#include "support/BattleStage.h"
#include "support/CanvasPicture.h"
#include "support/EngineFixture.h"

namespace {

using canvaspicture::Describe;

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::GameTime;
using Orrin::Game::LocalizedText;
using Orrin::Game::TextId;

// Looks at direct children only, in sibling order, and returns the first match or null. A
// grandchild is not found, so the fixture reaches the panel in two steps, canvas to windows and
// windows to panel.
engine::SceneObject* ChildNamed(engine::SceneObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

// What the battle scope gives the panel: its state.
class TestBattleScope final : public engine::di::LifetimeScope {
protected:
    // One instance per battle scope: the state a test resolves through State() is the same object
    // the panel's presenter watches, which is what lets a test drive the panel from outside.
    void Configure(engine::di::ContainerBuilder& builder) override {
        builder.Register<GameOverState>(engine::di::Lifetime::Singleton);
    }
};

// Sets up the scene but runs no frame after adding the battle scope, so a test still sees the
// canvas before its first frame. Tests that need built scopes or a started view call Step()
// themselves first.
class GameOverPanelFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;
    // Differs from 1, so a panel that reset the speed to normal would be told apart from one that
    // left it alone.
    static constexpr float BattleSpeed = 1.25f;

    GameOverPanelFixture() {
        // The clocks are reached through static calls and outlive a fixture, so they are reset on
        // the way in as well as on the way out.
        BattleClocks::ResetAll();
        root_ = battlestage::InstallShippedRoot(
            "the game-over panel fixture",
            [this](const std::function<bool()>& done, int limit) {
                // The condition is asked before each frame, so one that already holds costs no
                // frame. The call after the loop covers a condition met by the very last frame
                // allowed.
                for (int i = 0; i < limit && !done(); ++i) {
                    Step();
                }
                return done();
            },
            FrameLimit);
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        battle_ = &engine::SceneObject::Create("BattleScope").AddComponent<TestBattleScope>();
        GameTime::SetTimeScale(BattleSpeed);
    }
    // A test may end with game time paused, for instance when it stops early. The pause is static
    // state too and would carry over into the next test.
    ~GameOverPanelFixture() override {
        BattleClocks::ResetAll();
        GameTime::ResetNormalSpeedHold();
        GameTime::ResetPause();
    }

    // Searches the canvas on each call instead of keeping a pointer, so this and the helpers built
    // on it need canvas_ to be alive still.
    engine::SceneObject& Windows() {
        engine::SceneObject* windows = ChildNamed(canvas_->GetSceneObject(), MainCanvasTemplate::WindowsName);
        EXPECT_NE(windows, nullptr);
        return *windows;
    }
    GameOverView& View() {
        engine::SceneObject* panel = ChildNamed(Windows(), GameOverTemplate::PanelName);
        EXPECT_NE(panel, nullptr) << "the canvas has no game-over panel";
        return *panel->GetComponent<GameOverView>();
    }
    GameOverLifetimeScope& PanelScope() {
        engine::SceneObject* scope = ChildNamed(Windows(), GameOverTemplate::ScopeName);
        EXPECT_NE(scope, nullptr);
        return *scope->GetComponent<GameOverLifetimeScope>();
    }
    // Resolved from the battle scope, not the panel's, so it still works after the panel's scope
    // has been destroyed. The tests call it only after a first frame.
    GameOverState& State() { return battle_->GetResolver().Resolve<GameOverState>(); }
    // Counts the parents as well: an active panel under an inactive parent is not shown. Checks
    // that mean the panel's own flag use ActiveSelf() instead.
    bool Shown() { return View().GetSceneObject().ActiveInHierarchy(); }

    battlestage::ShippedRoot root_;
    // Both pointers are borrowed: the objects belong to the scene, and a test that destroys them
    // must not use the pointers afterwards.
    MainCanvas* canvas_ = nullptr;
    TestBattleScope* battle_ = nullptr;
};

TEST_F(GameOverPanelFixture, ItStartsHiddenAndShowPanelShowsItOnceWithoutAWayBack) {
    engine::LogCapture capture;
    ASSERT_TRUE(View().GetSceneObject().ActiveSelf()) << "active at load until its first frame";
    Step();
    ASSERT_TRUE(PanelScope().IsBuilt());
    // The result is dropped; the call is there to show that the built scope can supply the
    // presenter.
    PanelScope().GetResolver().Resolve<GameOverPresenter>();
    EXPECT_FALSE(Shown()) << "hidden by the view itself: the presenter skips the initial Hide";
    EXPECT_EQ(State().Mode().Value(), GameOverDisplayMode::Hide);

    std::vector<GameOverDisplayMode> seen;
    // Subscribing replays the current value, Hide. Skip(1) drops it, so the list holds changes
    // only and one Show after two calls is an exact match.
    auto watch = State().Mode().AsObservable().Skip(1).Subscribe(
        [&seen](GameOverDisplayMode mode) { seen.push_back(mode); });
    State().ShowPanel();
    EXPECT_TRUE(Shown()) << "shown in the same frame";
    State().ShowPanel();
    Steps(3);
    EXPECT_EQ(seen, std::vector<GameOverDisplayMode>{GameOverDisplayMode::Show})
        << "the second call notifies nobody";
    EXPECT_TRUE(Shown()) << "nothing hides the panel again";
    // The other windows' scopes miss their states in this battle scope; the panel's says nothing.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "GameOver"), 0u);
}

TEST_F(GameOverPanelFixture, ItPausesNothingAndLeavesTheGameSpeedAlone) {
    Step();
    State().ShowPanel();
    Step();
    ASSERT_TRUE(Shown());
    // The two battle clocks count their pauses and game time keeps a pause of its own, so a pause
    // taken on one would not show on the others.
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
    EXPECT_FALSE(GameTime::IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
}

TEST_F(GameOverPanelFixture, WhileShownItTakesTheTapsMeantForTheBattleBeneath) {
    Step();
    int deckClicks = 0;
    canvas_->SetupAsync([&deckClicks] { ++deckClicks; });
    engine::SceneObject* deckButton =
        ChildNamed(canvas_->GetSceneObject(), MainCanvasTemplate::DeckButtonName);
    ASSERT_NE(deckButton, nullptr);
    engine::input::PointerSimulator pointer(GetEngine());
    // The control tap: it proves that the button is wired and can be reached by the pointer.
    // Without it, an unchanged count further down could just mean a tap that never worked.
    ASSERT_TRUE(pointer.Tap(*deckButton));
    ASSERT_EQ(deckClicks, 1) << "the deck button answers before the game over";

    State().ShowPanel();
    Step();
    // Tap still returns true with the panel in the way, so its result does not tell who took the
    // tap. Only the click count does.
    ASSERT_TRUE(pointer.Tap(*deckButton));
    EXPECT_EQ(deckClicks, 1) << "the panel's backdrop takes the tap";
}

// The presenter lives in the panel's scope and the mode in a state held by the battle scope, so
// disposing the one ends a stream owned by the other. ShowPanel can still be called after that and
// must stay harmless.
TEST_F(GameOverPanelFixture, DisposingThePresenterDisposesTheStatesModeAndLaterCallsChangeNothing) {
    Step();
    GameOverPresenter& presenter = PanelScope().GetResolver().Resolve<GameOverPresenter>();
    presenter.Dispose();
    EXPECT_TRUE(State().Mode().IsDisposed());
    presenter.Dispose(); // idempotent
    State().ShowPanel();
    Step();
    EXPECT_FALSE(Shown()) << "a disposed mode notifies nobody";
}

TEST_F(GameOverPanelFixture, ThePanelsScopeEndingDisposesThePresenterAndWithItTheMode) {
    Step();
    ASSERT_FALSE(State().Mode().IsDisposed());
    // Only the panel's scope goes. The battle scope stays alive, so the state can still be asked
    // afterwards, and the check waits one frame for the destruction to run its course.
    engine::SceneObject::Destroy(PanelScope().GetSceneObject());
    Step();
    EXPECT_TRUE(State().Mode().IsDisposed());
}

TEST_F(GameOverPanelFixture, TheSceneUnloadEndsBothScopesWithoutAnError) {
    Step();
    State().ShowPanel();
    Step();
    // Capturing starts here, after the panel has been shown, so only messages from the unload are
    // counted.
    engine::LogCapture capture;
    // The canvas goes first, and with it the panel's scope, while the battle scope that holds the
    // state is still there to be disposed from.
    engine::SceneObject::Destroy(canvas_->GetSceneObject());
    engine::SceneObject::Destroy(battle_->GetSceneObject());
    Steps(2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "GameOver"), 0u);
}

TEST_F(GameOverPanelFixture, ItsShowPopsTheRibbonOpenAndDropsTheHeartInEvenWhileGameTimeIsPaused) {
    Step();
    engine::SceneObject& panel = View().GetSceneObject();
    engine::Transform& band = ChildNamed(panel, GameOverTemplate::BandName)->GetTransform();
    engine::Transform& emblem = ChildNamed(panel, GameOverTemplate::EmblemName)->GetTransform();
    // Paused before the show, so the whole entrance has to play without game time moving.
    GameTime::SetPaused(true);
    State().ShowPanel();
    // No frame has run since ShowPanel: the start scales are set by the show itself, so the panel
    // is not drawn once at full size before it pops.
    EXPECT_FLOAT_EQ(band.LocalScale().y, GameOverView::BandStartScale.y);
    EXPECT_FLOAT_EQ(emblem.LocalScale().x, GameOverView::EmblemStartScale.x);
    Steps(5);
    EXPECT_GT(band.LocalScale().y, GameOverView::BandStartScale.y) << "it runs on unscaled time";
    // Turns seconds into frames at 60 a second. An entrance of 0.5 s would give 30 + 2 = 32
    // frames; the two spare ones cover the fraction that the cast cuts off.
    Steps(static_cast<int>(GameOverView::EntranceSeconds * 60.0f) + 2);
    for (const engine::Vector3 scale : {band.LocalScale(), emblem.LocalScale()}) {
        EXPECT_FLOAT_EQ(scale.x, 1.0f);
        EXPECT_FLOAT_EQ(scale.y, 1.0f);
    }
    GameTime::SetPaused(false);
}

// Calls the view directly, without the state or the presenter. The view hides itself on its first
// frame, and that must give way to a Show that came earlier.
TEST_F(GameOverPanelFixture, AShowBeforeThePanelsFirstFrameStands) {
    View().Show();
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(
        ChildNamed(View().GetSceneObject(), GameOverTemplate::BandName)->GetTransform().LocalScale().y, 1.0f)
        << "no entrance for a panel that never hid";
    View().Hide();
    EXPECT_FALSE(Shown());
}

// The panel is drawn above the card pickup and below the merge card list, which opens over it 2 s
// after the game over, and below the deck card list.
TEST_F(GameOverPanelFixture, ItSitsAboveTheCardPickupAndBelowTheMergeAndDeckLists) {
    engine::SceneObject& windows = Windows();
    engine::SceneObject* pickup = ChildNamed(windows, CardPickupTemplate::PopupName);
    engine::SceneObject* panel = ChildNamed(windows, GameOverTemplate::PanelName);
    engine::SceneObject* scope = ChildNamed(windows, GameOverTemplate::ScopeName);
    engine::SceneObject* mergeList = ChildNamed(windows, MergeCardListTemplate::ListName);
    engine::SceneObject* deckList = ChildNamed(windows, ReadCardListTemplate::ListName);
    // Stops here if a window is missing, since the lines below read every one of these pointers.
    ASSERT_TRUE(pickup && panel && scope && mergeList && deckList);
    // Later siblings are drawn over earlier ones, so a larger index means nearer the player.
    EXPECT_LT(pickup->SiblingIndex(), panel->SiblingIndex());
    EXPECT_LT(panel->SiblingIndex(), mergeList->SiblingIndex());
    EXPECT_LT(panel->SiblingIndex(), deckList->SiblingIndex());
    // Stricter than the checks above: a window inserted between the scope and its panel fails here
    // even if the drawing order is still right.
    EXPECT_EQ(scope->SiblingIndex() + 1, panel->SiblingIndex()) << "the scope sits just before its panel";
}

class GameOverPanelText : public GameOverPanelFixture, public testing::WithParamInterface<const char*> {};

TEST_P(GameOverPanelText, ItsLineIsTheLocalizedGameOverTextSetWhenTheViewStarts) {
    // The locale has to be chosen before the first frame, because that is when the view writes its
    // line.
    ASSERT_TRUE(engine::Localization::SelectLocale(GetParam()));
    Step();
    engine::ui::Text* line = View().Text(GameOverTextSlot::GameOver);
    ASSERT_NE(line, nullptr);
    const std::string expected = LocalizedText::Get(TextId::GameOver);
    // Compared twice: with the text table, and below with the literal wording, so a table that
    // gave the same text for both locales would still fail.
    EXPECT_EQ(line->GetText(), expected);
    EXPECT_EQ(line->GetText(), std::string(GetParam()) == "fr" ? "Partie perdue" : "Game Over");
    // Set when the view starts: a later locale change does not rewrite it.
    ASSERT_TRUE(engine::Localization::SelectLocale(std::string(GetParam()) == "fr" ? "en" : "fr"));
    // Showing the panel does not rewrite the line either. The "en" run ends with "fr" selected and
    // the line still reading "Game Over".
    State().ShowPanel();
    Step();
    EXPECT_EQ(line->GetText(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, GameOverPanelText, testing::Values("en", "fr"));

class GameOverPanelPicture : public GameOverPanelFixture {
protected:
    engine::Rgba8 At(engine::Vector2 point) { return picture_.At(point); }
    // How many points on three rows through the panel's line are near its pale text colour (each
    // read takes the whole frame, so the rows are sampled sparsely).
    int PaleTextPixels() {
        // Each row has 201 points, from -400 to 400 in steps of 4, so the three rows make 603
        // reads and the count lies between 0 and 603.
        int pale = 0;
        const engine::Vector2 centre = GameOverTemplate::TextPosition;
        for (float y : {-20.0f, 0.0f, 20.0f}) {
            for (float x = -400.0f; x <= 400.0f; x += 4.0f) {
                const engine::Rgba8 c = At({centre.x + x, centre.y + y});
                // All three channels must be high. The ribbon's red fails on green, and its gold
                // edge fails on blue.
                pale += (c.r > 220 && c.g > 200 && c.b > 160) ? 1 : 0;
            }
        }
        return pale;
    }

    // The picture has the canvas's reference size, so the template's positions serve as sample
    // points without scaling. As a member of the derived class it is created after the base
    // fixture has built the canvas.
    canvaspicture::CanvasPicture picture_{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(GameOverPanelPicture, ItDrawsAsADarkRibbonWithABrokenHeartAndItsLineOverTheDimmedBattle) {
    Steps(2);
    // The readings to compare with have to be taken before ShowPanel, since nothing takes the
    // backdrop away again.
    const engine::Rgba8 laneBefore = At({0.0f, -450.0f});
    const engine::Rgba8 skyBefore = At({-300.0f, 700.0f});
    const engine::Rgba8 bandBefore = At({-450.0f, GameOverTemplate::BandPosition.y});
    EXPECT_LT(PaleTextPixels(), 10) << "no line before the game over";

    State().ShowPanel();
    Steps(static_cast<int>(GameOverView::EntranceSeconds * 60.0f) + 2); // past the entrance
    picture_.Save("gameover-panel.png");

    // The battle beneath is dimmed by the backdrop.
    const engine::Rgba8 lane = At({0.0f, -450.0f});
    // Compares the sum of the channels: at most about half the former brightness, with 10 to
    // spare. A point that summed to 420 must come out below 220.
    EXPECT_LT(lane.r + lane.g + lane.b, (laneBefore.r + laneBefore.g + laneBefore.b) / 2 + 10)
        << Describe(laneBefore) << " -> " << Describe(lane);
    const engine::Rgba8 sky = At({-300.0f, 700.0f});
    EXPECT_LT(sky.r + sky.g + sky.b, (skyBefore.r + skyBefore.g + skyBefore.b) / 2 + 10)
        << Describe(skyBefore) << " -> " << Describe(sky);
    // The ribbon: deep red across the screen, edged in gold.
    const engine::Rgba8 band = At({-450.0f, GameOverTemplate::BandPosition.y});
    // Asks for red that clearly leads the other channels, not for an exact colour, so small
    // changes in the art or the blending do not fail it.
    EXPECT_TRUE(band.r > 80 && band.r > band.g + 50 && band.r > band.b + 30)
        << Describe(bandBefore) << " -> " << Describe(band);
    // The ribbon's gold edge, 12 units under its top (its sliced border keeps the art's size).
    const float edgeY = GameOverTemplate::BandPosition.y + GameOverTemplate::BandSize.y / 2.0f - 12.0f;
    // Y grows upwards, so the top is the centre plus half the height. A band at 100 that is 200
    // high would be sampled at 100 + 100 - 12 = 188.
    const engine::Rgba8 edge = At({-450.0f, edgeY});
    EXPECT_TRUE(edge.r > 180 && edge.g > 130 && edge.b < 120) << "gold " << Describe(edge);
    // The heart: bright red in its left lobe, torn down the middle.
    const engine::Vector2 emblem = GameOverTemplate::EmblemPosition;
    // Taken 45 units left of the centre, because the middle of the heart is where the tear runs.
    const engine::Rgba8 lobe = At({emblem.x - 45.0f, emblem.y + 5.0f});
    EXPECT_TRUE(lobe.r > 150 && lobe.g < 90 && lobe.b < 110) << Describe(lobe);
    // The line, pale over the ribbon.
    EXPECT_GT(PaleTextPixels(), 60);
}

// Starts from the bare engine, with no battle scope to supply GameOverState. Each test adds just
// what it needs.
class GameOverPanelWithoutBattle : public enginetest::EngineFixture {};

TEST_F(GameOverPanelWithoutBattle, ACanvasWithoutABattleScopeKeepsItsPanelHiddenWithoutAnError) {
    battlestage::InstallShippedRoot(
        "the game-over panel without a battle",
        [this](const std::function<bool()>& done, int limit) {
            for (int i = 0; i < limit && !done(); ++i) {
                Step();
            }
            return done();
        },
        240);
    // Begins after the root is installed, so it hears only the canvas being built and its first
    // two frames.
    engine::LogCapture capture;
    MainCanvas& canvas = battlestage::BuildBattleScene({0.0f, 0.0f, 0.0f, 1.0f});
    Steps(2);
    // The message after << is evaluated only when the check fails, and then the list has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
    engine::SceneObject* windows = ChildNamed(canvas.GetSceneObject(), MainCanvasTemplate::WindowsName);
    ASSERT_NE(windows, nullptr);
    engine::SceneObject* scope = ChildNamed(*windows, GameOverTemplate::ScopeName);
    engine::SceneObject* panel = ChildNamed(*windows, GameOverTemplate::PanelName);
    ASSERT_TRUE(scope && panel);
    // The missing state does not stop the scope from building. The panel is hidden all the same,
    // because the view does that itself without the presenter.
    EXPECT_TRUE(scope->GetComponent<GameOverLifetimeScope>()->IsBuilt());
    EXPECT_FALSE(panel->ActiveSelf());
}

// The scope stands on a lone object with no panel beside it. The build has to fail with a log line
// and leave IsBuilt() false, and the frame must still run to its end.
TEST_F(GameOverPanelWithoutBattle, AScopeWithoutItsPanelFailsItsBuildWithALogLine) {
    engine::LogCapture capture;
    engine::SceneObject& object = engine::SceneObject::Create("GameOverScope");
    auto& scope = object.AddComponent<GameOverLifetimeScope>();
    Step();
    EXPECT_FALSE(scope.IsBuilt());
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace
