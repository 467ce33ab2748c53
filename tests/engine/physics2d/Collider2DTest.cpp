#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using Shape = engine::Collider2D::WorldShape;

Shape Box(float x, float y, float halfWidth, float halfHeight) {
    Shape shape;
    shape.center = {x, y};
    shape.halfSize = {halfWidth, halfHeight};
    return shape;
}
Shape Circle(float x, float y, float radius) {
    Shape shape;
    shape.circle = true;
    shape.center = {x, y};
    shape.radius = radius;
    return shape;
}

TEST(Collider2DShape, OverlapTestsEachPairOfKindsAndCountsTouching) {
    struct Case {
        const char* name;
        Shape a;
        Shape b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes crossing", Box(0, 0, 1, 1), Box(1.5f, 1.5f, 1, 1), true},
        {"boxes touching edges", Box(0, 0, 1, 1), Box(2, 0, 1, 1), true},
        {"boxes apart on y only", Box(0, 0, 1, 1), Box(0, 2.5f, 1, 1), false},
        {"circles crossing", Circle(0, 0, 1), Circle(1.5f, 0, 1), true},
        {"circles apart", Circle(0, 0, 1), Circle(1.5f, 1.5f, 1), false},
        {"circle beside a box side", Box(0, 0, 1, 1), Circle(1.5f, 0, 0.6f), true},
        // Inside the boxes' corner square but outside the corner's reach.
        {"circle off a box corner", Box(0, 0, 1, 1), Circle(1.5f, 1.5f, 0.6f), false},
        {"circle around a box", Circle(0, 0, 5), Box(0, 0, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape::Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(Shape::Overlap(c.b, c.a), c.overlap);
    }
}

using Collider2DFollowsTransform = enginetest::EngineFixture;

TEST_F(Collider2DFollowsTransform, ShapesTakeWorldPositionLossyScaleAndScaledOffset) {
    engine::SceneObject& parent = engine::SceneObject::Create("parent");
    parent.GetTransform().SetLocalScale({2.0f, -3.0f, 1.0f});
    engine::SceneObject& child = engine::SceneObject::Create("child", &parent);
    child.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});

    auto& box = child.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 2.0f});
    box.SetOffset({0.5f, 1.0f});
    Shape boxShape = box.Shape();
    EXPECT_FALSE(boxShape.circle);
    EXPECT_FLOAT_EQ(boxShape.center.x, 11.0f);
    EXPECT_FLOAT_EQ(boxShape.center.y, -2.0f); // mirrored on y
    EXPECT_FLOAT_EQ(boxShape.halfSize.x, 1.0f);
    EXPECT_FLOAT_EQ(boxShape.halfSize.y, 3.0f);

    auto& circle = child.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.5f);
    Shape circleShape = circle.Shape();
    EXPECT_TRUE(circleShape.circle);
    EXPECT_FLOAT_EQ(circleShape.center.x, 10.0f);
    EXPECT_FLOAT_EQ(circleShape.radius, 1.5f); // the larger scale
}

} // namespace
