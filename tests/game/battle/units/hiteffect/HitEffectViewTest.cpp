/*
 * Follows a hit effect view frame by frame, from the first step that starts its particles and
 * sound to its removal once they have run out. The views are held through engine::Ref, which turns
 * false when its object is destroyed, so the tests see the end of an effect without touching a
 * dead pointer. Sounds are counted by how far SoundPlayer::LastHandle moves from a value taken
 * beforehand. A view with no particle and one stopped early cover the other ways through.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/units/hiteffect/HitEffectTestSupport.h"
#include "game/sound/SoundPlayer.h"
#include "game/time/ParticleController.h"

namespace hiteffecttest {
namespace {

using Orrin::Game::SoundEffectId;

class HitEffectViewTest : public HitEffectFixture {};

TEST_F(HitEffectViewTest, PlaysTheWeaponHitOnceAndGoesWhenItsParticlesHaveRunOut) {
    auto create = factory->Create(Param(CanvasPoint(200.0f, 300.0f)), {});
    const engine::Ref<HitEffectView> view = create.Result().View;
    ASSERT_TRUE(view);
    Orrin::Game::ParticleController* particle = view->Particle();
    ASSERT_NE(particle, nullptr);
    EXPECT_FALSE(particle->IsPlaying()); // it plays before its first frame
    // Only the difference from this value is checked, so sounds played earlier do not matter.
    const std::uint32_t handlesBefore = Orrin::Game::SoundPlayer::LastHandle();

    Step(kFrame64);
    EXPECT_TRUE(particle->IsPlaying());
    EXPECT_TRUE(particle->GetSceneObject().ActiveSelf());
    EXPECT_EQ(PlayersOf(SoundEffectId::SE_WeaponHit), 1u);
    EXPECT_EQ(Orrin::Game::SoundPlayer::LastHandle(), handlesBefore + 1);

    // Its longest particle lives HitEffectTemplate::Lifetime; the effect goes at the end of the frame
    // that reports the stop.
    const int expected = engine::Mathf::CeilToInt(HitEffectTemplate::Lifetime / kFrame64);
    // Starts at 1 because the step above was already the first frame of the effect.
    int frames = 1;
    // The limit keeps an effect that never goes from hanging the test; the loop then ends and the
    // next check fails.
    while (view && frames < 4 * expected) {
        Step(kFrame64);
        ++frames;
    }
    EXPECT_FALSE(view);
    EXPECT_GE(frames, expected);
    // Allows a few frames for the stop to be reported and the object removed: with an expected
    // count of 20, for example, 20 to 23 would pass.
    EXPECT_LE(frames, expected + 3);
    EXPECT_EQ(Locator(LocatorType::Effect).GetSceneObject().ChildCount(), 0u);
    // Still one handle more than at the start, so neither the later frames nor the end played
    // another sound.
    EXPECT_EQ(Orrin::Game::SoundPlayer::LastHandle(), handlesBefore + 1);
}

TEST_F(HitEffectViewTest, AnAssetWithoutAParticleShowsAndSoundsNothingAndStays) {
    const std::string address = "test/BareHitEffect";
    engine::Assets::RegisterTemplate(address, [](engine::TemplateContext& context) -> engine::SceneObject& {
        engine::SceneObject& root = context.CreateUIRoot("BareHitEffect");
        // The view is added with no particle controller, so nothing can ever report a stop and the
        // effect remains.
        root.AddComponent<HitEffectView>();
        return root;
    });
    auto create = factory->Create(Param(CanvasPoint(0.0f, 0.0f), address), {});
    const engine::Ref<HitEffectView> view = create.Result().View;
    ASSERT_TRUE(view);
    const std::uint32_t handlesBefore = Orrin::Game::SoundPlayer::LastHandle();
    Steps(120, kFrame64);
    EXPECT_TRUE(view);
    EXPECT_EQ(Orrin::Game::SoundPlayer::LastHandle(), handlesBefore);
    EXPECT_EQ(PlayersOf(SoundEffectId::SE_WeaponHit), 0u);
}

TEST_F(HitEffectViewTest, StopEndsTheEmissionAndTheEffectStillGoes) {
    auto create = factory->Create(Param(CanvasPoint(0.0f, 0.0f)), {});
    const engine::Ref<HitEffectView> view = create.Result().View;
    Step(kFrame64);
    view->Stop();
    // Playing ends at once, but the view is not removed by Stop itself; it goes later, when the
    // particles already emitted have died.
    EXPECT_FALSE(view->Particle()->IsPlaying());
    // One full particle lifetime in whole frames, plus two for the stop to be reported and the
    // object to go.
    Steps(engine::Mathf::CeilToInt(HitEffectTemplate::Lifetime / kFrame64) + 2, kFrame64);
    EXPECT_FALSE(view);
}

} // namespace
} // namespace hiteffecttest
