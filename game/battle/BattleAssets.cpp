/*
 * Puts the battle's scene and its element templates in place for later use by handing the work to
 * each owner's own static registration call. Nothing is kept here and no result is returned: the
 * calls run one after another, and an exception from one leaves the function before the later ones
 * run.
 */
#include "game/battle/BattleAssets.h"

#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/cardface/CardTemplate.h"
#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardTemplate.h"
#include "game/battle/menus/readcard/ReadCardTemplate.h"
#include "game/battle/menus/selectcard/SelectCardTemplate.h"
#include "game/battle/units/damagetext/DamageTextTemplate.h"
#include "game/battle/units/enemy/EnemyTemplate.h"
#include "game/battle/units/enemyattack/EnemyAttackTemplate.h"
#include "game/battle/units/hiteffect/HitEffectTemplate.h"
#include "game/battle/units/player/PlayerTemplate.h"
#include "game/battle/units/playerattack/PlayerAttackTemplate.h"

namespace Orrin::Game::Quillon::Battle {

// A new template owner needs its include above and its call here. BattleScene is the one entry
// registered through RegisterScene instead of Register.
void RegisterBattleAssets() {
    BattleScene::RegisterScene();
    CardTemplate::Register();
    BattleCardTemplate::Register();
    MainCanvasTemplate::Register();
    PlayerTemplate::Register();
    DamageTextTemplate::Register();
    PlayerAttackTemplate::Register();
    EnemyAttackTemplate::Register();
    HitEffectTemplate::Register();
    EnemyTemplate::Register();
    LevelUpMenuItemTemplate::Register();
    ReadCardTemplate::Register();
    SelectCardTemplate::Register();
    MergeCardTemplate::Register();
}

} // namespace Orrin::Game::Quillon::Battle
