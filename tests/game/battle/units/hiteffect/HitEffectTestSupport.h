#pragma once
// The hit effect tests' scene: the small battlefield with the real hit effect factory in the battle
// scope and the effect's template registered, and a helper that shows one effect on the Effect
// locator.
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Lifetime.h"
#include "engine/math/Vector3.h"
#include "game/battle/units/enemyattack/UnitSceneFixture.h"
#include "game/battle/units/hiteffect/HitEffectFactory.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"
#include "game/battle/units/hiteffect/HitEffectState.h"
#include "game/battle/units/hiteffect/HitEffectTemplate.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"

namespace hiteffecttest {

using namespace unitscenetest;

class HitEffectFixture : public UnitSceneFixture {
protected:
    HitEffectFixture() {
        HitEffectTemplate::Register();
        BattleScope([](engine::di::ContainerBuilder& b) {
            b.Register<HitEffectFactory>(engine::di::Lifetime::Singleton).As<IHitEffectFactory>();
        });
        factory = &battleScope->GetResolver().Resolve<IHitEffectFactory>();
    }

    HitEffectInitParam Param(Vector3 worldPosition,
                             std::string address = std::string(HitEffectTemplate::Address)) {
        return HitEffectInitParam(&Locator(LocatorType::Effect), worldPosition, std::move(address));
    }
    // A world point of the battlefield, given in canvas units from the canvas centre.
    Vector3 CanvasPoint(float x, float y, float z = 0.0f) {
        return Locator(LocatorType::Effect).TransformPoint({x, y, z});
    }

    IHitEffectFactory* factory = nullptr; // the battle scope's
};

} // namespace hiteffecttest
