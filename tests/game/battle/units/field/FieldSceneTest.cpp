// The battlefield as a scene. On the shipped battle scene and its real entry point, started by a
// tap on the start button from a save holding the deck under test: a throw of each move type is
// followed from the card's activation to the coin in the money box (that one card against one
// slime), and a slime too tough for the deck is followed from its swing to the player's HP. On the
// field rig, which wires the units as the battle does in combat with the enemies placed in view at
// once: a throw with no enemy left, and the scene drawn headless to PNG mid-fight (beside the test
// binary, in screenshots/) and probed where the units stand. Fixed 1/60 s frames, seeded random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/Boot.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/damagetext/DamageTextView.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/battle/units/enemyattack/EnemyAttackView.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"
#include "game/battle/units/player/PlayerLifeStatus.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/player/PlayerView.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"
#include "game/master/CardData.h"
#include "game/sound/SoundEffectId.h"
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/FieldRig.h"
#include "support/PlayThrough.h"

namespace {

using fieldrig::FieldRig;
using fieldrig::FieldRigOptions;
using Orrin::Game::SoundEffectId;
using Orrin::Game::Quillon::Battle::BattleEntryPoint;
using Orrin::Game::Quillon::Battle::BattlePhase;
using Orrin::Game::Quillon::Battle::BattlePhaseState;
using Orrin::Game::Quillon::Battle::BattleScene;
using Orrin::Game::Quillon::Battle::DamageTextView;
using Orrin::Game::Quillon::Battle::EnemyPhase;
using Orrin::Game::Quillon::Battle::EnemyState;
using Orrin::Game::Quillon::Battle::EnemyView;
using Orrin::Game::Quillon::Battle::HitEffectView;
using Orrin::Game::Quillon::Battle::LocatorType;
using Orrin::Game::Quillon::Battle::MainCanvas;
using Orrin::Game::Quillon::Battle::MainCanvasTemplate;
using Orrin::Game::Quillon::Battle::MoneyBoxState;
using Orrin::Game::Quillon::Battle::MoneyBulletView;
using Orrin::Game::Quillon::Battle::MoneyShootingView;
using Orrin::Game::Quillon::Battle::MoveType;
using Orrin::Game::Quillon::Battle::MoveTypeNames;
using Orrin::Game::Quillon::Battle::PlayerAttackView;
using Orrin::Game::Quillon::Battle::PlayerView;
using playthrough::PlayThrough;

constexpr std::uint64_t Seed = 20270212;
constexpr int SlimeId = 1; // ground, 30 HP, power 4
constexpr int BatId = 2;   // sky
constexpr int MushroomId = 3;
// The enemy root in view near the battlefield's middle, so a throw reaches the wave at once.
constexpr float EnemyRootInView = 0.0f;

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

class FieldScene : public enginetest::EngineFixture {
protected:
    void Build(FieldRigOptions options) {
        engine::Random::SeedShared(Seed);
        rig = std::make_unique<FieldRig>(GetEngine(), std::move(options));
    }
    ~FieldScene() override { rig.reset(); }

    std::unique_ptr<FieldRig> rig;
};

// A level-3 card of each move type: each deals at least a slime's 30 HP in one hit.
struct ThrowCase {
    int CardId;
    MoveType Move;
};
std::string CaseName(const ::testing::TestParamInfo<ThrowCase>& info) {
    return std::string(MoveTypeNames[static_cast<std::size_t>(info.param.Move)]);
}

// The shipped battle scene on its real entry point, booted headless from a data folder whose save
// holds `deck` and whose first wave is `wave` (the copied stage table edited), and started by a tap on
// the shop's start button; the test reads what the scene shows and what the battle's scope holds.
class ShippedField : public ::testing::Test {
protected:
    ~ShippedField() override {
        play.reset();
        session.reset();
    }

