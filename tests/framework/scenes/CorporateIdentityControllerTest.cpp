#include "framework/scenes/CorporateIdentityController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "framework/scenes/CIPlayer.h"
#include "framework/scenes/SplashScenes.h"
#include "support/FrameworkSceneFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::SceneRegistry;

// The shipped logo scene, loaded before the context is published (a stored master volume of 0.25
// waits in the store); the system scene comes later, beside it.
class CorporateIdentityControllerTest : public scenetest::FrameworkSceneFixture {
protected:
    void SetUp() override {
        Register();
        engine::SpriteFactory::RegisterLoader();
        Fw::LocalPrefs::Init();
        Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.25f);
        Fw::LocalPrefs::Save();
        Fw::LocalPrefs::Close();
        Run(SceneRegistry::LoadSceneAsync(std::string(Fw::SplashScenes::kLogoScene), true));
        controller = SceneObject::FindFirstActive<Fw::CorporateIdentityController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->Player(), nullptr);
        source = controller->Player()->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        Step();
    }

    void PublishContext() {
        SceneRegistry::Register(
            kSystemScene, [](engine::Scene&) { SceneObject::Create("System").AddComponent<Fw::Context>(); });
        Run(SceneRegistry::LoadSceneAsync(kSystemScene, true));
        ASSERT_NE(Fw::Context::Published(), nullptr);
    }

    Fw::CorporateIdentityController* controller = nullptr;
    engine::AudioSource* source = nullptr;
};

// Switched off and on while it waits for the context, the controller still hands the restored
// master volume to the player once the context is published.
TEST_F(CorporateIdentityControllerTest, SwitchedOffWhileWaitingForTheContextItStillSetsUpThePlayer) {
    controller->GetSceneObject().SetActive(false);
    Step();
    controller->GetSceneObject().SetActive(true);
    Step();
    PublishContext();
    Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
}

} // namespace
