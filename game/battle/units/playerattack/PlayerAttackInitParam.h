#pragma once
// What one thrown card attack is made from, copied from the card's data by the battle flow: where it
// starts (the main canvas's PlayerAttack locator), the address of its asset, its spin, its damage per
// counted hit, its hit rule, its trajectory and its throw sound. Fixed at construction; the factory
// shares it with the attack's child scope. The parent is held weakly: it reads null once destroyed.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/master/BattleConstants.h"
#include "game/sound/SoundEffectId.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackInitParam {
public:
    PlayerAttackInitParam(engine::Transform* parent, std::string assetAddress, float rotateSpeed,
                          float damage, Battle::AttackType attackType, Battle::MoveType moveType,
                          Game::SoundEffectId soundEffectId)
        : parent_(parent), assetAddress_(std::move(assetAddress)), rotateSpeed_(rotateSpeed), damage_(damage),
          attackType_(attackType), moveType_(moveType), soundEffectId_(soundEffectId) {}

    engine::Transform* Parent() const { return parent_.Get(); }
    const std::string& AssetAddress() const { return assetAddress_; }
    // 1 turns the image 60 degrees per second clockwise; negative turns it the other way.
    float RotateSpeed() const { return rotateSpeed_; }
    float Damage() const { return damage_; }
    Battle::AttackType AttackType() const { return attackType_; }
    Battle::MoveType MoveType() const { return moveType_; }
    Game::SoundEffectId SoundEffectId() const { return soundEffectId_; }

private:
    engine::Ref<engine::Transform> parent_;
    std::string assetAddress_;
    float rotateSpeed_;
    float damage_;
    Battle::AttackType attackType_;
    Battle::MoveType moveType_;
    Game::SoundEffectId soundEffectId_;
};

} // namespace Orrin::Game::Quillon::Battle