    // `edit`, when given, changes the copied assets further (a master table).
    void Start(const std::vector<int>& deck, const std::string& wave,
               const std::function<void(startupflow::StartupAssets&)>& edit = {}) {
        assets = std::make_unique<startupflow::StartupAssets>("", std::string(BattleScene::SceneName));
        if (edit) {
            edit(*assets);
        }
        assets->EditJson("master/BattleStageMaster.json", [&wave](nlohmann::ordered_json& table) {
            for (auto& row : table["Rows"]) {
                if (row["WorldId"] == 1 && row["StageId"] == 1 && row["WaveNo"] == 1) {
                    row["Enemies"] = wave;
                }
            }
        });
        session = playthrough::BootWithDeck(data, *assets, deck);
        ASSERT_NE(session, nullptr);
        play = std::make_unique<PlayThrough>(session->GetEngine(), session->GetRenderer());
        ASSERT_TRUE(playthrough::StartFromShop(*play));
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::Battling; }, 60 * 3));
    }

    BattlePhase Phase() {
        auto* phase = playthrough::ReadBattle<BattlePhaseState>();
        return phase ? phase->Phase().Value() : BattlePhase::Count;
    }
    BattleEntryPoint& Flow() { return *playthrough::ReadBattle<BattleEntryPoint>(); }
    MainCanvas& Canvas() { return *playthrough::BattleScope()->GetMainCanvas(); }
    // The components of type T on the direct children of a locator (the layers the units go under).
    template <class T> std::vector<T*> ChildrenWith(LocatorType type) {
        std::vector<T*> found;
        engine::SceneObject& layer = Canvas().GetLocator(type)->GetSceneObject();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
            if (T* component = layer.Child(i).GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    enginetest::TempFolder data;
    std::unique_ptr<startupflow::StartupAssets> assets;
    std::unique_ptr<Orrin::Game::BootSession> session;
    std::unique_ptr<PlayThrough> play;
};

class FieldThrow : public ShippedField, public ::testing::WithParamInterface<ThrowCase> {};

// What a frame of the fight showed.
struct FightLog {
    int MostHitEffects = 0;
    std::vector<std::string> DamageTexts;
};

// A deck of the one card against a wave of one slime: the card runs the lane, its throw goes at the
// slime coming in, one hit kills it with its effect and number, and its coin flies to the box.
TEST_P(FieldThrow, AThrowHitsKillsAndPaysACoinThatFliesToTheMoneyBox) {
    const ThrowCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start({c.CardId}, "1:1"));
    engine::LogCapture capture;
    const auto card = Orrin::Game::CardData::FindById(c.CardId);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->MoveType(), c.Move);
    ASSERT_EQ(Flow().EnemyStates().size(), 1u);
    ASSERT_EQ(Flow().CardStates().size(), 1u);
    std::shared_ptr<EnemyState> enemy = Flow().EnemyStates().at(0);
    ASSERT_EQ(enemy->EnemyId(), SlimeId);
    ASSERT_GE(card->Damage(), static_cast<int>(enemy->MaxHp()));
    std::vector<float> hpSeen;
    auto hpWatch = enemy->Hp().AsObservable().Skip(1).Subscribe([&](float hp) { hpSeen.push_back(hp); });
    int activations = 0;
    auto activated = Flow().CardStates().at(0)->Activated().Subscribe([&](int) { ++activations; });
    int moneyAtDeath = -1;
    auto death = enemy->Phase().Subscribe([&](EnemyPhase phase) {
        if (phase == EnemyPhase::Dead) {
            moneyAtDeath = playthrough::ReadBattle<MoneyBoxState>()->Money().Value();
        }
    });

    FightLog log;
    // What each frame shows: the hit effects up, and the first damage number's text.
    const auto look = [&] {
        const int effects = static_cast<int>(ChildrenWith<HitEffectView>(LocatorType::Effect).size());
        log.MostHitEffects = std::max(log.MostHitEffects, effects);
        for (DamageTextView* number : ChildrenWith<DamageTextView>(LocatorType::DamageText)) {
            if (number->DamageText() && log.DamageTexts.empty()) {
                log.DamageTexts.push_back(number->DamageText()->GetText());
            }
        }
    };
    const bool dead = play->StepUntil(
        [&] {
            look();
            return enemy->IsDead();
        },
        60 * 10);
    ASSERT_TRUE(dead) << MoveTypeNames[static_cast<std::size_t>(c.Move)] << " never killed the slime";
    // The number's asset loads with the first hit: it shows a frame or two later.
    play->StepUntil(
        [&] {
            look();
            return !log.DamageTexts.empty();
        },
        10);
    // One activation, one throw at the only enemy, and one hit took all its HP.
    EXPECT_EQ(activations, 1);
    ASSERT_FALSE(hpSeen.empty());
    EXPECT_EQ(hpSeen.front(), 0.0f);
    EXPECT_EQ(enemy->Phase().Value(), EnemyPhase::Dead);
    // The counted hit showed its effect and the card's damage as a number.
    EXPECT_GE(log.MostHitEffects, 1);
    ASSERT_EQ(log.DamageTexts.size(), 1u);
    EXPECT_EQ(log.DamageTexts[0], std::to_string(card->Damage()));
    // The death paid one coin, and the last death ended the wave.
    EXPECT_EQ(moneyAtDeath, 1);
    EXPECT_EQ(Phase(), BattlePhase::CardPickup);

    // The coin: it pops up from the enemy, comes down to the drop line, then flies to the box's coin
    // icon; only then does the box roll to 1.
    MoneyShootingView* shooting = Canvas().MoneyBoxView()->ShootingView();
    ASSERT_NE(shooting, nullptr);
    ASSERT_GE(shooting->BulletCount(), 1u);
    MoneyBulletView* coin = shooting->Bullet(0);
    ASSERT_NE(coin, nullptr);
    const engine::Vector3 start = enemy->Position().Value();
    const float dropY = Canvas().MoneyBoxView()->DropLine()->Position().y;
    const engine::Vector3 goal = shooting->GoalPoint()->Position();
    EXPECT_EQ(Canvas().MoneyBoxView()->ShownMoney(), 0);
    float highest = -1e9f;
    bool landed = false;
    std::vector<engine::Vector3> path;
    const bool arrived = play->StepUntil(
        [&] {
            if (!coin->IsShooting()) {
                return true;
            }
            const engine::Vector3 at = coin->GetTransform().Position();
            path.push_back(at);
            highest = std::max(highest, at.y);
            landed = landed || std::fabs(at.y - dropY) < 0.02f;
            if (path.size() > 1 && Canvas().MoneyBoxView()->ShownMoney() != 0) {
                ADD_FAILURE() << "the counter rolled before the coin arrived";
            }
            return false;
        },
        60 * 5);
    ASSERT_TRUE(arrived) << "the coin never reached the box";
    ASSERT_GE(path.size(), 10u);
    EXPECT_GT(highest, start.y + 0.3f) << "the coin pops up from the enemy first";
    EXPECT_TRUE(landed) << "the coin comes down to the drop line at y " << dropY;
    const engine::Vector3 last = path.back();
    EXPECT_LT(std::hypot(last.x - goal.x, last.y - goal.y), 0.2f) << "the coin's flight ends at the box";
    EXPECT_TRUE(play->StepUntil([&] { return Canvas().MoneyBoxView()->ShownMoney() == 1; }, 60));
    EXPECT_EQ(Canvas().MoneyBoxView()->MoneyValueText()->GetText(), "1");

    // Once everything has settled: the hit sounded once, the throw once, the coin once, and the
    // effect and the number are gone.
    play->Advance(90);
    // (A card may throw with the hit's own sound.)
    const bool throwSoundsLikeHit = card->SoundId() == SoundEffectId::SE_WeaponHit;
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_WeaponHit), throwSoundsLikeHit ? 2 : 1);
    EXPECT_EQ(play->PlaysOf(card->SoundId()), throwSoundsLikeHit ? 2 : 1);
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_Coin), 1);
    EXPECT_TRUE(ChildrenWith<HitEffectView>(LocatorType::Effect).empty());
    EXPECT_TRUE(ChildrenWith<DamageTextView>(LocatorType::DamageText).empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachMoveType, FieldThrow,
                         ::testing::Values(ThrowCase{103, MoveType::Straight},
                                           ThrowCase{303, MoveType::Parabola},
                                           ThrowCase{403, MoveType::Boomerang},
                                           ThrowCase{503, MoveType::Direct}),
                         CaseName);

