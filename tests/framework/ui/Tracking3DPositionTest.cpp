/*
 * Checks that a UI element follows the place where a 3D target shows, frame by frame, with
 * optional clamping to its parent's rectangle. PlaceTarget puts the target at a chosen local
 * point, ElementAfterFrame runs one frame and reads the element back, and the tests compare the
 * two. The cameras are set up so that one world unit equals one local unit, which lets expected
 * values be written as plain offsets. The clamp arithmetic is also tested alone, without a scene.
 */
#include "framework/ui/Tracking3DPosition.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A 1080 x 1920 parent area centred on its pivot, whose rect runs from (-540, -960), and a
// 100 x 100 element in it. Both cameras are orthographic views of the same 1080 x 1920 world
// window centred on the area's pivot, so a world point d away from the pivot (in x and y) shows
// at local d in the area; a target at world z below the cameras' is behind them.
class Tracking3DPositionTest : public enginetest::EngineFixture {
protected:
    Tracking3DPositionTest() {
        SceneObject& area = SceneObject::CreateUI("Area");
        area.GetRectTransform()->SetSizeDelta({1080.0f, 1920.0f});
        // MakeCamera and PlaceTarget both work relative to pivot, so it has to be read before
        // either is called.
        pivot = area.GetTransform().Position();
        SceneObject& element = SceneObject::CreateUI("Element", &area);
        elementRect = element.GetRectTransform();
        elementRect->SetSizeDelta({100.0f, 100.0f});
        // An unusual starting place, neither zero nor a target position, so the tests for missing
        // references can tell an untouched element from a moved one.
        elementRect->SetLocalPosition({11.0f, 22.0f, 0.0f});
        tracking = &element.AddComponent<Fw::Tracking3DPosition>();
        worldCamera = &MakeCamera("WorldCamera");
        uiCamera = &MakeCamera("UiCamera");
        target = &SceneObject::Create("Target").GetTransform();
    }
    engine::Camera& MakeCamera(const char* name) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(pivot + Vector3(0.0f, 0.0f, -10.0f));
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        // The orthographic size is half the height of the view: 960 gives the 1920 units of the
        // parent area.
        camera.SetOrthographicSize(960.0f);
        return camera;
    }
    // Puts the target where the cameras show it at local `point` of the area, `depth` in front.
    void PlaceTarget(Vector2 point, float depth = 10.0f) {
        // The cameras stand at z -10 from the pivot. Depth 10 therefore puts the target level with
        // the pivot, and depth -10 puts it at z -20, which is 10 units behind them.
        target->SetPosition(pivot + Vector3(point.x, point.y, depth - 10.0f));
    }
    Vector2 ElementAfterFrame() {
        Step();
        const Vector3 position = elementRect->LocalPosition();
        EXPECT_NEAR(position.z, 0.0f, 1e-3f);
        return {position.x, position.y};
    }

    Vector3 pivot;
    engine::RectTransform* elementRect = nullptr;
    Fw::Tracking3DPosition* tracking = nullptr;
    engine::Camera* worldCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Transform* target = nullptr;
};

// One row of the table: projected is the input in area coordinates and expected is the element's
// local position after one frame.
struct TrackCase {
    const char* name;
    bool clamp;
    Vector2 projected; // where the target shows in the area
    bool behind;
    Vector2 expected;
};

TEST_F(Tracking3DPositionTest, ElementFollowsTheProjectedTargetAndClampsWhenAsked) {
    // Clamping starts only once the projected point itself leaves the area, and then pulls the
    // whole element in. The right limit is 540 - 50 = 490, so 540.5 becomes 490, while 520 stays
    // although the element then reaches 570. Behind the camera the point is negated first: -800
    // becomes 800, then 490.
    const TrackCase cases[] = {
        {"inside", true, {120.0f, -340.0f}, false, {120.0f, -340.0f}},
        {"off the right edge is pulled fully inside", true, {700.0f, 0.0f}, false, {490.0f, 0.0f}},
        {"inside but overhanging stays", true, {520.0f, 0.0f}, false, {520.0f, 0.0f}},
        {"off a corner", true, {-900.0f, 1500.0f}, false, {-490.0f, 910.0f}},
        {"just past the right edge is pulled in", true, {540.5f, 0.0f}, false, {490.0f, 0.0f}},
        {"just inside the left edge stays", true, {-539.5f, 0.0f}, false, {-539.5f, 0.0f}},
        {"behind the camera shows mirrored", true, {200.0f, -300.0f}, true, {-200.0f, 300.0f}},
        {"behind the camera, mirrored then clamped", true, {-800.0f, 0.0f}, true, {490.0f, 0.0f}},
        {"clamping off follows off the area", false, {700.0f, -1200.0f}, false, {700.0f, -1200.0f}},
        {"clamping off does not mirror", false, {200.0f, -300.0f}, true, {200.0f, -300.0f}},
    };
    tracking->SetTrackParams(target, worldCamera, uiCamera);
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        tracking->SetClampScreenEdge(c.clamp);
        PlaceTarget(c.projected, c.behind ? -10.0f : 10.0f);
        const Vector2 position = ElementAfterFrame();
        EXPECT_NEAR(position.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(position.y, c.expected.y, 1e-2f);
    }
}

