/*
 * Checks when the card face factory loads its templates, how long it keeps them and what happens
 * when callers share, cancel or fail a load. Asset handle counts are the main measure: a warmed
 * level holds one handle, and the first face made from it adds one for the cached load. Most tests
 * call Factory() and step first, so that the warm-ups are in before faces are asked for.
 */
#include "game/battle/flow/cardface/CardFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "CardFaceTestSupport.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/battle/flow/cardface/CardTemplate.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using cardfacetest::CardFaceFixture;

// The sword and the arrow are both level 1 and so use the same face template; the second sword
// needs another one.
constexpr int SwordLevel1 = 101;
constexpr int ArrowLevel1 = 201;
constexpr int SwordLevel2 = 102;

int FaceHandles(int level) {
    return engine::Assets::HandleCount(CardTemplate::Address(level));
}

class CardFaceFactory : public CardFaceFixture {};

TEST_F(CardFaceFactory, WarmsTheNineFacesAndGivesEveryHandleBackAtItsEndStageAfterStage) {
    // Opened before the first stage, so the counts at the end cover all three.
    engine::LogCapture capture;
    // Repeating the stage shows that nothing piles up: the counts return to 0 after each one and
    // start again from 1.
    for (int stage = 0; stage < 3; ++stage) {
        OpenBattleScope();
        Factory();
        Step(); // the warm-ups complete a frame later
        for (int level = 1; level <= CardFactory::PreloadCount; ++level) {
            EXPECT_EQ(FaceHandles(level), 1) << "stage " << stage << ", level " << level;
        }
        ASSERT_NE(CreateNow(SwordLevel1), nullptr);
        EXPECT_EQ(FaceHandles(1), 2) << "the warm-up and the cached face";

        EndBattleScope(); // the scene reloads for the next stage
        Step();
        for (int level = 1; level <= CardFactory::PreloadCount; ++level) {
            EXPECT_EQ(FaceHandles(level), 0) << "stage " << stage << ", level " << level;
        }
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CardFaceFactory, TwoFacesOfOneLevelAskedInOneFrameShareOneLoad) {
    Factory();
    Step(); // warm-ups in
    auto first = Create(SwordLevel1);
    auto second = Create(ArrowLevel1);
    auto other = Create(SwordLevel2);
    // One frame of latency, with one to spare for the awaiting tasks.
    Steps(2);
    ASSERT_TRUE(first.IsDone() && second.IsDone() && other.IsDone());
    EXPECT_EQ(first.Result()->CardId(), SwordLevel1);
    EXPECT_EQ(second.Result()->CardId(), ArrowLevel1);
    EXPECT_EQ(FaceHandles(1), 2) << "the warm-up's and one cached load";
    // The cache goes by level, so level 2 has its own warm-up handle and cached load.
    EXPECT_EQ(FaceHandles(2), 2);

    auto later = Create(SwordLevel1);
    EXPECT_TRUE(later.IsDone()) << "a cached face is made at once";
    EXPECT_EQ(FaceHandles(1), 2);
}

// The frame art is read once, by the warm-up, so the first faces shown draw none of it.
TEST_F(CardFaceFactory, TheWarmUpReadsTheFaceArtBeforeTheFirstFace) {
    const std::string frame = CardTemplate::FrameSpriteAddress(1);
    int frameLoads = 0;
    // Puts a counting sprite at the frame's address. It has to be in place before Factory() starts
    // the warm-ups that read it.
    engine::Assets::RegisterCode(frame, "sprite", [&frameLoads, frame] {
        ++frameLoads;
        return engine::Sprite::Placeholder(frame);
    });
    Factory();
    EXPECT_EQ(frameLoads, 0);
    Step(); // warm-ups in
    EXPECT_EQ(frameLoads, 1);
    ASSERT_NE(CreateNow(SwordLevel1), nullptr);
    ASSERT_NE(CreateNow(ArrowLevel1), nullptr);
    EXPECT_EQ(frameLoads, 1);
}

TEST_F(CardFaceFactory, ACallerThatGivesUpEndsCancelledWithoutSpoilingTheLoadForTheNextCard) {
    // Three frames of latency leave time to cancel while the load is still under way.
    engine::Assets::SetLatencyFrames(3);
    Factory();
    // A cell of its own for the first caller, so a face made for it by mistake could not be taken
    // for the second one.
    engine::SceneObject& firstCell = Cell("FirstCell", {-300.0f, 0.0f}, {200.0f, 280.0f});
    engine::CancellationTokenSource firstCaller;
    auto first = Create(SwordLevel1, firstCaller.Token(), &firstCell);
    Step();
    firstCaller.Cancel();
    Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled()) << "the caller's own await ends with its cancellation";

    auto second = Create(ArrowLevel1); // joins the load the first caller started
    // The shared load began two frames ago, so these cover its rest and the making of the face.
    Steps(3);
    ASSERT_TRUE(second.IsDone());
    ASSERT_FALSE(second.IsFaulted());
    EXPECT_EQ(second.Result()->CardId(), ArrowLevel1);
    EXPECT_NE(FaceIn(*cardRoot), nullptr);
    Step();
    EXPECT_EQ(firstCell.ChildCount(), 0u) << "nothing was made for the caller that gave up";
    EXPECT_EQ(FaceHandles(1), 2) << "the warm-up's and the one load both callers shared";
}

// A table where one card's level has no face asset, until the test adds one.
constexpr const char* UnshippedLevelCards = R"({"Rows": [
    {"ID": 10, "AssetLabel": "art/card_bomb_5", "Level": 10, "AttackAssetLabel": "attack/bomb_5", "Damage": 999,
     "AttackType": 1, "MoveType": 1, "RotateSpeed": 3.0, "LevelUpCardID": 0, "SellingPrice": 99, "SoundId": 10}]})";

// Replaces the card table with a single card of level 10.
class CardFaceFactoryRetry : public CardFaceFixture {
protected:
    CardFaceFactoryRetry() : CardFaceFixture({{"CardMaster", UnshippedLevelCards}}) {}
};

TEST_F(CardFaceFactoryRetry, AFailedLoadIsForgottenSoTheNextFaceTriesAgain) {
    // The level has no template at this point, so the load fails; the error stays in the task
    // until Result() throws it.
    auto failed = Create(10);
    Steps(2);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Result(), engine::AssetLoadError);
    EXPECT_EQ(cardRoot->ChildCount(), 0u);

    // The template arrives only after the failure. If the factory had kept the failed load, the
    // retry would fail as well.
    engine::Assets::RegisterTemplate(CardTemplate::Address(10),
                                     [](engine::TemplateContext& context) -> engine::SceneObject& {
                                         engine::SceneObject& face = context.CreateUIRoot("PlainFace");
                                         // A bare view without texts or images is enough for the
                                         // factory to make a face.
                                         face.AddComponent<CardView>();
                                         return face;
                                     });
    auto retried = Create(10);
    Steps(2);
    ASSERT_TRUE(retried.IsDone());
    ASSERT_FALSE(retried.IsFaulted());
    EXPECT_EQ(retried.Result()->CardId(), 10);
    EXPECT_NE(FaceIn(*cardRoot), nullptr);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