// With every enemy dead the card's attack is dropped: nothing is made.
TEST_F(FieldScene, AThrowWithNoLivingEnemyIsDropped) {
    FieldRigOptions options;
    options.EnemyIds = {SlimeId};
    options.EnemyRootX = EnemyRootInView;
    Build(options);
    rig->Driver().Enemies().at(0)->TakeDamage(1000.0f);
    rig->Driver().ThrowCard(103);
    rig->Step(30);
    ASSERT_EQ(rig->Driver().Throws().size(), 1u);
    EXPECT_EQ(rig->Driver().Throws()[0].TargetInstanceId, -1);
    EXPECT_TRUE(rig->ChildrenWith<PlayerAttackView>(LocatorType::PlayerAttack).empty());
    EXPECT_EQ(rig->PlaysOf(SoundEffectId::SE_WeaponHit), 0);
}

// A slime too tough for the deck walks up to the player; its first swing sends one attack, which
// takes the enemy's power off the player's HP once, and nothing more happens to the HP until the
// next swing.
TEST_F(ShippedField, AnEnemysSwingSendsAnAttackThatLowersThePlayersHpOnce) {
    ASSERT_NO_FATAL_FAILURE(Start({101}, "1:1", [](startupflow::StartupAssets& assets) {
        assets.EditJson("master/EnemyMaster.json", [](nlohmann::ordered_json& table) {
            for (auto& row : table["Rows"]) {
                if (row["ID"] == SlimeId) {
                    row["Hp"] = 100000;
                }
            }
        });
    }));
    engine::LogCapture capture;
    ASSERT_EQ(Flow().EnemyStates().size(), 1u);
    std::shared_ptr<EnemyState> enemy = Flow().EnemyStates().at(0);
    std::shared_ptr<Orrin::Game::Quillon::Battle::PlayerState> player = Flow().Player();
    ASSERT_NE(player, nullptr);
    const float maxHp = player->Hp().Value();
    const float power = static_cast<float>(enemy->Power());
    std::vector<float> hpSeen;
    auto hpWatch = player->Hp().AsObservable().Skip(1).Subscribe([&](float hp) { hpSeen.push_back(hp); });
    // Each swing, with what the HP had taken by then.
    std::vector<std::size_t> swings;
    auto swingWatch = enemy->OnAttack().Subscribe([&](float) { swings.push_back(hpSeen.size()); });

    ASSERT_TRUE(play->StepUntil([&] { return !swings.empty(); }, 60 * 30))
        << "the slime never reached the player and swung";
    EXPECT_EQ(enemy->Phase().Value(), EnemyPhase::Attack);
    EXPECT_EQ(swings[0], 0u) << "the swing itself does no damage: its attack does";

    // The attack lands once.
    ASSERT_TRUE(play->StepUntil([&] { return !hpSeen.empty(); }, 60)) << "the enemy attack never hit";
    play->Advance(30);
    ASSERT_EQ(hpSeen.size(), 1u);
    EXPECT_EQ(hpSeen[0], maxHp - power);
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_EnemyAttack), 1);

    // Until the next swing the HP holds; the next one takes the power once more.
    ASSERT_TRUE(play->StepUntil([&] { return swings.size() == 2; }, 60 * 5));
    EXPECT_EQ(swings[1], 1u);
    play->Advance(30);
    ASSERT_EQ(hpSeen.size(), 2u);
    EXPECT_EQ(hpSeen[1], maxHp - 2.0f * power);
    EXPECT_EQ(player->Status().Value(), Orrin::Game::Quillon::Battle::PlayerLifeStatus::Battle);
    EXPECT_EQ(Phase(), BattlePhase::Battling);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The battlefield drawn headless at the reference size (one pixel per canvas unit).
