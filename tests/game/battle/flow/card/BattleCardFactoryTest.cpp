/*
 * Drives the card factory inside a battle scope whose template loader counts its calls, and checks
 * what concurrent, failed, cancelled, disposed and malformed creates come to. A test starts its
 * creates, steps a frame so that the one-frame load can end, then looks at the tasks, the load
 * count and the views under the deck locator. The loader lambda and the tests share `loads` and
 * `failNext`, so the flag has to be set before the step that runs the loader.
 */
#include "game/battle/flow/card/BattleCardFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/di/Lifetime.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"

#include "BattleCardTestSupport.h"

namespace battlecardtest {
namespace {

// The battle scope with the real factory behind its interface; the card template's address counts
// its loads and can be told to fail the next one. Loads take one frame.
class BattleCardFactoryTest : public BattleCardFixture {
protected:
    BattleCardFactoryTest() {
        engine::Assets::SetLatencyFrames(1);
        engine::Assets::RegisterCode(std::string(BattleCardTemplate::Address), "template", [this] {
            ++loads;
            // The flag clears itself before the throw, so exactly one load fails and a retry
            // succeeds without the test resetting anything.
            if (failNext) {
                failNext = false;
                throw std::runtime_error("the card template is broken");
            }
            return std::make_shared<engine::ObjectTemplate>(&BattleCardTemplate::Build);
        });
        // The default fake face factory stays in the scope, so face requests end up in
        // `faces->calls`. As a singleton, the card factory keeps its template between the creates
        // of one test.
        BattleScope([](engine::di::ContainerBuilder& builder) {
            builder.Register<BattleCardFactory>(engine::di::Lifetime::Singleton).As<IBattleCardFactory>();
        });
        factory = &battleScope->GetResolver().Resolve<IBattleCardFactory>();
    }

    engine::Task<std::shared_ptr<BattleCardState>> Create(int index, engine::CancellationToken ct = {}) {
        return factory->Create(DeckParam(index, 5), ct);
    }
    // Reads the cards from the scene, not from the factory: direct children of the deck locator
    // that carry the view, in sibling order, so entry 1 is the second card made.
    std::vector<BattleCardView*> CardsOnTheDeck() const {
        std::vector<BattleCardView*> cards;
        engine::SceneObject& deck = locators.Deck->GetSceneObject();
        for (std::size_t i = 0; i < deck.ChildCount(); ++i) {
            if (auto* view = deck.Child(i).GetComponent<BattleCardView>()) {
                cards.push_back(view);
            }
        }
        return cards;
    }

    IBattleCardFactory* factory = nullptr;
    int loads = 0;
    bool failNext = false;
};

TEST_F(BattleCardFactoryTest, TwoConcurrentCreatesShareOneTemplateLoad) {
    auto first = Create(1);
    auto second = Create(3);
    // The load takes a frame, so the first create is still waiting when the second one joins it.
    EXPECT_FALSE(first.IsDone());
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(loads, 1);
    const std::shared_ptr<BattleCardState> state = second.Result();
    EXPECT_EQ(state->CardId(), Card()->ID());
    EXPECT_EQ(state->Level(), Card()->Level());
    EXPECT_EQ(state->LevelUpCardId(), Card()->LevelUpCardID());
    EXPECT_EQ(state->Index(), 3);
    EXPECT_EQ(state->MaxCardCount(), 5);
    EXPECT_EQ(state->Phase().Value(), BattleCardPhase::InDeck);
    ASSERT_EQ(CardsOnTheDeck().size(), 2u);
    // Index 3 with a slot of (1, 1.5) puts the card (3, 4.5) from the deck locator.
    EXPECT_TRUE(Near(CardsOnTheDeck()[1]->GetTransform().Position(),
                     WorldOf(locators.Deck) + BattleCardState::SlotOffset * 3.0f));
    EXPECT_EQ(faces->calls.size(), 2u);

    // The factory keeps its template: later cards need no load.
    auto third = Create(4);
    Step(kFrame64);
    ASSERT_TRUE(third.IsDone());
    EXPECT_FALSE(third.IsFaulted());
    EXPECT_EQ(loads, 1);
}

TEST_F(BattleCardFactoryTest, AFailedLoadFailsItsCreatesAndIsForgottenSoTheNextCreateLoadsAgain) {
    failNext = true;
    auto first = Create(0);
    auto second = Create(1);
    Step(kFrame64);
    // `failNext` fails a single load, so two faulted creates prove that both were waiting on that
    // same one.
    ASSERT_TRUE(first.IsFaulted());
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(first.Result(), engine::AssetLoadError);
    EXPECT_THROW(second.Result(), engine::AssetLoadError);
    EXPECT_TRUE(CardsOnTheDeck().empty());

    auto retry = Create(2);
    Step(kFrame64);
    ASSERT_TRUE(retry.IsDone());
    EXPECT_FALSE(retry.IsFaulted());
    // One failed load and one retry; the second waiter on the failed load added none.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(CardsOnTheDeck().size(), 1u);
}

// The load runs under the factory's own token: the card that started it may be cancelled without
// taking the template from the cards after it.
TEST_F(BattleCardFactoryTest, TheFirstCallersCancellationEndsOnlyItsOwnWait) {
    engine::CancellationTokenSource cancel;
    auto first = Create(0, cancel.Token());
    auto second = Create(1);
    // Cancelled while both creates wait on the load, before the frame that ends it.
    cancel.Cancel();
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());

