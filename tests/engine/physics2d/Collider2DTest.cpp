#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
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
// A box turned `degrees` counter-clockwise about its centre.
Shape TurnedBox(float x, float y, float halfWidth, float halfHeight, float degrees) {
    Shape shape = Box(x, y, halfWidth, halfHeight);
    float radians = degrees * engine::Mathf::Deg2Rad;
    shape.axisX = {engine::Mathf::Cos(radians), engine::Mathf::Sin(radians)};
    return shape;
}
Shape Circle(float x, float y, float radius) {
    Shape shape;
    shape.circle = true;
    shape.center = {x, y};
    shape.radius = radius;
    return shape;
}

// Two shapes and whether they overlap, tried both ways round.
struct OverlapCase {
    const char* name;
    Shape a;
    Shape b;
    bool overlap;
};

TEST(Collider2DShape, OverlapTestsEachPairOfKindsAndCountsTouching) {
    const OverlapCase cases[] = {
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
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape::Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(Shape::Overlap(c.b, c.a), c.overlap);
    }
}

// Every case sits where the shapes' world-axis bounds meet, so only the turned shapes decide.
TEST(Collider2DShape, TurnedBoxesOverlapByTheirTrueShape) {
    const OverlapCase cases[] = {
        // A diamond (half diagonal 1.414) and a box off its edge: the bounds meet, the shapes do not.
        {"box off a diamond's edge", TurnedBox(0, 0, 1, 1, 45), Box(1.6f, 1.6f, 0.5f, 0.5f), false},
        {"box at a diamond's tip", TurnedBox(0, 0, 1, 1, 45), Box(2.0f, 0, 0.7f, 0.7f), true},
        {"thin boxes crossing as an X", TurnedBox(0, 0, 2, 0.1f, 30), TurnedBox(0.5f, 0, 2, 0.1f, -30), true},
        // Parallel at 45 degrees, 0.5 apart across their length (0.2 thick together).
        {"parallel turned boxes apart", TurnedBox(0, 0, 2, 0.1f, 45),
         TurnedBox(-0.3536f, 0.3536f, 2, 0.1f, 45), false},
        {"turned box reaching over an upright one", TurnedBox(0, 0, 2, 0.1f, 90), Box(0, 1.5f, 0.2f, 0.2f),
         true},
        // Unturned, the box's corner (1, 1) would be inside the circle.
        {"circle off a diamond's edge", TurnedBox(0, 0, 1, 1, 45), Circle(1.2f, 1.2f, 0.5f), false},
        // Unturned, the box's side at x 1 would be 0.7 away.
        {"circle at a diamond's tip", TurnedBox(0, 0, 1, 1, 45), Circle(1.7f, 0, 0.35f), true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape::Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(Shape::Overlap(c.b, c.a), c.overlap);
    }
    // The sweep's x span of a turned box covers its corners.
    Shape diamond = TurnedBox(3, 0, 1, 1, 45);
    EXPECT_NEAR(diamond.MinX(), 3 - 1.41421356f, 1e-5f);
    EXPECT_NEAR(diamond.MaxX(), 3 + 1.41421356f, 1e-5f);
    EXPECT_FLOAT_EQ(TurnedBox(0, 0, 2, 0.5f, 90).MaxX(), 0.5f);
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

TEST_F(Collider2DFollowsTransform, BoxesAndOffsetsTurnWithTheWorldZRotation) {
    // The parent's turn and scale reach the child: a lossy rotation of 90 + 30 degrees.
    engine::SceneObject& parent = engine::SceneObject::Create("parent");
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    engine::SceneObject& child = engine::SceneObject::Create("child", &parent);
    child.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});
    child.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});

    auto& box = child.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 2.0f});
    box.SetOffset({0.5f, 1.0f});
    Shape shape = box.Shape();
    // Extents stay along the box's own axes; the offset (1, 2) after scaling turns by 120 degrees.
    EXPECT_FLOAT_EQ(shape.halfSize.x, 1.0f);
    EXPECT_FLOAT_EQ(shape.halfSize.y, 2.0f);
    EXPECT_NEAR(shape.axisX.x, -0.5f, 1e-5f);
    EXPECT_NEAR(shape.axisX.y, 0.8660254f, 1e-5f);
    EXPECT_NEAR(shape.center.x, 10.0f + (-0.5f * 1.0f - 0.8660254f * 2.0f), 1e-4f);
    EXPECT_NEAR(shape.center.y, 1.0f + (0.8660254f * 1.0f - 0.5f * 2.0f), 1e-4f);

    auto& circle = child.AddComponent<engine::CircleCollider2D>();
    circle.SetOffset({1.0f, 0.0f});
    Shape circleShape = circle.Shape();
    EXPECT_NEAR(circleShape.center.x, 10.0f - 1.0f, 1e-4f);
    EXPECT_NEAR(circleShape.center.y, 1.0f + 1.7320508f, 1e-4f);

    // A quarter turn is exact: the extents swap on the world axes without rounding.
    engine::SceneObject& turned = engine::SceneObject::Create("turned");
    turned.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});
    turned.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    turned.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    auto& quarterBox = turned.AddComponent<engine::BoxCollider2D>();
    quarterBox.SetSize({1.0f, 2.0f});
    quarterBox.SetOffset({0.5f, 1.0f});
    Shape quarter = quarterBox.Shape();
    EXPECT_EQ(quarter.axisX, (engine::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(quarter.MinX(), 8.0f - 2.0f);
    EXPECT_EQ(quarter.MaxX(), 8.0f + 2.0f);
    EXPECT_EQ(quarter.center, (engine::Vector2{10.0f - 2.0f, 1.0f + 1.0f}));
}

} // namespace