class FieldPicture : public FieldScene {
protected:
    FieldPicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        options.canvasWidth = MainCanvasTemplate::ReferenceSize.x;
        options.canvasHeight = MainCanvasTemplate::ReferenceSize.y;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    }
    ~FieldPicture() override {
        rig.reset();
        renderSystem.reset();
    }

    // The world point at the centre of a rectangle moved by `offset` of its own units.
    static engine::Vector3 PointOn(engine::RectTransform& rect, engine::Vector2 offset) {
        const engine::Vector2 pivot = rect.Pivot();
        const engine::Vector2 size = rect.Rect().Size();
        return rect.TransformPoint(
            {(0.5f - pivot.x) * size.x + offset.x, (0.5f - pivot.y) * size.y + offset.y, 0.0f});
    }
    engine::Rgba8 PixelAt(engine::Vector3 world) {
        return renderer->ReadCanvasPixel(rig->ScreenPoint(world));
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

std::string Describe(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
bool Greenish(engine::Rgba8 c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
bool Purplish(engine::Rgba8 c) {
    return c.b > c.g + 30 && c.r > c.g + 10;
}
bool Reddish(engine::Rgba8 c) {
    return c.r > c.g + 60 && c.r > c.b + 50;
}
// Light grey armour, unlike the sky (much bluer than red) and the clouds (white).
bool Steel(engine::Rgba8 c) {
    return c.r > 150 && c.r < 245 && std::abs(c.r - c.g) < 25 && std::abs(c.b - c.r) < 40;
}

TEST_F(FieldPicture, MidFightThePlayerTheEnemiesAnAttackADamageNumberAndACoinShow) {
    ASSERT_NE(renderer, nullptr);
    FieldRigOptions options;
    options.EnemyIds = {SlimeId, BatId, MushroomId, BatId};
    options.EnemyRootX = EnemyRootInView;
    Build(options);
    engine::LogCapture capture;
    // A thunder kills the nearest enemy where it stands; its number and coin are still up when a
    // sword follows.
    rig->Driver().ThrowCard(503);
    ASSERT_TRUE(rig->StepUntil([&] { return rig->Driver().DeadEnemyCount() == 1; }, 60 * 2));
    rig->Step(6);
    rig->Driver().ThrowCard(103);
    ASSERT_TRUE(rig->StepUntil(
        [&] {
            const auto& throws = rig->Driver().Throws();
            PlayerAttackView* sword = throws.size() == 2 ? throws[1].Made.View.Get() : nullptr;
            return sword != nullptr && sword->GetTransform().Position().x >
                                           rig->Locator(LocatorType::PlayerAttack).Position().x + 0.6f;
        },
        60));
    ASSERT_FALSE(rig->ChildrenWith<DamageTextView>(LocatorType::DamageText).empty()) << "the number is up";
    MoneyBulletView* coin = rig->Canvas().MoneyBoxView()->ShootingView()->Bullet(0);
    ASSERT_TRUE(coin->IsShooting()) << "the coin is on its way";
    std::filesystem::create_directories(ScreenshotFolder());
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "field-mid-fight.png").string()));

    // The player: its red cape and shield and its steel armour within its picture.
    PlayerView* player = nullptr;
    for (PlayerView* view : rig->ChildrenWith<PlayerView>(LocatorType::Player)) {
        player = view;
    }
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->CharaRoot(), nullptr);
    engine::RectTransform* chara = player->CharaRoot();
    if (engine::SceneObject* image = FieldRig::FindByName(chara->GetSceneObject(), "Chara")) {
        chara = image->GetRectTransform();
    }
    int red = 0;
    int steel = 0;
    std::string seen;
    for (float x = -0.4f; x <= 0.41f; x += 0.1f) {
        for (float y = -0.4f; y <= 0.41f; y += 0.1f) {
            const engine::Vector2 size = chara->Rect().Size();
            const engine::Rgba8 colour = PixelAt(PointOn(*chara, {x * size.x, y * size.y}));
            red += Reddish(colour) ? 1 : 0;
            steel += Steel(colour) ? 1 : 0;
            seen += " " + Describe(colour);
        }
    }
    EXPECT_GE(red, 3) << "the player's cape and shield:" << seen;
    EXPECT_GE(steel, 3) << "the player's helmet and chest plate:" << seen;

    // The three living enemies: slime green, bat purple, mushroom red, at their bodies' centres;
    // the wave spans both bands.
    int ground = 0;
    int sky = 0;
    for (const auto& enemy : rig->Driver().Enemies()) {
        if (enemy->IsDead()) {
            continue;
        }
        EnemyView* view = nullptr;
        for (EnemyView* candidate : rig->ChildrenWith<EnemyView>(LocatorType::EnemyRoot)) {
            if (candidate->InstanceId() == enemy->InstanceId()) {
                view = candidate;
            }
        }
        ASSERT_NE(view, nullptr) << "enemy " << enemy->InstanceId();
        engine::RectTransform* body = view->CharaRoot();
        ASSERT_NE(body, nullptr);
        if (engine::SceneObject* image = FieldRig::FindByName(body->GetSceneObject(), "Chara")) {
            body = image->GetRectTransform();
        }
        const engine::Rgba8 colour = PixelAt(PointOn(*body, {0.0f, 0.0f}));
        switch (enemy->EnemyId()) {
        case SlimeId:
            EXPECT_TRUE(Greenish(colour)) << "the slime shows " << Describe(colour);
            ++ground;
            break;
        case BatId:
            EXPECT_TRUE(Purplish(colour)) << "the bat shows " << Describe(colour);
            ++sky;
            break;
        case MushroomId:
            EXPECT_TRUE(Reddish(colour)) << "the mushroom shows " << Describe(colour);
            ++ground;
            break;
        default:
            ADD_FAILURE() << "an enemy of kind " << enemy->EnemyId();
        }
    }
    EXPECT_EQ(ground + sky, 3);
    EXPECT_GE(ground, 1);
    EXPECT_GE(sky, 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
