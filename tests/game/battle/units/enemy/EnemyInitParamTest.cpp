/*
 * Checks the parameter object an enemy is made from: its accessors return what the constructor was
 * given, its base height is interpolated between two lane locators, and it still answers after
 * those locators are destroyed. The fixture builds a small UI tree, and Make hands pointers into
 * it to each parameter object, so a test can destroy scene objects, step the engine and read the
 * same object again.
 */
#include "game/battle/units/enemy/EnemyInitParam.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;

// The enemy area of a canvas: a root holding the six locators an enemy is made with.
class EnemyInitParams : public enginetest::EngineFixture {
protected:
    EnemyInitParams()
        : root_(SceneObject::CreateUI("EnemyArea")), enemyRoot_(Locator("EnemyRoot", 0.0f)),
          start_(Locator("EnemyStart", 0.0f)), end_(Locator("EnemyEnd", 0.0f)),
          top_(Locator("EnemyGroundTop", 40.0f)), bottom_(Locator("EnemyGroundBottom", -60.0f)) {}

    engine::RectTransform& Locator(const char* name, float y) {
        auto& rect = *SceneObject::CreateUI(name, &root_).GetRectTransform();
        rect.SetLocalPosition({0.0f, y, 0.0f});
        return rect;
    }

    EnemyInitParam Make(float rate) {
        return EnemyInitParam(1001, "enemy/Slime", 1.5f, 30, 4, EnemyMovementType::Ground, &enemyRoot_,
                              &start_, &end_, &top_, &bottom_, rate);
    }

    // Has to stay the first member: members are initialised in declaration order, and Locator
    // parents each new object to root_.
    SceneObject& root_;
    engine::RectTransform& enemyRoot_;
    engine::RectTransform& start_;
    engine::RectTransform& end_;
    engine::RectTransform& top_;
    engine::RectTransform& bottom_;
};

// The numbers and the locator pointers all differ, so two arguments swapped on their way to the
// accessors would fail here.
TEST_F(EnemyInitParams, KeepEveryValueInItsPlace) {
    EnemyInitParam param = Make(0.25f);
    EXPECT_EQ(param.EnemyId(), 1001);
    EXPECT_EQ(param.AssetLabel(), "enemy/Slime");
    EXPECT_EQ(param.Scale(), 1.5f);
    EXPECT_EQ(param.Hp(), 30);
    EXPECT_EQ(param.Power(), 4);
    EXPECT_EQ(param.MovementType(), EnemyMovementType::Ground);
    EXPECT_EQ(param.Parent(), &enemyRoot_);
    EXPECT_EQ(param.StartLocator(), &start_);
    EXPECT_EQ(param.EndLocator(), &end_);
    EXPECT_EQ(param.LaneTop(), &top_);
    EXPECT_EQ(param.LaneBottom(), &bottom_);
    EXPECT_EQ(param.PositionYRate(), 0.25f);
}

struct BaseYCase {
    const char* name;
    float rate;
    float expectedY;
};
void PrintTo(const BaseYCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyInitParamBaseY : public EnemyInitParams, public testing::WithParamInterface<BaseYCase> {};

// The lane runs from y 40 (top, rate 0) to y -60 (bottom, rate 1); rates outside 0..1 are not clamped.
TEST_P(EnemyInitParamBaseY, InterpolatesFromLaneTopToLaneBottom) {
    // Height is top + (bottom - top) * rate: rate 0.25 gives 40 - 100 * 0.25 = 15, and rate 1.5
    // goes past the bottom to 40 - 150 = -110.
    EXPECT_FLOAT_EQ(Make(GetParam().rate).GetBaseY(), GetParam().expectedY);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyInitParamBaseY,
                         testing::Values(BaseYCase{"Top", 0.0f, 40.0f}, BaseYCase{"Bottom", 1.0f, -60.0f},
                                         BaseYCase{"Quarter", 0.25f, 15.0f},
                                         BaseYCase{"BeyondBottom", 1.5f, -110.0f},
                                         BaseYCase{"AboveTop", -0.5f, 90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyInitParams, LoseTheirLocatorsWithTheCanvasAndStandOnWhatIsLeft) {
    EnemyInitParam param = Make(0.5f);
    SceneObject::Destroy(top_.GetSceneObject());
    Step();
    EXPECT_EQ(param.LaneTop(), nullptr);
    EXPECT_EQ(param.Parent(), &enemyRoot_);
    {
        engine::LogCapture logs;
        // With the top gone, the height is the bottom's own -60, not the midpoint -10 that rate
        // 0.5 gave while both stood.
        EXPECT_EQ(param.GetBaseY(), -60.0f);
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, "enemy 1001"), 1u);
    }
    // Destroying the root takes its children along, so the parent and the remaining lane locator
    // read null as well.
    SceneObject::Destroy(root_);
    Step();
    EXPECT_EQ(param.Parent(), nullptr);
    EXPECT_EQ(param.LaneBottom(), nullptr);
    engine::LogCapture logs;
    // No lane locator is left to stand on, so the height falls back to 0, again with one logged
    // error.
    EXPECT_EQ(param.GetBaseY(), 0.0f);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "enemy 1001"), 1u);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
