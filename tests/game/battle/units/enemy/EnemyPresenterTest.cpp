// One enemy's behaviour on the battle canvas: where it is placed, how it walks or flies to the
// enemy end, the hand-over to its attack, the draw order by height and its death while moving.
#include "game/battle/units/enemy/EnemyPresenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/hit/DamageableCollision.h"

#include "EnemyTestSupport.h"

namespace enemytest {
namespace {

// Shipped rows the tests copy: a ground and a sky enemy.
constexpr int Slime = 1;
constexpr int Bat = 2;

class EnemyPresenterTest : public EnemyFixture {
protected:
    // The local x an enemy ends its way at: the end locator's x, measured from the start locator.
    float EndX() const {
        return Locator(LocatorType::EnemyEnd).LocalPosition().x -
               Locator(LocatorType::EnemyStart).LocalPosition().x;
    }
    // Steps until the enemy has moved or `limit` frames passed; answers the frames stepped.
    int FramesUntilItMoves(EnemyView& view, int limit = 200) {
        const Vector3 at = view.GetTransform().LocalPosition();
        for (int frame = 1; frame <= limit; ++frame) {
            Step(Frame);
            if (!(view.GetTransform().LocalPosition() == at)) {
                return frame;
            }
        }
        return limit + 1;
    }
};

TEST_F(EnemyPresenterTest, PlacesTheEnemyUnderTheRootInItsRangeOnItsBandAtItsScale) {
    const int id = AddRow(Slime, 901, [](EnemyMasterRow& row) {
        row.PosXRangeFront = 20;
        row.PosXRangeBack = 20;
        row.Scale = 1.25f;
    });
    std::set<int> xs;
    for (int i = 0; i < 40; ++i) {
        auto state = Make(id, 0.25f);
        ASSERT_NE(state, nullptr);
        EnemyView* view = ViewOf(*state);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetTransform().Parent(), &Locator(LocatorType::EnemyRoot));
        const Vector3 local = view->GetTransform().LocalPosition();
        EXPECT_EQ(local.x, std::floor(local.x));
        xs.insert(static_cast<int>(local.x));
        EXPECT_FLOAT_EQ(local.y, Param(id, 0.25f).GetBaseY());
        EXPECT_EQ(view->GetTransform().LocalScale(), Vector3(1.25f, 1.25f, 1.25f));
        EXPECT_EQ(state->Phase().Value(), EnemyPhase::Appear);
    }
    EXPECT_GE(*xs.begin(), -20);
    EXPECT_LE(*xs.rbegin(), 19);
    EXPECT_GT(xs.size(), 10u); // spread over the range
}

struct HopCase {
    const char* name;
    int countMin;
    int countMax;
    float moveTime;
    std::set<int> hops; // the counts the enemy may make
};
void PrintTo(const HopCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyHops : public EnemyPresenterTest, public testing::WithParamInterface<HopCase> {};

// A ground enemy hops count times, each JumpHeight high at its middle and back on its lane at its
// end, and stands at the enemy end when it starts attacking. A zero hop count makes no hop and a
// zero move time lands each hop at once; neither yields a NaN.
TEST_P(EnemyHops, HopsItsCountToTheEnemyEndThenAttacks) {
    const HopCase& c = GetParam();
    for (int run = 0; run < 6; ++run) {
        const int id = AddRow(Slime, 910 + run, [&c](EnemyMasterRow& row) {
            row.MoveCountMin = c.countMin;
            row.MoveCountMax = c.countMax;
            row.MoveTime = c.moveTime;
            row.MoveInterval = 0.125f;
            row.JumpHeight = 40.0f;
            row.MoveXEasingType = Orrin::Game::EasingType::Linear;
        });
        auto state = Make(id);
        ASSERT_NE(state, nullptr);
        EnemyView& view = *ViewOf(*state);
        const float baseY = view.GetTransform().LocalPosition().y;
        const float startX = view.GetTransform().LocalPosition().x;
        state->SetPhase(EnemyPhase::Move);
        // Followed while the enemy moves: the frame it attacks, its swing has begun.
        int landings = 0;
        float highest = baseY;
        Vector3 last = view.GetTransform().LocalPosition();
        std::set<float> landedXs;
        for (int frame = 0; frame < 800; ++frame) {
            Step(Frame);
            if (state->Phase().Value() != EnemyPhase::Move) {
                break;
            }
            last = view.GetTransform().LocalPosition();
            ASSERT_TRUE(std::isfinite(last.x) && std::isfinite(last.y)) << "frame " << frame;
            highest = std::max(highest, last.y);
            if (last.y == baseY && last.x != startX && landedXs.insert(last.x).second) {
                ++landings;
            }
        }
        ASSERT_EQ(state->Phase().Value(), EnemyPhase::Attack);
        EXPECT_TRUE(c.hops.count(landings)) << "made " << landings << " hops";
        if (landings > 0) {
            EXPECT_NEAR(last.x, EndX(), 1e-3f);
            if (c.moveTime > 0.0f) {
                EXPECT_NEAR(highest, baseY + 40.0f, 1e-3f);
            }
        } else {
            EXPECT_EQ(last.x, startX);
        }
        EXPECT_EQ(last.y, baseY);
        engine::SceneObject::Destroy(view.GetSceneObject());
        Step(Frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHops,
                         testing::Values(HopCase{"ExactlyThree", 3, 3, 0.25f, {3}},
                                         HopCase{"TwoOrThreeNeverFour", 2, 4, 0.25f, {2, 3}},
                                         HopCase{"ZeroCountMakesNoHop", 0, 0, 0.25f, {0}},
                                         HopCase{"ZeroMoveTimeLandsAtOnce", 2, 2, 0.0f, {2}},
                                         HopCase{"NegativeMoveTimeLandsAtOnce", 2, 2, -1.0f, {2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyPresenterTest, ASkyEnemyFliesStraightToTheEndInOneMoveTime) {
    const int id = AddRow(Bat, 920, [](EnemyMasterRow& row) {
        row.MoveTime = 0.5f;
        row.MoveInterval = 0.25f;
    });
    auto state = Make(id);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    const Vector3 start = view.GetTransform().LocalPosition();
    state->SetPhase(EnemyPhase::Move);
    ASSERT_LE(FramesUntilItMoves(view), 200);
    // The first frame of the flight has moved it by one frame's share.
    int flight = 1;
    while (view.GetTransform().LocalPosition().x > EndX() && flight < 200) {
        EXPECT_EQ(view.GetTransform().LocalPosition().y, start.y);
        Step(Frame);
        ++flight;
    }
    EXPECT_EQ(flight, 32); // 0.5 s of 1/64 s frames
    EXPECT_NEAR(view.GetTransform().LocalPosition().x, EndX(), 1e-3f);
    EXPECT_EQ(state->Phase().Value(), EnemyPhase::Move); // the interval runs
    Steps64(17);
    EXPECT_EQ(state->Phase().Value(), EnemyPhase::Attack);
}

TEST_F(EnemyPresenterTest, AnInstantFlightLandsWithoutANaN) {
    const int id = AddRow(Bat, 921, [](EnemyMasterRow& row) { row.MoveTime = 0.0f; });
    auto state = Make(id);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    state->SetPhase(EnemyPhase::Move);
    ASSERT_LE(FramesUntilItMoves(view), 200);
    EXPECT_NEAR(view.GetTransform().LocalPosition().x, EndX(), 1e-3f);
    EXPECT_TRUE(std::isfinite(view.GetTransform().LocalPosition().y));
    Steps64(40);
    EXPECT_EQ(state->Phase().Value(), EnemyPhase::Attack);
}

TEST_F(EnemyPresenterTest, HopsStandStillWhileTheUnitClockIsPaused) {
    const int id = AddRow(Slime, 930, [](EnemyMasterRow& row) {
        row.MoveCountMin = 1;
        row.MoveCountMax = 1;
        row.MoveTime = 0.5f;
    });
    auto state = Make(id);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    state->SetPhase(EnemyPhase::Move);
    ASSERT_LE(FramesUntilItMoves(view), 200);
    Steps64(4);
    BattleClocks::UnitClock().SetPaused(true);
    Step(Frame); // the timer's step of this frame reads the paused clock
    const Vector3 frozen = view.GetTransform().LocalPosition();
    Steps64(30);
    EXPECT_EQ(view.GetTransform().LocalPosition(), frozen);
    BattleClocks::UnitClock().SetPaused(false);
    Steps64(2);
    EXPECT_LT(view.GetTransform().LocalPosition().x, frozen.x);
}

// Three enemies in the ground band at rates 0.5, 1 and 0 stand at y 255, 180 and 330: they are drawn
// highest first, so the lowest one is in front of the others.
TEST_F(EnemyPresenterTest, TheEnemiesAreDrawnFromTheHighestToTheLowest) {
    auto middle = Make(Slime, 0.5f);
    auto low = Make(Slime, 1.0f);
    auto high = Make(Slime, 0.0f);
    ASSERT_TRUE(middle && low && high);
    const std::vector<EnemyView*> views = Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->InstanceId(), high->InstanceId());
    EXPECT_EQ(views[1]->InstanceId(), middle->InstanceId());
    EXPECT_EQ(views[2]->InstanceId(), low->InstanceId());
    EXPECT_FLOAT_EQ(views[0]->GetTransform().LocalPosition().y, 330.0f);
    EXPECT_FLOAT_EQ(views[2]->GetTransform().LocalPosition().y, 180.0f);
}

TEST_F(EnemyPresenterTest, AnEnemyKilledWhileMovingStopsAtOnceAndNeverAttacks) {
    const int id = AddRow(Slime, 940, [](EnemyMasterRow& row) {
        row.MoveCountMin = 3;
        row.MoveCountMax = 3;
        row.MoveTime = 0.5f;
    });
    auto state = Make(id);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    state->SetPhase(EnemyPhase::Move);
    ASSERT_LE(FramesUntilItMoves(view), 200);
    Steps64(5);
    state->TakeDamage(state->MaxHp());
    EXPECT_EQ(state->Phase().Value(), EnemyPhase::Dead);
    const Vector3 stopped = view.GetTransform().LocalPosition();
    int attacks = 0;
    auto counting = state->OnAttack().Subscribe([&attacks](float) { ++attacks; });
    Steps64(200);
    EXPECT_EQ(view.GetTransform().LocalPosition(), stopped);
    EXPECT_EQ(state->Phase().Value(), EnemyPhase::Dead);
    EXPECT_EQ(attacks, 0);
}

TEST_F(EnemyPresenterTest, TheStateFollowsTheViewsRootAndHitsOnTheColliderDamageTheState) {
    auto state = Make(Slime);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    Step(Frame);
    EXPECT_EQ(state->Position().Value(), view.RootWorldPosition());
    view.GetTransform().SetLocalPosition(view.GetTransform().LocalPosition() + Vector3(-50.0f, 0.0f, 0.0f));
    Step(Frame);
    EXPECT_EQ(state->Position().Value(), view.RootWorldPosition());

    ASSERT_NE(view.Damageable(), nullptr);
    EXPECT_EQ(view.Damageable()->DamageableId(), state->InstanceId());
    view.Damageable()->TakeDamage(10.0f);
    EXPECT_EQ(state->Hp().Value(), state->MaxHp() - 10.0f);
    EXPECT_FLOAT_EQ(view.HpGauge()->CurrentRate(), state->HpRate().Value());
}

// An enemy whose row gives it no HP is logged by its state; its gauge is fed a rate of 0, never a NaN.
TEST_F(EnemyPresenterTest, AnEnemyWithoutHpFeedsItsGaugeNoNaN) {
    const int id = AddRow(Slime, 950, [](EnemyMasterRow& row) { row.Hp = 0; });
    engine::LogCapture logs;
    auto state = Make(id);
    ASSERT_NE(state, nullptr);
    EnemyView& view = *ViewOf(*state);
    ASSERT_NE(view.HpGauge(), nullptr);
    EXPECT_EQ(view.HpGauge()->CurrentRate(), 0.0f);
    state->TakeDamage(1.0f);
    Step(Frame);
    EXPECT_FALSE(std::isnan(view.HpGauge()->CurrentRate()));
    EXPECT_FALSE(std::isnan(view.HpGauge()->DamageRate()));
}

} // namespace
} // namespace enemytest
