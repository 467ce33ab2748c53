/*
 * Loads the logo splash and the video splash by name and checks that each is wired and that its
 * art, sound and clip come up. The fixture's constructor registers the loaders and assets and then
 * loads the catalogue, so a test begins with Load, which starts the scene load and steps the
 * engine until the scene is there. Components are then found by type among the active objects, and
 * a LogCapture opened before the load collects what is logged on the way.
 */
#include "framework/scenes/SplashScenes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/FrameworkAssets.h"
#include "framework/scenes/CIPlayer.h"
#include "framework/scenes/CorporateIdentityController.h"
#include "framework/scenes/SplashLogoScene.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;

// The shipped catalogue with the framework's registrations, as the game boots them.
class SplashScenesTest : public enginetest::EngineFixture {
protected:
    SplashScenesTest() {
        engine::SpriteFactory::RegisterLoader();
        engine::AudioSystem::RegisterAssetLoaders();
        Fw::FrameworkAssets::RegisterAssets();
        // A fatal ASSERT macro returns from the enclosing function, which a constructor does not
        // allow, so a failure here is recorded and the test still runs.
        EXPECT_TRUE(engine::Assets::LoadCatalog());
    }

    // The load is asynchronous and has to finish within a single step, because its result is
    // dereferenced right after the check.
    engine::Scene& Load(std::string_view name) {
        auto load = engine::SceneRegistry::LoadSceneAsync(std::string(name), true);
        Step();
        EXPECT_TRUE(load.IsDone());
        return *load.Result();
    }
};

// Our own art and sound: every sprite the logo scene draws is made from its description (none is
// the placeholder of broken art), and the chime has samples.
TEST_F(SplashScenesTest, TheLogoSceneIsWiredAndItsArtAndSoundLoad) {
    // Opened before Load so that the error and warning counts at the end take in messages logged
    // during loading.
    engine::LogCapture capture;
    engine::Scene& scene = Load(Fw::SplashScenes::kLogoScene);
    auto* player = SceneObject::FindFirstActive<Tessel::CorporateIdentity::CIPlayer>();
    ASSERT_NE(player, nullptr);
    auto* controller = SceneObject::FindFirstActive<Fw::CorporateIdentityController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Player(), player);
    ASSERT_NE(player->CameraObject.Get(), nullptr);
    EXPECT_FALSE(player->CameraObject->Orthographic());
    // 1080 / 1920 is 0.5625, so the expected angle is 11.8 / 0.5625, about 20.98.
    EXPECT_NEAR(player->CameraObject->FieldOfView(), 11.8f / (1080.0f / 1920.0f), 1e-3f);

    auto* source = player->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_GT(source->Clip()->Length(), 0.5f);

    // The count keeps the loop honest: with no renderer found, the checks inside it would never
    // run and could not fail.
    int sprites = 0;
    for (SceneObject* root : scene.Roots()) {
        for (auto* renderer : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            ASSERT_NE(renderer->GetSprite(), nullptr) << renderer->DebugName();
            EXPECT_FALSE(renderer->GetSprite()->IsPlaceholder()) << renderer->DebugName();
            ++sprites;
        }
    }
    EXPECT_EQ(sprites, 4); // the cover, the ring, the emblem and the wordmark
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SplashScenesTest, TheVideoSplashPlaysItsDrawnClipAndEndsWithIt) {
    engine::LogCapture capture;
    Load(Fw::SplashScenes::kVideoSplashScene);
    auto* splash = SceneObject::FindFirstActive<Fw::SplashLogoScene>();
    ASSERT_NE(splash, nullptr);
    engine::VideoPlayer* video = splash->VideoPlayer();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->IsLooping());
    ASSERT_NE(video->Clip(), nullptr);
    for (const auto& layer : video->Clip()->layers) {
        auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(layer.spriteAddress);
        ASSERT_TRUE(sprite) << layer.spriteAddress;
        EXPECT_FALSE(sprite.Value()->IsPlaceholder()) << layer.spriteAddress;
    }
    // The clip must still be running after these 60 steps and be over after 130, which works only
    // because it does not loop. A change to the clip's length or to the step time has to keep its
    // end between the two.
    Steps(60);
    EXPECT_TRUE(video->IsPlaying());
    Steps(70);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
