#include "game/battle/flow/card/BattleCardPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleCardTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/time/GameTime.h"
#include "game/time/ParticleController.h"

namespace battlecardtest {
namespace {

using Orrin::Game::ParticleController;
using Orrin::Game::SoundEffectId;

// One card made as its factory makes it (template instance, state, child scope), without the
// template's load, so each test starts at its own first frame.
class BattleCardPresenterTest : public BattleCardFixture {
protected:
    BattleCardPresenterTest() {
        DeckTimingSettings settings;
        settings.ToLaneTime = 0.25f;
        settings.LaneMoveTime = 0.5f;
        settings.ToGraveyardTime = 0.25f;
        settings.ToDeckTime = 0.25f;
        deckState->SetSettings(settings);
        BattleScope();
    }

    BattleCardPresenter& Make(std::shared_ptr<const BattleCardInitParam> param) {
        auto cardTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
            std::string(BattleCardTemplate::Address));
        view = &InstantiateView<BattleCardView>(*cardTemplate.Value(), nullptr);
        state = std::make_shared<BattleCardState>(param->Data()->ID(), param->Data()->Level(),
                                                  param->Data()->LevelUpCardID());
        state->SetIndex(param->Index());
        state->SetMaxCardCount(param->MaxCardCount());
        subscriptions.push_back(
            state->Phase().Subscribe([this](BattleCardPhase phase) { phases.push_back(phase); }));
        subscriptions.push_back(state->Activated().Subscribe([this](int id) {
            activated.push_back(id);
            phaseAtActivated = state->Phase().Value();
        }));
        return OpenElementScope<BattleCardPresenter>(battleScope->GetResolver(), *view, param, state);
    }
    void SetTimings(float toLane, float laneMove, float toGraveyard, float toDeck) {
        DeckTimingSettings settings = deckState->Settings();
        settings.ToLaneTime = toLane;
        settings.LaneMoveTime = laneMove;
        settings.ToGraveyardTime = toGraveyard;
        settings.ToDeckTime = toDeck;
        deckState->SetSettings(settings);
    }

    Vector3 At() const { return view->GetTransform().Position(); }
    bool AtPlace(Vector3 place) const { return Near(At(), place); }
    ParticleController& Particle() const {
        return *view->GetSceneObject().GetComponentInChildren<ParticleController>(true);
    }
    Vector3 Slots(float count) const { return BattleCardState::SlotOffset * count; }

    BattleCardView* view = nullptr;
    std::shared_ptr<BattleCardState> state;
    std::vector<BattleCardPhase> phases;
    std::vector<int> activated;
    BattleCardPhase phaseAtActivated = BattleCardPhase::Count;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BattleCardPresenterTest, PlacesTheCardOnTheDeckPileFaceDownAndAsksForItsFaceOnTheFrontSide) {
    Make(DeckParam(4, 5));
    EXPECT_EQ(view->GetTransform().Parent(), locators.Deck.Get());
    EXPECT_TRUE(Near(At(), WorldOf(locators.Deck) + Slots(4.0f))); // 4 x (1, 1.5) from the deck
    EXPECT_TRUE(Near(view->CardRootTransform()->EulerAngles(), {0.0f, 180.0f, 0.0f}));
    ASSERT_EQ(faces->calls.size(), 1u);
    const FakeCardFactory::Call& call = faces->calls.front();
    EXPECT_EQ(call.data, Card());
    EXPECT_EQ(call.parent, view->FrontRootTransform());
    EXPECT_EQ(call.index, 0);
    EXPECT_TRUE(call.useFlag);
    EXPECT_EQ(call.rootObject, nullptr);
    EXPECT_EQ(phases, std::vector<BattleCardPhase>{BattleCardPhase::InDeck});
}

// Every step in order, each duration read from the deck's settings when its step starts, the
// fixed 0.25 s activate move, 0.12 s shake and 0.1 s wait. 1/64 s frames: a motion's end pose
// comes in the frame its timer ends; the next step starts one frame later, at the wait's check.
TEST_F(BattleCardPresenterTest, LaneRunStepsThroughItsMovesAndPhasesInOrder) {
    Make(DeckParam(2, 5));
    const std::string put = SoundOf(SoundEffectId::SE_CardPut);
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{put});

    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.LaneStart)); }), 16); // ToLaneTime 0.25
    EXPECT_TRUE(Near(view->CardRootTransform()->EulerAngles(), {0.0f, 0.0f, 0.0f}));  // face up now
    SetTimings(9.0f, 0.25f, 9.0f, 9.0f); // the lane move starts at the next frame and reads 0.25
    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.LaneEnd)); }), 1 + 16);
    SetTimings(9.0f, 9.0f, 0.125f, 9.0f);
    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.Activate)); }), 1 + 16);
    EXPECT_TRUE(Near(view->GetTransform().LocalScale(), Vector3(1.25f, 1.25f, 1.25f)));
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::LaneMoving);
    EXPECT_TRUE(activated.empty());

    EXPECT_EQ(FramesUntil([&] { return !activated.empty(); }), 1);
    EXPECT_EQ(activated, std::vector<int>{Card()->ID()});
    EXPECT_EQ(phaseAtActivated, BattleCardPhase::Activate);
    EXPECT_TRUE(Particle().IsPlaying());
    // The shake's first tilt: one frame is 0.13 of its 0.12 s, close to the peak at 0.125.
    Step(kFrame64);
    EXPECT_GT(view->CardRootTransform()->EulerAngles().z, 9.0f);
    // Shake 8 frames and its check, the 0.1 s wait 7 frames; the graveyard move then starts.
    const Vector3 landing = WorldOf(locators.Graveyard) + Slots(3.0f); // MaxCardCount 5 - Index 2
    EXPECT_EQ(FramesUntil([&] { return !AtPlace(WorldOf(locators.Activate)); }), 17 - 1);
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::Activate);
    EXPECT_EQ(FramesUntil([&] { return AtPlace(landing); }), 7); // ToGraveyardTime read as 0.125
    EXPECT_TRUE(Near(view->GetTransform().LocalScale(), Vector3::One()));
    EXPECT_EQ(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Graveyard; }), 1);
    EXPECT_EQ(phases, (std::vector<BattleCardPhase>{BattleCardPhase::InDeck, BattleCardPhase::LaneMoving,
                                                    BattleCardPhase::Activate, BattleCardPhase::Graveyard}));
    EXPECT_EQ(activated.size(), 1u);
}

