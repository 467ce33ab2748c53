#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/fx/ParticleSystem.h"
#include "game/battle/units/hiteffect/HitEffectTemplate.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/time/ParticleController.h"
#include "support/EngineFixture.h"

namespace hiteffecttest {
namespace {

using namespace Orrin::Game::Quillon::Battle;

class HitEffectTemplateTest : public enginetest::EngineFixture {};

// Every system of the burst plays once: none loops, none emits over time, and the one that reports
// the effect's end outlives every particle of the others, so the effect is never cut short and
// always ends.
TEST_F(HitEffectTemplateTest, TheBurstIsOneShotAndItsMainSystemEndsLast) {
    HitEffectTemplate::Register();
    auto effectTemplate =
        engine::Assets::WaitForCompletion<engine::ObjectTemplate>(std::string(HitEffectTemplate::Address));
    ASSERT_TRUE(effectTemplate);
    auto* view = effectTemplate.Value()->GetPrototypeComponent<HitEffectView>();
    ASSERT_NE(view, nullptr);
    Orrin::Game::ParticleController* particle = view->Particle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->GetSceneObject().Name(), HitEffectTemplate::ParticleName);
    EXPECT_FALSE(particle->GetSceneObject().ActiveSelf()); // on only while it plays
    engine::ParticleSystem* main = particle->ParticleSystem();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Main().stopAction, engine::ParticleStopAction::Callback);
    EXPECT_FLOAT_EQ(main->Main().startLifetime.min, HitEffectTemplate::Lifetime);

    const auto systems = particle->GetSceneObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 3u);
    for (const engine::ParticleSystem* system : systems) {
        const std::string& name = system->GetSceneObject().Name();
        EXPECT_FALSE(system->Main().looping) << name;
        EXPECT_FALSE(system->Main().playOnAwake) << name;
        EXPECT_EQ(system->Emission().rateOverTime.max, 0.0f) << name;
        ASSERT_FALSE(system->Emission().bursts.empty()) << name;
        float lastBurst = 0.0f;
        for (const auto& burst : system->Emission().bursts) {
            lastBurst = std::max(lastBurst, burst.time);
        }
        if (system != main) {
            EXPECT_LE(lastBurst + system->Main().startLifetime.max, main->Main().startLifetime.min) << name;
        }
    }
}

} // namespace
} // namespace hiteffecttest
