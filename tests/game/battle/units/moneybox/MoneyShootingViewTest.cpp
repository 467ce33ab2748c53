#include "game/battle/units/moneybox/MoneyShootingView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/moneybox/MoneyBoxTestSupport.h"

namespace {

using namespace moneyboxtest;
using Battle::MoneyShootingView;

class MoneyShootingViewTest : public MoneyBoxFixture {
protected:
    void Shoot(int amount) {
        shooting->Shoot(EnemyPosition(), DropPosition(), [this, amount] { arrivals.push_back(amount); });
    }
    std::vector<int> arrivals; // the amount each arrival applied
};

TEST_F(MoneyShootingViewTest, CoinsFlyInTurnAndEachArrivalAppliesTheLatestShotWithTheCoinSound) {
    InstallCoinSound();
    ASSERT_GE(shooting->BulletCount(), 2u);
    Shoot(252);
    EXPECT_TRUE(shooting->Bullet(0)->IsShooting());
    EXPECT_EQ(shooting->NextBulletIndex(), 1);
    Steps(3, Frame);
    Shoot(253);
    EXPECT_TRUE(shooting->Bullet(1)->IsShooting());
    EXPECT_EQ(shooting->NextBulletIndex(), 2);

    // Both coins take about as long; each arrival shows the newest amount.
    int frames = 0;
    while (arrivals.empty() && frames++ < 64 * 5) {
        Step(Frame);
    }
    ASSERT_EQ(arrivals, std::vector<int>{253});
    EXPECT_EQ(CoinSoundsPlaying(), 1);
    StepUntilAllLanded();
    EXPECT_EQ(arrivals, (std::vector<int>{253, 253}));
}

TEST_F(MoneyShootingViewTest, WithEveryCoinInFlightAShotFiresNothingAndTheIndexWaitsForThatCoin) {
    const auto pool = static_cast<int>(shooting->BulletCount());
    for (int i = 0; i < pool; ++i) {
        Shoot(100 + i);
    }
    ASSERT_EQ(BusyCoins(), pool);
    EXPECT_EQ(shooting->NextBulletIndex(), 0);
    Shoot(200); // the coin whose turn it is still flies: no coin
    EXPECT_EQ(BusyCoins(), pool);
    EXPECT_EQ(shooting->NextBulletIndex(), 0);

    // The skipped shot's amount shows with the next arrival.
    int frames = 0;
    while (arrivals.empty() && frames++ < 64 * 5) {
        Step(Frame);
    }
    ASSERT_FALSE(arrivals.empty());
    EXPECT_EQ(arrivals.front(), 200);
    StepUntilAllLanded();
    EXPECT_EQ(static_cast<int>(arrivals.size()), pool);

    // Once it has landed, coin 0 flies the next shot.
    Shoot(201);
    EXPECT_TRUE(shooting->Bullet(0)->IsShooting());
    EXPECT_EQ(shooting->NextBulletIndex(), 1);
}

// A pool with no coin has nothing to fly: the amount applies at once rather than never.
TEST_F(MoneyShootingViewTest, AnEmptyPoolAppliesTheAmountAtOnceWithOneLogLine) {
    auto& object = engine::SceneObject::CreateUI("EmptyCoins", &canvas->GetSceneObject());
    auto& empty = object.AddComponent<MoneyShootingView>();
    empty.SetFields(&object.GetTransform(), {});
    engine::LogCapture capture;
    std::vector<int> applied;
    empty.Shoot(EnemyPosition(), DropPosition(), [&applied] { applied.push_back(251); });
    EXPECT_EQ(applied, std::vector<int>{251});
    empty.Shoot(EnemyPosition(), DropPosition(), [&applied] { applied.push_back(252); });
    EXPECT_EQ(applied, (std::vector<int>{251, 252}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no coin"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

} // namespace