struct PileCase {
    int index;
    float startSlots; // above the deck locator
    float landSlots;  // above the graveyard locator
};

class BattleCardPile : public BattleCardPresenterTest, public ::testing::WithParamInterface<PileCase> {};

// Five cards: the graveyard pile stacks in reverse pile order. Zero timings from the master data
// jump each of their moves to its end; the fixed ones still run.
TEST_P(BattleCardPile, StartsAtItsPileSlotAndLandsOnTheGraveyardInReverseOrder) {
    const PileCase& c = GetParam();
    SetTimings(0.0f, 0.0f, 0.0f, 0.0f);
    Make(DeckParam(c.index, 5));
    EXPECT_TRUE(Near(At(), WorldOf(locators.Deck) + Slots(c.startSlots)));
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    EXPECT_LT(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Graveyard; }), 60);
    EXPECT_TRUE(Near(At(), WorldOf(locators.Graveyard) + Slots(c.landSlots)));
}

INSTANTIATE_TEST_SUITE_P(FiveCards, BattleCardPile,
                         ::testing::Values(PileCase{4, 4.0f, 1.0f}, PileCase{0, 0.0f, 5.0f},
                                           PileCase{2, 2.0f, 3.0f}));

TEST_F(BattleCardPresenterTest, TheWaitAfterTheShakeRunsOnEngineTimeAndTheGraveyardMoveOnTheDeckClock) {
    Make(DeckParam(1, 5));
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    ASSERT_LT(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Activate; }), 100);
    Steps(10, kFrame64); // the shake is over (9 frames); the wait has 6 of its 7 frames to go
    BattleClocks::DeckClock().SetPaused(true);
    Steps(30, kFrame64);
    EXPECT_TRUE(AtPlace(WorldOf(locators.Activate))); // the graveyard move stands still
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::Activate);

    BattleClocks::DeckClock().SetPaused(false);
    // The wait ended while the clock was paused: the move goes on at once, all 16 frames of it.
    EXPECT_EQ(FramesUntil([&] { return !AtPlace(WorldOf(locators.Activate)); }), 1);
    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.Graveyard) + Slots(4.0f)); }), 15);
}

TEST_F(BattleCardPresenterTest, TheWaitAfterTheShakeStandsStillWhileGameTimeIsPaused) {
    Make(DeckParam(1, 5));
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    ASSERT_LT(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Activate; }), 100);
    Steps(10, kFrame64);
    Orrin::Game::GameTime::SetPaused(true);
    Steps(30, kFrame64);
    Orrin::Game::GameTime::SetPaused(false);
    // Six frames of the wait were left; then the move's first frame.
    EXPECT_EQ(FramesUntil([&] { return !AtPlace(WorldOf(locators.Activate)); }), 6 + 1);
}

TEST_F(BattleCardPresenterTest, ReturnRunFliesFaceDownToTheNewPileSlotAndLandsInDeck) {
    Make(DeckParam(4, 5));
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    ASSERT_LT(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Graveyard; }), 200);
    EXPECT_TRUE(Near(view->CardRootTransform()->EulerAngles(), {0.0f, 0.0f, 0.0f}));

    state->SetIndex(1); // the flow's new pile position, given before the phase
    state->Phase().SetValue(BattleCardPhase::ReturnDeck);
    EXPECT_EQ(PlayedSounds().back(), SoundOf(SoundEffectId::SE_CardFlip));
    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.Deck) + Slots(1.0f)); }), 16);
    EXPECT_TRUE(Near(view->CardRootTransform()->EulerAngles(), {0.0f, 180.0f, 0.0f}));
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::ReturnDeck);
    EXPECT_EQ(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::InDeck; }), 1);
}

