/*
 * Runs a kinematic body with a trigger box through a few engine frames beside a second trigger
 * box. The body's flag, its position and the log of enter reports are then compared with what was
 * set up.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

class EnterRecorder : public engine::Component {
public:
    // Keeps a reference, so the test reads the entries straight from its own vector.
    explicit EnterRecorder(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnTriggerEnter(engine::Component& other) override {
        log_.push_back(GetSceneObject().Name() + " enter " + other.GetSceneObject().Name());
    }

private:
    std::vector<std::string>& log_;
};

class Rigidbody2DTest : public enginetest::EngineFixture {};

// The flag only tells scripts who moves the body: the physics step neither moves a kinematic body
// nor treats its colliders differently, and never changes the flag.
TEST_F(Rigidbody2DTest, KinematicFlagIsOffByDefaultAndChangesNothingInThePhysicsStep) {
    std::vector<std::string> log;
    SceneObject& carried = SceneObject::Create("Carried");
    // Off the origin, so a reset position would show, yet close enough for the box to overlap the
    // wall's.
    carried.GetTransform().SetPosition({0.25f, 0.0f, 0.0f});
    auto& body = carried.AddComponent<engine::Rigidbody2D>();
    EXPECT_FALSE(body.IsKinematic());
    carried.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
    carried.AddComponent<EnterRecorder>(log);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);

    // Set before the first frame, so the enter report itself comes while the body is kinematic.
    body.SetKinematic(true);
    for (int frame = 0; frame < 4; ++frame) {
        Step();
    }
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(carried.GetTransform().Position(), engine::Vector3(0.25f, 0.0f, 0.0f));
    // One entry although the overlap lasts: enter is not repeated, and the wall has no recorder to
    // log its side.
    EXPECT_EQ(log, (std::vector<std::string>{"Carried enter Wall"}));
    body.SetKinematic(false);
    EXPECT_FALSE(body.IsKinematic());
}

} // namespace
