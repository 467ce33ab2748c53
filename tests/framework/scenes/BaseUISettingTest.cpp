/*
 * Checks what happens when a canvas object carrying the setting component wakes: an event system
 * is created if none is current, and the canvas may be moved to the shared tagged camera.
 * WakeCanvas prepares each canvas and wakes it last, because the component does its work during
 * that wake-up. The camera cases then run one frame before looking, so that a pending destruction
 * of the canvas's own camera has taken effect.
 */
#include "framework/scenes/BaseUISetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::Camera;
using engine::SceneObject;
using engine::input::EventSystem;

// Walks down from every root of the active scene, so event systems in other loaded scenes are not
// counted.
std::size_t EventSystemCount() {
    std::size_t count = 0;
    for (SceneObject* root : engine::Engine::Current().ActiveScene().Roots()) {
        count += root->GetComponentsInChildren<EventSystem>().size();
    }
    return count;
}

class BaseUISettingTest : public enginetest::EngineFixture {
protected:
    Camera& MakeCamera(const std::string& name, const std::string& tag) {
        SceneObject& object = SceneObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }
    // The UI scene's canvas as a builder makes it: inactive while wired, then woken.
    engine::ui::Canvas& WakeCanvas(Camera* own) {
        SceneObject& object = SceneObject::CreateUI("Canvas", nullptr, false);
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
        canvas.SetWorldCamera(own);
        object.AddComponent<Fw::BaseUISetting>();
        // The component acts inside this call, with no frame needed, so the render mode and camera
        // must be set before it.
        object.SetActive(true);
        return canvas;
    }
};

TEST_F(BaseUISettingTest, CreatesOneEventSystemWithItsPointerModuleOnlyWhenNoneIsCurrent) {
    WakeCanvas(nullptr);
    ASSERT_NE(EventSystem::Current(), nullptr);
    SceneObject& created = EventSystem::Current()->GetSceneObject();
    EXPECT_EQ(created.Name(), std::string(Fw::BaseUISetting::kEventSystemName));
    EXPECT_NE(created.GetComponent<engine::input::PointerInputModule>(), nullptr);

    // A second UI scene finds it.
    WakeCanvas(nullptr);
    // The count rules out a second event system, and the comparison below rules out a replacement
    // for the first.
    EXPECT_EQ(EventSystemCount(), 1u);
    EXPECT_EQ(EventSystem::Current(), created.GetComponent<EventSystem>());
}

// Which camera the canvas ends up with, for each camera it brought and whether the shared UI
// camera exists.
enum class Own { None, Plain, Kept, TheShared };
// One row of the camera table. Own::None starts the canvas without a camera, so its
// expectOwnDestroyed must be false.
struct CameraCase {
    const char* name;
    bool sharedExists;
    Own own;
    bool expectShared; // else the canvas keeps what it had
    bool expectOwnDestroyed;
};

class BaseUISettingCamera : public BaseUISettingTest, public testing::WithParamInterface<CameraCase> {};

TEST_P(BaseUISettingCamera, HandsTheCanvasToTheSharedUICamera) {
    const CameraCase& c = GetParam();
    Camera* shared =
        c.sharedExists ? &MakeCamera("UICamera", std::string(Fw::BaseUISetting::kUICameraTag)) : nullptr;
    Camera* own = nullptr;
    switch (c.own) {
    case Own::None:
        break;
    case Own::Plain:
        own = &MakeCamera("CanvasCamera", "Untagged");
        break;
    case Own::Kept:
        own = &MakeCamera("CanvasCamera", std::string(Fw::BaseUISetting::kKeepCameraTag));
        break;
    // Both pointers name one camera here, so destroying the canvas's own camera would also take
    // away the shared one.
    case Own::TheShared:
        own = shared;
        break;
    }
    // The handle reads as null once the camera is destroyed. The raw pointer would dangle, so
    // after the step it is only compared with null.
    engine::Ref<Camera> ownHandle(own);
    engine::LogCapture capture;

    engine::ui::Canvas& canvas = WakeCanvas(own);
    Step();

    EXPECT_EQ(canvas.WorldCamera(), c.expectShared ? shared : ownHandle.Get());
    // The null check on own matters for NoCameraGetsTheSharedOne: its handle is empty from the
    // start and would otherwise count as a destroyed camera.
    EXPECT_EQ(own != nullptr && ownHandle.Get() == nullptr, c.expectOwnDestroyed);
    if (shared) {
        EXPECT_NE(SceneObject::FindWithTag(Fw::BaseUISetting::kUICameraTag), nullptr);
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseUISettingCamera,
    testing::Values(CameraCase{"NoSharedCameraKeepsItsOwn", false, Own::Plain, false, false},
                    CameraCase{"NoCameraGetsTheSharedOne", true, Own::None, true, false},
                    CameraCase{"PlainCameraIsReplacedAndDestroyed", true, Own::Plain, true, true},
                    CameraCase{"KeepTaggedCameraStays", true, Own::Kept, false, false},
                    CameraCase{"SharedCameraIsNotDestroyed", true, Own::TheShared, true, false}),
    [](const testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST_F(BaseUISettingTest, AnObjectWithoutACanvasIsReported) {
    // With the shared camera present, its absence cannot be the cause of the error expected below.
    MakeCamera("UICamera", std::string(Fw::BaseUISetting::kUICameraTag));
    engine::LogCapture capture;
    // This object is created active, so the component runs as it is added and the capture has to
    // exist already.
    SceneObject::CreateUI("NoCanvas").AddComponent<Fw::BaseUISetting>();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "needs a Canvas"), 1u);
    EXPECT_NE(EventSystem::Current(), nullptr); // the event system came first
}

} // namespace
