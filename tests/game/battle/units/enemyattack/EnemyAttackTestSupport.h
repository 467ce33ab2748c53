#pragma once
// The enemy attack tests' scene: the small battlefield with the real enemy attack factory in the
// battle scope and the attack's template registered, and a helper that makes one attack under the
// Player locator and waits for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/units/enemyattack/EnemyAttackFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"
#include "game/battle/units/enemyattack/EnemyAttackState.h"
#include "game/battle/units/enemyattack/EnemyAttackTemplate.h"
#include "game/battle/units/enemyattack/EnemyAttackView.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/enemyattack/UnitSceneFixture.h"

namespace enemyattacktest {

using namespace unitscenetest;

class EnemyAttackFixture : public UnitSceneFixture {
protected:
    EnemyAttackFixture() {
        EnemyAttackTemplate::Register();
        BattleScope([](engine::di::ContainerBuilder& b) {
            b.Register<EnemyAttackFactory>(engine::di::Lifetime::Singleton).As<IEnemyAttackFactory>();
        });
        factory = &battleScope->GetResolver().Resolve<IEnemyAttackFactory>();
    }

    EnemyAttackInitParam Param(float damage,
                               std::string address = std::string(EnemyAttackTemplate::Address)) {
        return EnemyAttackInitParam(&Locator(LocatorType::Player), std::move(address), damage);
    }

    // Creates one attack and steps 1/64 s frames until it is made (the load takes a frame).
    IEnemyAttackFactory::Created Make(float damage) {
        auto create = factory->Create(Param(damage), {});
        for (int frame = 0; frame < 10 && !create.IsDone(); ++frame) {
            Step(kFrame64);
        }
        EXPECT_TRUE(create.IsDone());
        return create.Result();
    }

    static float LocalX(const IEnemyAttackFactory::Created& attack) {
        return attack.View->GetTransform().LocalPosition().x;
    }

    IEnemyAttackFactory* factory = nullptr; // the battle scope's
};

} // namespace enemyattacktest
