#include <gtest/gtest.h>

#include "game/battle/units/hiteffect/HitEffectTestSupport.h"

namespace hiteffecttest {
namespace {

// A hit point: x and y in canvas units from the canvas centre, z in world units as the attack had it.
struct HitPoint {
    const char* name;
    Vector3 canvasPoint;
};

class HitEffectPresenterTest : public HitEffectFixture, public ::testing::WithParamInterface<HitPoint> {};

TEST_P(HitEffectPresenterTest, ShowsAtTheHitPointFlatOnTheEffectLayer) {
    const Vector3 point = GetParam().canvasPoint;
    Vector3 world = CanvasPoint(point.x, point.y);
    world.z = point.z; // world units: the parent lies at z 0
    auto create = factory->Create(Param(world), {});
    ASSERT_TRUE(create.IsDone() && !create.IsFaulted());
    HitEffectView* view = create.Result().View.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().Parent(), &Locator(LocatorType::Effect));
    const Vector3 local = view->GetTransform().LocalPosition();
    EXPECT_TRUE(Near(local, {point.x, point.y, 0.0f}, 1e-2f));
    const Vector3 shown = view->GetTransform().Position();
    EXPECT_NEAR(shown.x, world.x, 1e-4f);
    EXPECT_NEAR(shown.y, world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Points, HitEffectPresenterTest,
                         ::testing::Values(HitPoint{"InThePlane", {120.0f, 300.0f, 0.0f}},
                                           HitPoint{"InFront", {-300.0f, 420.0f, 5.0f}},
                                           HitPoint{"Behind", {0.0f, -60.0f, -3.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hiteffecttest