TEST_F(BattleCardPresenterTest, PickedCardStartsWhereItWasPickedAndWaitsAtTheNewCardPlace) {
    const Vector3 picked = WorldOf(locators.LaneEnd) + Vector3(0.0f, 700.0f, 0.0f);
    Make(BattleCardInitParam::ForPicked(Card(), 5, true, locators, picked, {1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(view->GetTransform().Parent(), locators.Deck.Get());
    EXPECT_TRUE(Near(At(), picked));
    EXPECT_TRUE(Near(view->GetTransform().LocalScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(Near(view->CardRootTransform()->EulerAngles(), {0.0f, 0.0f, 0.0f}));

    BattleClocks::DeckClock().SetPaused(true); // the pickup keeps the deck paused meanwhile
    BattleClocks::DeckClock().SetPaused(true);
    state->Phase().SetValue(BattleCardPhase::NewCardGet);
    EXPECT_EQ(FramesUntil([&] { return AtPlace(WorldOf(locators.NewCard)); }), 7); // 0.1 s
    EXPECT_TRUE(Near(view->GetTransform().LocalScale(), Vector3::One()));
    EXPECT_EQ(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::NewCardStay; }), 1);
}

TEST_F(BattleCardPresenterTest, ActivationPlaysTheParticleAtTheFacesRootScale) {
    Make(DeckParam(0, 1));
    state->Activate();
    EXPECT_TRUE(Near(Particle().GetTransform().LocalScale(), {0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(activated, std::vector<int>{Card()->ID()});
}

// A face not made yet (its load still running) or never made (it failed) leaves the particle at
// its own size instead of failing the activation.
TEST_F(BattleCardPresenterTest, ActivationWithoutAFacePlaysTheParticleAtScaleOne) {
    for (const auto mode : {FakeCardFactory::Mode::Hold, FakeCardFactory::Mode::Fail}) {
        SCOPED_TRACE(static_cast<int>(mode));
        faces->mode = mode;
        engine::LogCapture capture;
        BattleCardPresenter& presenter = Make(DeckParam(0, 1));
        Step(kFrame64);
        EXPECT_EQ(presenter.CardFace(), nullptr);
        state->Activate();
        EXPECT_TRUE(Particle().IsPlaying());
        EXPECT_TRUE(Near(Particle().GetTransform().LocalScale(), Vector3::One()));
        EXPECT_EQ(activated.back(), Card()->ID());
        // The failed face is logged once as the start-up task's failure; nothing else.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "no face"),
                  mode == FakeCardFactory::Mode::Fail ? 1u : 0u);
        engine::SceneObject::Destroy(view->GetSceneObject());
        Step(kFrame64);
    }
}

TEST_F(BattleCardPresenterTest, TheViewsEndCancelsTheRunningRunAndTheFaceRequestAndDisposesTheState) {
    faces->mode = FakeCardFactory::Mode::Hold;
    Make(DeckParam(3, 5));
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    Steps(20, kFrame64); // on the lane
    engine::SceneObject::Destroy(view->GetSceneObject());
    Step(kFrame64);
    EXPECT_TRUE(state->IsDisposed());
    EXPECT_TRUE(faces->calls.front().ct.IsCancellationRequested());
    Steps(300, kFrame64);
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::LaneMoving); // the run stopped where it was
    EXPECT_TRUE(activated.empty());
}

TEST_F(BattleCardPresenterTest, DisposeTwiceAndThenTheViewsEndDisposeOnce) {
    BattleCardPresenter& presenter = Make(DeckParam(0, 1));
    int completions = 0;
    auto watch = state->Activated().Subscribe([](int) {}, [&] { ++completions; });
    presenter.Dispose();
    presenter.Dispose();
    EXPECT_TRUE(state->IsDisposed());
    EXPECT_EQ(completions, 1);
    state->Phase().SetValue(BattleCardPhase::LaneMoving); // stored, nobody runs
    Steps(40, kFrame64);
    EXPECT_TRUE(AtPlace(WorldOf(locators.Deck)));
    engine::SceneObject::Destroy(view->GetSceneObject());
    Step(kFrame64);
    EXPECT_EQ(completions, 1);
}

TEST_F(BattleCardPresenterTest, ACancelledRunLeavesThePhaseAsItWas) {
    Make(DeckParam(0, 1));
    state->SetMaxCardCount(1);
    state->Phase().SetValue(BattleCardPhase::LaneMoving);
    ASSERT_LT(FramesUntil([&] { return state->Phase().Value() == BattleCardPhase::Graveyard; }), 200);
    state->Phase().SetValue(BattleCardPhase::ReturnDeck);
    Steps(8, kFrame64);
    const Vector3 halfWay = At();
    engine::SceneObject::Destroy(view->GetSceneObject());
    Step(kFrame64);
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::ReturnDeck);
    EXPECT_FALSE(Near(halfWay, WorldOf(locators.Deck)));
}

} // namespace
} // namespace battlecardtest
