#include "engine/video/VideoScreen.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "support/RenderTestSupport.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vector2;
using rendertest::Near;

std::shared_ptr<engine::Sprite> Solid(int width, int height, Rgba8 color) {
    return engine::Sprite::Create(rendertest::SolidTexture(width, height, color));
}

// A clip on the default 1080 x 1920 frame: a 100 px red square at half alpha at (200, -300) from
// the frame's centre, and a 100 px blue square loaded from "video/blue", doubled, at (-300, 500).
std::shared_ptr<engine::VideoClip> TwoSquares(Color background) {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->duration = 2.0f;
    clip->background = background;
    engine::VideoLayer red;
    red.name = "red";
    red.sprite = Solid(100, 100, {255, 0, 0, 255});
    red.position = {200.0f, -300.0f, 0.0f};
    red.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    engine::VideoLayer blue;
    blue.name = "blue";
    blue.spriteAddress = "video/blue";
    blue.position = {-300.0f, 500.0f, 0.0f};
    blue.scale = {2.0f, 2.0f, 1.0f};
    clip->layers = {red, blue};
    return clip;
}

struct Patch : engine::IRenderLayer {
    int SortingOrder() const override { return 0; }
    void Render(engine::Renderer& renderer) override {
        renderer.FillRect(engine::Rect(900.0f, 1700.0f, 100.0f, 100.0f), Color::Yellow());
    }
};

// The UI fixture's 540 x 960 surface shows the 1080 x 1920 canvas; "video/blue" is a code asset
// that counts its loads.
class VideoScreenTest : public uitest::UiFixture {
protected:
    VideoScreenTest() {
        engine::Assets::RegisterCode("video/blue", "sprite", [this] {
            ++blueLoads;
            return std::static_pointer_cast<engine::Asset>(Solid(100, 100, {0, 0, 255, 255}));
        });
    }
    Rgba8 At(Vector2 canvasPoint) { return renderer->ReadCanvasPixel(canvasPoint); }
    int blueLoads = 0;
};

TEST_F(VideoScreenTest, FullScreenVideoShowsItsLayersAtTheirPlacesAboveTheCameras) {
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(Color::Green());
    Patch patch;
    auto patchRegistration = renderSystem->AddLayer(patch);
    auto& player = engine::SceneObject::Create("Splash").AddComponent<engine::VideoPlayer>();
    player.SetPlayOnAwake(false);
    player.SetClip(TwoSquares(Color(0.1f, 0.1f, 0.1f, 1.0f)));
    Step();
    EXPECT_TRUE(Near(At({100.0f, 100.0f}), {0, 255, 0, 255})); // nothing to show before playing
    EXPECT_EQ(blueLoads, 0);

    player.Play();
    Steps(3);
    const Rgba8 background{26, 26, 26, 255};
    EXPECT_TRUE(Near(At({100.0f, 100.0f}), background));         // the clip's background hides the camera
    EXPECT_TRUE(Near(At({950.0f, 1750.0f}), background));        // and the lower-ordered layer
    EXPECT_TRUE(Near(At({740.0f, 660.0f}), {141, 13, 13, 255})); // red at half alpha
    EXPECT_TRUE(Near(At({740.0f + 45.0f, 660.0f - 45.0f}), {141, 13, 13, 255}));
    EXPECT_TRUE(Near(At({740.0f + 55.0f, 660.0f}), background));
    EXPECT_TRUE(Near(At({240.0f + 95.0f, 1460.0f + 95.0f}), {0, 0, 255, 255})); // blue, 200 px wide
    EXPECT_TRUE(Near(At({240.0f + 105.0f, 1460.0f}), background));
    EXPECT_EQ(blueLoads, 1); // resolved once, not every frame
    EXPECT_EQ(engine::Assets::HandleCount("video/blue"), 1);

    player.SetSortingOrder(-1); // now under the order-0 layer
    Step();
    EXPECT_TRUE(Near(At({950.0f, 1750.0f}), {255, 255, 0, 255}));
    player.SetClip(nullptr); // the clip goes, and with it the loaded sprite's handle
    Step();
    EXPECT_EQ(engine::Assets::HandleCount("video/blue"), 0);
    EXPECT_TRUE(Near(At({100.0f, 100.0f}), {0, 255, 0, 255}));
}

TEST_F(VideoScreenTest, VideoIntoARectMapsTheFrameOntoItAndKeepsInsideIt) {
    Fill("Under", *canvasObject, engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Green());
    // A 540 x 960 rect centred at (270, 1440): the frame shows at half size.
    auto& target = Box("Screen", *canvasObject, {-270.0f, 480.0f}, {540.0f, 960.0f});
    auto& player = engine::SceneObject::Create("Player").AddComponent<engine::VideoPlayer>();
    player.SetTargetObject(&target);
    auto clip = TwoSquares(Color(0.0f, 0.0f, 0.0f, 0.0f)); // no background: the UI shows through
    engine::VideoLayer edge;                               // across the frame's right edge
    edge.sprite = Solid(100, 100, {255, 255, 255, 255});
    edge.position = {540.0f, 0.0f, 0.0f};
    clip->layers.push_back(edge);
    player.SetClip(clip);
    Steps(2);
    EXPECT_TRUE(Near(At({540.0f - 10.0f, 1440.0f}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At({540.0f + 10.0f, 1440.0f}), {0, 255, 0, 255})); // clipped to the rect
    EXPECT_TRUE(Near(At({370.0f, 1290.0f}), {128, 128, 0, 255}));       // red at half alpha over green
    EXPECT_TRUE(Near(At({370.0f + 22.0f, 1290.0f + 22.0f}), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(At({370.0f + 28.0f, 1290.0f}), {0, 255, 0, 255}));
    // The blue square sits at (120, 1690) and is 100 px wide here, all inside the rect.
    EXPECT_TRUE(Near(At({120.0f + 45.0f, 1690.0f}), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At({120.0f + 55.0f, 1690.0f}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At({800.0f, 600.0f}), {0, 255, 0, 255})); // outside the rect: the UI alone
}

TEST_F(VideoScreenTest, MissingSpriteAddressLogsOnceAndTheOtherLayersStillShow) {
    auto clip = TwoSquares(Color::Black());
    clip->layers[1].spriteAddress = "video/missing";
    auto& player = engine::SceneObject::Create("Splash").AddComponent<engine::VideoPlayer>();
    player.SetClip(clip);
    engine::LogCapture capture;
    Steps(4);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "video/missing"), 1u);
    EXPECT_TRUE(Near(At({740.0f, 660.0f}), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(At({240.0f, 1460.0f}), {0, 0, 0, 255}));
}

} // namespace
