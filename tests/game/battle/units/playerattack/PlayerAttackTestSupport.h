#pragma once
// What the player attack tests share: the battle canvas scene with the attack and damage-number
// factories and a recording hit-effect factory in a units scope, enemies that stand in the
// attack's way (a plain collider on the Enemy layer carrying a recording damageable), and throws
// made as the battle makes them: from the PlayerAttack locator, then aimed at an enemy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/damagetext/DamageTextFactory.h"
#include "game/battle/units/damagetext/DamageTextView.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/damagetext/UnitSceneRig.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/hit/IDamageable.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/battle/units/playerattack/PlayerAttackTemplate.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"

namespace playerattacktest {

namespace Battle = Orrin::Game::Quillon::Battle;

// Every hit effect asked for, made at once with nothing to show.
class RecordingHitEffectFactory final : public Battle::IHitEffectFactory {
public:
    struct Call {
        engine::Transform* Parent = nullptr;
        engine::Vector3 WorldPosition;
        std::string AssetAddress;
    };
    engine::Task<Created> Create(Battle::HitEffectInitParam param, engine::CancellationToken ct) override {
        (void)ct;
        calls.push_back({param.Parent(), param.WorldPosition(), param.AssetAddress()});
        co_return Created{};
    }
    std::vector<Call> calls;
};

// A target in the attack's way: records every amount it takes.
class RecordingDamageable final : public engine::Component, public Battle::IDamageable {
public:
    std::int32_t DamageableId() const override { return id; }
    void TakeDamage(float amount) override { taken.push_back(amount); }
    std::int32_t id = 0;
    std::vector<float> taken;
};

class PlayerAttackScene : public unitscene::UnitSceneFixture {
protected:
    static constexpr float EnemyRadius = 0.25f; // world units

    PlayerAttackScene() {
        hitEffects = std::make_shared<RecordingHitEffectFactory>();
        OpenUnits([this](engine::di::ContainerBuilder& b) {
            b.Register<Battle::PlayerAttackFactory>(engine::di::Lifetime::Singleton)
                .As<Battle::IPlayerAttackFactory>();
            b.Register<Battle::DamageTextFactory>(engine::di::Lifetime::Singleton)
                .As<Battle::IDamageTextFactory>();
            b.RegisterInstance(hitEffects).As<Battle::IHitEffectFactory>();
        });
        // The shipped layers and trigger matrix: a player attack meets only the Enemy layer.
        engine::Layers::Apply(engine::EngineSettings::Load("settings/engine"));
        EXPECT_TRUE(engine::Layers::Collide(Battle::BattleLayers::PlayerAttack, Battle::BattleLayers::Enemy));
        EXPECT_FALSE(
            engine::Layers::Collide(Battle::BattleLayers::PlayerAttack, Battle::BattleLayers::Default));
    }

    Battle::IPlayerAttackFactory& Factory() { return Resolve<Battle::IPlayerAttackFactory>(); }
    engine::Vector3 Start() { return Locator(Battle::LocatorType::PlayerAttack).Position(); }

    // An enemy at `offset` world units from the attack's start, in the enemies' area of the canvas
    // (behind the attacks), drawn with `art` when given.
    RecordingDamageable& Enemy(std::int32_t id, engine::Vector3 offset, const std::string& art = {}) {
        engine::Transform* area = Locator(Battle::LocatorType::EnemyRoot).Parent();
        engine::SceneObject& object = engine::SceneObject::CreateUI("Enemy" + std::to_string(id),
                                                                    area ? &area->GetSceneObject() : nullptr);
        object.SetLayer(Battle::BattleLayers::Enemy);
        object.GetRectTransform()->SetSizeDelta({170.0f, 170.0f});
        object.GetTransform().SetPosition(Start() + offset);
        if (!art.empty()) {
            auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(art);
            EXPECT_TRUE(sprite) << art;
            if (sprite) {
                object.AddComponent<engine::ui::Image>().SetSprite(sprite.Value());
            }
        }
        // In the canvas's units: the world radius over the canvas's scale.
        object.AddComponent<engine::CircleCollider2D>().SetRadius(EnemyRadius /
                                                                  Battle::MainCanvasTemplate::CanvasScale);
        auto& damageable = object.AddComponent<RecordingDamageable>();
        damageable.id = id;
        return damageable;
    }

    Battle::PlayerAttackInitParam Param(std::string address, Battle::AttackType attackType,
                                        Battle::MoveType moveType, float damage = 27.0f,
                                        float rotateSpeed = 0.0f) {
        return Battle::PlayerAttackInitParam(&Locator(Battle::LocatorType::PlayerAttack), std::move(address),
                                             rotateSpeed, damage, attackType, moveType,
                                             Orrin::Game::SoundEffectId::SE_ThrowWeapon);
    }
    // Creates (stepping until the asset is in) and aims at `target`, as the battle does.
    Battle::IPlayerAttackFactory::Created Throw(const Battle::PlayerAttackInitParam& param,
                                                engine::Vector3 target) {
        auto task = Factory().Create(param, {});
        FramesUntil([&task] { return task.IsDone(); }, 10);
        EXPECT_TRUE(task.IsDone());
        Battle::IPlayerAttackFactory::Created made = task.Result();
        if (made.State) {
            made.State->SetTargetPosition(target);
        }
        return made;
    }

    std::vector<Battle::DamageTextView*> DamageNumbers() {
        engine::SceneObject& layer = Locator(Battle::LocatorType::DamageText).GetSceneObject();
        std::vector<Battle::DamageTextView*> views;
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
            if (auto* view = layer.Child(i).GetComponent<Battle::DamageTextView>()) {
                views.push_back(view);
            }
        }
        return views;
    }

    std::shared_ptr<RecordingHitEffectFactory> hitEffects;
};

} // namespace playerattacktest
