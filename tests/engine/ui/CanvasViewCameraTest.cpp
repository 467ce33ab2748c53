// A world-space canvas without a camera of its own is seen through the main camera: each draw pass
// finds it once for all its graphics, and the next pass (and every question outside a pass) finds
// it anew, so switching the main camera moves the drawn canvas from the next frame on.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::SceneObject;
using uitest::Near;

const Rgba8 kBlack{0, 0, 0, 255};
const Rgba8 kRed{255, 0, 0, 255};

// The canvas is 1080 x 1920 units at 192 units a world unit, framed by an orthographic camera of
// size 5 (ten world units high); a red square sits at its centre on black. The second main camera
// stands one world unit to the right, so through it the square shows 192 units to the left.
class CanvasViewCamera : public uitest::UiFixture {
protected:
    CanvasViewCamera() {
        canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
        auto& rect = *canvasObject->GetRectTransform();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta({1080.0f, 1920.0f});
        canvasObject->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        canvasObject->GetTransform().SetLocalScale({1.0f / 192.0f, 1.0f / 192.0f, 1.0f / 192.0f});
        Fill("Backdrop", *canvasObject, engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Black());
        Box("Square", *canvasObject, {0.0f, 0.0f}, {100.0f, 100.0f})
            .AddComponent<engine::ui::Image>()
            .SetColor(Color::Red());
        first = &MainCamera("First", 0.0f);
        second = &MainCamera("Second", 1.0f);
        second->GetSceneObject().SetActive(false);
    }

    engine::Camera& MainCamera(const std::string& name, float x) {
        SceneObject& object = SceneObject::Create(name);
        object.SetTag(engine::Camera::kMainCameraTag);
        object.GetTransform().SetPosition({x, 0.0f, -10.0f});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.0f);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }
    // Canvas units from the canvas centre.
    Rgba8 At(float x, float y) { return renderer->ReadCanvasPixel({540.0f + x, 960.0f + y}); }

    engine::Camera* first = nullptr;
    engine::Camera* second = nullptr;
};

TEST_F(CanvasViewCamera, EachPassIsSeenThroughTheMainCameraOfItsFrame) {
    Step();
    EXPECT_EQ(canvas->ViewCamera(), first);
    EXPECT_TRUE(Near(At(0.0f, 0.0f), kRed));
    EXPECT_TRUE(Near(At(-192.0f, 0.0f), kBlack));

    first->GetSceneObject().SetActive(false);
    second->GetSceneObject().SetActive(true);
    EXPECT_EQ(canvas->ViewCamera(), second) << "outside a pass the camera is found at each ask";
    Step();
    EXPECT_TRUE(Near(At(-192.0f, 0.0f), kRed)) << "the next pass draws through the new camera";
    EXPECT_TRUE(Near(At(0.0f, 0.0f), kBlack));

    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(canvas->ViewCamera(), nullptr) << "no main camera: the default view";
}

} // namespace
