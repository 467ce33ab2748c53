#include "game/battle/units/moneybox/MoneyBulletView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/moneybox/MoneyBoxTestSupport.h"

namespace {

using namespace moneyboxtest;
using Battle::BattleClocks;
using Battle::MoneyBulletView;

class MoneyBulletViewTest : public MoneyBoxFixture {
protected:
    MoneyBulletView& Coin() { return *shooting->Bullet(0); }
    engine::Vector3 CoinPosition() { return Coin().GetTransform().Position(); }

    // Shoots coin 0 toward `goal`, counting arrivals in `reached`.
    void Shoot(engine::Vector3 start, engine::Vector3 goal, engine::CancellationToken ct = {}) {
        Coin()
            .ShootAsync(
                start, DropPosition(), goal, [this] { ++reached; }, ct)
            .Forget();
    }

    int reached = 0;
};

TEST_F(MoneyBulletViewTest, TheCoinPoolStartsHidden) {
    ASSERT_GT(shooting->BulletCount(), 0u);
    for (std::size_t i = 0; i < shooting->BulletCount(); ++i) {
        EXPECT_FALSE(shooting->Bullet(i)->GetSceneObject().ActiveSelf()) << i;
        EXPECT_FALSE(shooting->Bullet(i)->IsShooting()) << i;
    }
}

// The whole road of one coin: up 0.8 units in 0.5 s, down to the drop line at its own x, a rest of
// 0.25 s, then a straight flight to the box at 10 units a second; one arrival, then hidden.
TEST_F(MoneyBulletViewTest, ACoinPopsDropsRestsAndFliesTenUnitsASecondToTheGoal) {
    const engine::Vector3 start = EnemyPosition();
    const engine::Vector3 goal = GoalPosition();
    const Path path = NextPath(start, DropPosition());
    Shoot(start, goal);
    EXPECT_TRUE(Coin().IsShooting());
    EXPECT_TRUE(Coin().GetSceneObject().ActiveSelf());

    Steps(31, Frame); // with the shot's own step, 0.5 s of unit-clock time
    EXPECT_TRUE(Near(CoinPosition(), path.pop)) << CoinPosition().x << ", " << CoinPosition().y;
    EXPECT_NEAR(engine::Vector3::Distance(CoinPosition(), start), 0.8f, 1e-4f);

    std::vector<engine::Vector3> positions;
    while (reached == 0 && positions.size() < 64 * 5) {
        Step(Frame);
        positions.push_back(CoinPosition());
    }
    ASSERT_EQ(reached, 1);
    EXPECT_FALSE(Coin().IsShooting());
    EXPECT_FALSE(Coin().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Near(positions.back(), goal, 1e-5f));

    // The rest: the coin stands on the drop line under its pop for 0.25 s (16 frames).
    std::size_t restStart = 0;
    while (restStart < positions.size() && !Near(positions[restStart], path.landing, 1e-5f)) {
        ++restStart;
    }
    ASSERT_LT(restStart, positions.size());
    std::size_t restEnd = restStart;
    while (restEnd < positions.size() && Near(positions[restEnd], path.landing, 1e-5f)) {
        ++restEnd;
    }
    EXPECT_GE(restEnd - restStart, 16u);
    EXPECT_LE(restEnd - restStart, 18u);
    // The fall lasts as many seconds as it is high, within a frame.
    const float fall = path.pop.y - path.landing.y;
    EXPECT_NEAR(static_cast<float>(restStart + 1) * Frame, fall, 2.0f * Frame);

    // The flight: straight, 10/64 units a frame, and as long as its distance over 10 u/s (the
    // arrival is seen the frame after the timer's last step).
    const float distance = engine::Vector3::Distance(path.landing, goal);
    const std::size_t flightFrames = positions.size() - restEnd;
    EXPECT_GE(static_cast<float>(flightFrames) * Frame, distance / 10.0f);
    EXPECT_LE(static_cast<float>(flightFrames) * Frame, distance / 10.0f + 2.0f * Frame);
    for (std::size_t i = restEnd + 1; i + 2 < positions.size(); ++i) {
        EXPECT_NEAR(engine::Vector3::Distance(positions[i], positions[i - 1]), 10.0f * Frame, 1e-3f) << i;
    }
}

TEST_F(MoneyBulletViewTest, APausedUnitClockHoldsTheCoinInItsDropAndItsFlightButNotInItsRest) {
    const engine::Vector3 start = EnemyPosition();
    const Path path = NextPath(start, DropPosition());
    Shoot(start, GoalPosition());
    Steps(10, Frame);
    BattleClocks::UnitClock().SetPaused(true);
    const engine::Vector3 held = CoinPosition();
    Steps(40, Frame);
    EXPECT_TRUE(Near(CoinPosition(), held, 0.0f));
    BattleClocks::UnitClock().SetPaused(false);

    // Run to the rest, then pause again: the rest runs out on the engine's time, the flight waits.
    int frames = 0;
    while (!Near(CoinPosition(), path.landing, 1e-5f) && frames++ < 64 * 3) {
        Step(Frame);
    }
    ASSERT_TRUE(Near(CoinPosition(), path.landing, 1e-5f));
    BattleClocks::UnitClock().SetPaused(true);
    Steps(64, Frame); // far longer than the rest
    EXPECT_TRUE(Near(CoinPosition(), path.landing, 1e-5f));
    EXPECT_EQ(reached, 0);
    BattleClocks::UnitClock().SetPaused(false);
    Step(Frame);
    Step(Frame);
    // The flight had already begun when the clock ran again: it moves at once, at full speed.
    EXPECT_GT(engine::Vector3::Distance(CoinPosition(), path.landing), 10.0f * Frame * 0.5f);
    StepUntilAllLanded();
    EXPECT_EQ(reached, 1);
}

// A coin whose goal is where it lands has no way to fly: it arrives as its rest ends, at the goal,
// before a coin with a real flight has even left the drop line.
TEST_F(MoneyBulletViewTest, AFlightOfNoLengthArrivesAtOnceWithoutANaNPosition) {
    const engine::Vector3 start = EnemyPosition();
    const engine::Vector3 drop = DropPosition();

    // A real flight first, to find where its coin rests and the frame it leaves.
    const Path far = NextPath(start, drop);
    Shoot(start, GoalPosition());
    int departure = 0;
    bool rested = false;
    engine::Vector3 rest;
    for (int frame = 1; frame < 64 * 3; ++frame) {
        Step(Frame);
        const bool onLanding = Near(CoinPosition(), far.landing, 1e-5f);
        if (rested && !onLanding) {
            departure = frame;
            break;
        }
        rested = rested || onLanding;
        rest = CoinPosition();
    }
    ASSERT_GT(departure, 0);
    StepUntilAllLanded();
    ASSERT_EQ(reached, 1);

    engine::Random::SeedShared(Seed); // the same pop again
    Step(Frame);
    const Path same = NextPath(start, drop);
    ASSERT_TRUE(Near(same.landing, far.landing, 0.0f));
    reached = 0;
    Shoot(start, rest); // the very place this coin will rest on
    int arrival = 0;
    for (int frame = 1; frame < 64 * 3 && reached == 0; ++frame) {
        Step(Frame);
        EXPECT_TRUE(IsFinite(CoinPosition())) << frame;
        arrival = frame;
    }
    ASSERT_EQ(reached, 1);
    EXPECT_LT(arrival, departure);
    EXPECT_TRUE(Near(CoinPosition(), rest, 0.0f));
    EXPECT_FALSE(Coin().IsShooting());
}

TEST_F(MoneyBulletViewTest, ACancelledFlightStopsWithoutReportingItsArrival) {
    engine::CancellationTokenSource source;
    Shoot(EnemyPosition(), GoalPosition(), source.Token());
    Steps(50, Frame);
    source.Cancel();
    const engine::Vector3 stopped = CoinPosition();
    Steps(64 * 3, Frame);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(Near(CoinPosition(), stopped, 0.0f));
}

TEST_F(MoneyBulletViewTest, DestroyingThePoolEndsItsFlightsSilently) {
    Shoot(EnemyPosition(), GoalPosition());
    Steps(20, Frame);
    engine::SceneObject::Destroy(shooting->GetSceneObject());
    Steps(64 * 3, Frame);
    EXPECT_EQ(reached, 0);
}

} // namespace