TEST_F(Tracking3DPositionTest, OffsetIsAddedInWorldAxesBeforeProjection) {
    tracking->SetTrackParams(target, worldCamera, uiCamera);
    // The target projects to (100, 100), and with one world unit per local unit the offset arrives
    // unscaled, giving (130, 150).
    tracking->SetOffset({30.0f, 50.0f, 0.0f});
    PlaceTarget({100.0f, 100.0f});
    const Vector2 position = ElementAfterFrame();
    EXPECT_NEAR(position.x, 130.0f, 1e-2f);
    EXPECT_NEAR(position.y, 150.0f, 1e-2f);
}

TEST_F(Tracking3DPositionTest, ElementFollowsTheTargetEveryFrame) {
    tracking->SetTrackParams(target, worldCamera, uiCamera);
    // The parameters are set once, before the loop, so the element has to read the target's
    // position afresh in each frame.
    for (float x : {-100.0f, 0.0f, 250.0f}) {
        PlaceTarget({x, 40.0f});
        EXPECT_NEAR(ElementAfterFrame().x, x, 1e-2f);
    }
}

TEST_F(Tracking3DPositionTest, AnyMissingReferenceLeavesTheElementWhereItIs) {
    PlaceTarget({300.0f, 300.0f});
    struct Missing {
        engine::Transform* target;
        engine::Camera* world;
        engine::Camera* ui;
    };
    // Three rows drop one reference each and the last drops all three. The target waits at (300,
    // 300), so an element that moved anyway would leave (11, 22).
    const Missing cases[] = {{nullptr, worldCamera, uiCamera},
                             {target, nullptr, uiCamera},
                             {target, worldCamera, nullptr},
                             {nullptr, nullptr, nullptr}};
    for (const Missing& c : cases) {
        tracking->SetTrackParams(c.target, c.world, c.ui);
        const Vector2 position = ElementAfterFrame();
        EXPECT_FLOAT_EQ(position.x, 11.0f);
        EXPECT_FLOAT_EQ(position.y, 22.0f);
    }
    // A camera destroyed after it was set counts as missing: the element stays where it was.
    tracking->SetTrackParams(target, worldCamera, uiCamera);
    // Destruction is deferred to the end of the frame, so the element may still follow the target
    // once. That is why the comparison uses last rather than (11, 22), and why the target is moved
    // only afterwards.
    SceneObject::Destroy(worldCamera->GetSceneObject());
    const Vector2 last = ElementAfterFrame(); // the camera goes at the end of this frame
    PlaceTarget({-250.0f, 100.0f});
    const Vector2 position = ElementAfterFrame();
    EXPECT_EQ(tracking->TargetCamera(), nullptr);
    EXPECT_FLOAT_EQ(position.x, last.x);
    EXPECT_FLOAT_EQ(position.y, last.y);
}

TEST_F(Tracking3DPositionTest, ElementOutsideAUiParentWarnsOnceAndStays) {
    // Made with Create rather than CreateUI, so the element's parent is no UI rectangle and there
    // is no area to position it in.
    SceneObject& holder = SceneObject::Create("PlainParent");
    SceneObject& element = SceneObject::CreateUI("Loose", &holder);
    element.GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});
    auto& loose = element.AddComponent<Fw::Tracking3DPosition>();
    loose.SetTrackParams(target, worldCamera, uiCamera);
    PlaceTarget({300.0f, 300.0f});
    engine::LogCapture log;
    // Three frames with the same bad parent must give one warning, so the message is not repeated
    // per frame.
    Steps(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "must be UI rectangles"), 1u);
    EXPECT_FLOAT_EQ(element.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(element.GetTransform().LocalPosition().y, 6.0f);
}

TEST(Tracking3DPositionClamp, EachAxisIsPulledIntoTheShrunkParent) {
    const engine::Rect parent{-540.0f, -960.0f, 1080.0f, 1920.0f};
    // Half the size is taken off each side: x may run from -490 to 490 and y from -860 to 860. The
    // point (0, 900) lies inside the parent yet becomes 860, so this function clamps without the
    // exemption for overhanging elements seen in the table above.
    const Vector2 size{100.0f, 200.0f};
    struct Case {
        Vector2 point;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{-600.0f, 0.0f}, {-490.0f, 0.0f}},
        {{600.0f, -2000.0f}, {490.0f, -860.0f}},
        {{0.0f, 900.0f}, {0.0f, 860.0f}},
    };
    for (const Case& c : cases) {
        const Vector2 clamped = Fw::Tracking3DPosition::ClampToParent(parent, c.point, size);
        EXPECT_FLOAT_EQ(clamped.x, c.expected.x);
        EXPECT_FLOAT_EQ(clamped.y, c.expected.y);
    }
}

} // namespace