    auto later = Create(2);
    Step(kFrame64);
    ASSERT_TRUE(later.IsDone());
    EXPECT_FALSE(later.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CardsOnTheDeck().size(), 2u); // the cancelled card made nothing

    engine::CancellationTokenSource already;
    already.Cancel();
    // A token cancelled beforehand ends the create at the call, with no frame stepped, although
    // the template is already held.
    auto refused = Create(3, already.Token());
    EXPECT_TRUE(refused.IsCanceled());
}

TEST_F(BattleCardFactoryTest, DisposeCancelsTheRunningLoadAndRefusesLaterCreates) {
    auto waiting = Create(0);
    // The cast holds because the fixture registered BattleCardFactory itself behind the interface.
    auto& concrete = static_cast<BattleCardFactory&>(*factory);
    concrete.Dispose();
    concrete.Dispose();
    Step(kFrame64);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.IsCanceled());
    auto after = Create(1);
    EXPECT_TRUE(after.IsCanceled());
    // Three frames outlast the one-frame load, so a card made late by it would be on the deck by
    // now.
    Steps(3, kFrame64);
    EXPECT_TRUE(CardsOnTheDeck().empty());
}

TEST_F(BattleCardFactoryTest, AParamWithoutItsCardFaultsWithoutLoading) {
    // Both bad inputs, a param without card data and a null param, come back as faulted tasks
    // rather than as a throw from Create itself, and before any frame.
    auto missing = factory->Create(BattleCardInitParam::ForDeck(nullptr, 0, 1, false, locators), {});
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::Error);
    auto none = factory->Create(nullptr, {});
    ASSERT_TRUE(none.IsFaulted());
    EXPECT_THROW(none.Result(), engine::Error);
    Step(kFrame64);
    EXPECT_EQ(loads, 0);
}

TEST_F(BattleCardFactoryTest, TheCardsScopeEndsWithItsView) {
    auto create = Create(0);
    Step(kFrame64);
    const std::shared_ptr<BattleCardState> state = create.Result();
    ASSERT_EQ(CardsOnTheDeck().size(), 1u);
    EXPECT_FALSE(state->IsDisposed());
    // Destroying the view's object is all the test does; the state's disposal and the cancelled
    // face token follow from the card's scope ending. The shared pointer keeps the state readable
    // afterwards.
    engine::SceneObject::Destroy(CardsOnTheDeck().front()->GetSceneObject());
    Step(kFrame64);
    EXPECT_TRUE(state->IsDisposed());
    EXPECT_TRUE(faces->calls.front().ct.IsCancellationRequested());
}

} // namespace
} // namespace battlecardtest
