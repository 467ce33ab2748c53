#pragma once
// The shipped game booted in-process on a fresh data folder and played through the pointer only,
// the way a player would: the fixture boots it (headless or in a window), watches the phases, the
// cards' activations, the deaths and the deck's books after every frame, and carries the steps
// that several play-throughs share (the shop, the walk, a wave's fight and end, the pickup, the
// deck list, a second run on the same data). What the battle did is read through its scope;
// pictures go beside the test binary (screenshots/) and are probed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/math/Vector2.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/storage/LocalPrefs.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Boot.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleLifetimeScope.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/cardface/CardImageSlot.h"
#include "game/battle/flow/cardface/CardTextSlot.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/readcard/ReadCardListView.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BgScrollStatus.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/player/PlayerView.h"
#include "game/master/CardData.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundEffectId.h"
#include "support/BootFixture.h"
#include "support/PlayThrough.h"
#include "support/ScopedEnv.h"

namespace battleplay {

namespace Battle = Orrin::Game::Quillon::Battle;
using Battle::BattlePhase;
using Orrin::Game::SoundEffectId;
using playthrough::Describe;
using playthrough::PlayThrough;

inline const std::string StartButton = ".../LevelUpMenu/Window/StartButton";
inline const std::string SpeedButton = "MainCanvas/SpeedButton";
inline const std::string DeckButton = "MainCanvas/DeckButton";
inline const std::string PickupCell = ".../CardPickup/CardRoot/Cell";
inline const std::string PickupOk = ".../CardPickup/OkButton";
inline const std::string PickupListButton = ".../CardPickup/CardListButton";
inline const std::string DeckListClose = ".../ReadCardList/CloseButton";
inline const std::string DeckListWindow = ".../ReadCardList/Window";
inline const std::string Title = "MainCanvas/.../BattleTitle";
constexpr int SlimeId = 1;
constexpr int FirstWaveSlimes = 3; // world 1, stage 1, wave 1: "1:3"
// Frames a step may take at most: the boot to the shop (logo splash included), the walk, the fight.
constexpr int BootFrames = 60 * 12;
constexpr int WalkFrames = 60 * 3;
constexpr int FightFrames = 60 * 90;

using playthrough::BattleScope;
template <class T> T* Read() {
    return playthrough::ReadBattle<T>();
}

inline bool IsGreenish(engine::Rgba8 c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
// The start button's orange to pale-gold gradient, not its white label or its dark rim.
inline bool IsWarm(engine::Rgba8 c) {
    return c.r > 200 && c.g < c.r - 30 && c.b < 160;
}
inline bool IsReddish(engine::Rgba8 c) {
    return c.r > c.g + 60 && c.r > c.b + 50;
}

// What a run of the first wave saw, frame by frame.
struct WaveLog {
    std::vector<BattlePhase> Phases;
    int LeastInDeck = 1 << 30;
    int MostInGraveyard = 0;
    std::vector<int> Activations;  // card ids, in order
    std::vector<int> MoneyAtKills; // the money as each enemy's death was told, in order of the deaths
};

class BattlePlayThrough : public testing::Test {
protected:
    // The shipped game on a fresh data folder, headless or in a window.
    void Boot(bool headless) {
        session = std::make_unique<Orrin::Game::BootSession>(startupflow::Options(data, headless));
        ASSERT_TRUE(session->Ok());
        ASSERT_NE(session->GetRenderer(), nullptr);
        session->GetRenderer()->SetRetainLastFrame(true);
        play = std::make_unique<PlayThrough>(session->GetEngine(), session->GetRenderer());
        play->EveryFrame([this] { Watch(); });
    }
    ~BattlePlayThrough() override {
        watches.clear();
        play.reset();
        session.reset();
    }

    // The phases as the battle's state reports them (nested changes within one call included), the
    // cards' activations, and the deck's books after each frame.
    void Watch() {
        // Every text the store is given under the save key, in order (the game writes it whole).
        if (const std::optional<std::string> text =
                KestrelFramework::Fw::LocalPrefs::GetString(std::string(Orrin::Game::SaveData::SaveDataKey));
            text && *text != lastSaveText) {
            lastSaveText = *text;
            saves.push_back(nlohmann::json::parse(*text, nullptr, false));
        }
        Battle::BattlePhaseState* phase = Read<Battle::BattlePhaseState>();
        if (phase != nullptr && phase != watchedPhase) {
            watchedPhase = phase; // a new one each time the battle scene loads
            watches.push_back(
                phase->Phase().Subscribe([this](BattlePhase value) { log.Phases.push_back(value); }));
        }
        if (Battle::BattleEntryPoint* flow = Flow()) {
            for (const std::shared_ptr<Battle::EnemyState>& enemy : flow->EnemyStates()) {
                if (enemy && watchedEnemies.insert(enemy.get()).second) {
                    watches.push_back(enemy->Phase().Subscribe([this](Battle::EnemyPhase phase) {
                        if (phase == Battle::EnemyPhase::Dead) {
                            Battle::MoneyBoxState* money = Read<Battle::MoneyBoxState>();
                            log.MoneyAtKills.push_back(money ? money->Money().Value() : -1);
                        }
                    }));
                }
            }
            for (const std::shared_ptr<Battle::BattleCardState>& card : flow->CardStates()) {
                if (card && watchedCards.insert(card.get()).second) {
                    watches.push_back(
                        card->Activated().Subscribe([this](int id) { log.Activations.push_back(id); }));
                }
            }
        }
        Battle::BattleDeckState* deck = Read<Battle::BattleDeckState>();
        if (deck != nullptr && deck->TotalCount().Value() > 0) {
            log.LeastInDeck = std::min(log.LeastInDeck, deck->InDeckCount().Value());
            log.MostInGraveyard = std::max(log.MostInGraveyard, deck->GraveyardCount().Value());
        }
    }
    BattlePhase Phase() {
        Battle::BattlePhaseState* phase = Read<Battle::BattlePhaseState>();
        return phase ? phase->Phase().Value() : BattlePhase::Count;
    }
    static std::string PhaseName(BattlePhase phase) {
        const auto index = static_cast<std::size_t>(phase);
        return index < Battle::BattlePhaseNames.size() ? std::string(Battle::BattlePhaseNames[index])
                                                       : "none";
    }
    // Each save seen, as "world-stage-wave money".
    std::vector<std::string> SavedPositions() const {
        std::vector<std::string> positions;
        for (const nlohmann::json& save : saves) {
            const nlohmann::json& battle = save.value("_battleSaveData", nlohmann::json::object());
            positions.push_back(
                std::to_string(battle.value("_currentWorldId", 0)) + "-" +
                std::to_string(battle.value("_currentStageId", 0)) + "-" +
                std::to_string(battle.value("_currentWaveNo", 0)) + " " +
                std::to_string(
                    save.value("_commonSaveData", nlohmann::json::object()).value("_ownMoney", 0)));
        }
        return positions;
    }
    std::string PhasesSeen() const {
        std::string text;
        for (BattlePhase phase : log.Phases) {
            text += (text.empty() ? "" : ", ") + PhaseName(phase);
        }
        return text;
    }
    Battle::BattleEntryPoint* Flow() { return Read<Battle::BattleEntryPoint>(); }
    Battle::MainCanvas* Canvas() {
        Battle::BattleLifetimeScope* scope = BattleScope();
        return scope ? scope->GetMainCanvas() : nullptr;
    }
    Orrin::Game::SaveDataManager& Save() {
        return engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
    }
    // The image of a unit's body: the "Chara" object under its chara root, else the root.
    static engine::RectTransform* Body(engine::RectTransform* charaRoot) {
        if (charaRoot == nullptr) {
            return nullptr;
        }
        const std::string path = charaRoot->GetSceneObject().Path() + "/.../Chara";
        engine::SceneObject* image = PlayThrough::Find(path);
        return image ? image->GetRectTransform() : charaRoot;
    }
    engine::RectTransform* PlayerBody() {
        Battle::MainCanvas* canvas = Canvas();
        engine::RectTransform* locator = canvas ? canvas->GetLocator(Battle::LocatorType::Player) : nullptr;
        Battle::PlayerView* view =
            locator ? locator->GetSceneObject().GetComponentInChildren<Battle::PlayerView>() : nullptr;
        return view ? Body(view->CharaRoot()) : nullptr;
    }
    // The bodies of the living enemies of the wave.
    std::vector<engine::RectTransform*> LivingEnemyBodies() {
        std::vector<engine::RectTransform*> bodies;
        Battle::BattleEntryPoint* flow = Flow();
        Battle::MainCanvas* canvas = Canvas();
        engine::RectTransform* root = canvas ? canvas->GetLocator(Battle::LocatorType::EnemyRoot) : nullptr;
        if (flow == nullptr || root == nullptr) {
            return bodies;
        }
        for (Battle::EnemyView* view : root->GetSceneObject().GetComponentsInChildren<Battle::EnemyView>()) {
            for (const std::shared_ptr<Battle::EnemyState>& enemy : flow->EnemyStates()) {
                if (enemy && !enemy->IsDead() && enemy->InstanceId() == view->InstanceId()) {
                    if (engine::RectTransform* body = Body(view->CharaRoot())) {
                        bodies.push_back(body);
                    }
                }
            }
        }
        return bodies;
    }

    // The battle revealed with the shop's start button alone (a fresh save has no game over), over
    // the battle; the picture shows the button.
    void ReachTheShop(const std::string& picture) {
        ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(StartButton)); }, BootFrames))
            << PlayThrough::Tappable(StartButton).message() << "\n"
            << PlayThrough::Outline(".../LevelUpMenu", 4) << "\n"
            << PlayThrough::Outline("MainCanvas", 2) << "phases: " << PhasesSeen();
        EXPECT_EQ(Phase(), BattlePhase::BattlePrepare);
        EXPECT_EQ(PhasesSeen(), "Initializing, BattlePrepare");
        EXPECT_FALSE(PlayThrough::Tappable(DeckButton)) << "the shop's backdrop takes the taps beneath it";
        EXPECT_FALSE(PlayThrough::Tappable(SpeedButton));
        EXPECT_FALSE(PlayThrough::Tappable(".../LevelUpMenu/ItemRoot/Item0/Button"))
            << "no rows while the game-over count is 0";
        Battle::MoneyBoxState* money = Read<Battle::MoneyBoxState>();
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Money().Value(), 0);
        Battle::BattleDeckState* deck = Read<Battle::BattleDeckState>();
        ASSERT_NE(deck, nullptr);
        ownCards = static_cast<int>(Save().Battle().OwnCardIds().size());
        EXPECT_GT(ownCards, 0);
        EXPECT_EQ(deck->TotalCount().Value(), ownCards);
        EXPECT_EQ(deck->InDeckCount().Value(), ownCards);
        ASSERT_NE(Flow(), nullptr);
        EXPECT_EQ(static_cast<int>(Flow()->CardStates().size()), ownCards);
        play->Advance(2);
        ASSERT_TRUE(play->Screenshot(picture).has_value());
        shopSky = play->Pixel(SkyPoint);
        engine::SceneObject* button = PlayThrough::Find(StartButton);
        ASSERT_NE(button, nullptr);
        std::string seen;
        EXPECT_GE(play->CountPixels(*button->GetRectTransform(), IsWarm, &seen), 30)
            << "the start button's face:" << seen;
    }

    // A tap on the start button: the shop goes, the player walks and the enemies come in from the
    // right; the picture shows the player mid-walk.
    void WalkToTheWave(const std::string& picture) {
        ASSERT_TRUE(play->Tap(StartButton));
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::WaveMoving; }, 30))
            << PhasesSeen();
        // A row of the battlefield's background, left of the player: it scrolls with the walk.
        const auto backgroundRow = [this] {
            std::vector<engine::Rgba8> row;
            for (float x = 20.0f; x < 300.0f; x += 7.0f) {
                row.push_back(play->Pixel({x, 1500.0f}));
            }
            return row;
        };
        play->Advance(2);
        const std::vector<engine::Rgba8> before = backgroundRow();
        const engine::Rgba8 sky = play->Pixel(SkyPoint);
        const auto brightness = [](engine::Rgba8 c) { return int(c.r) + int(c.g) + int(c.b); };
        EXPECT_LT(brightness(shopSky) * 10, brightness(sky) * 7)
            << "the shop's backdrop dims the battle: " << Describe(shopSky) << " then " << Describe(sky);
        play->Advance(43);
        EXPECT_EQ(Phase(), BattlePhase::WaveMoving);
        Battle::BattleBgState* background = Read<Battle::BattleBgState>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->ScrollStatus().Value(), Battle::BgScrollStatus::Scrolling);
        const std::vector<engine::Rgba8> after = backgroundRow();
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            changed += Describe(before[i]) != Describe(after[i]) ? 1 : 0;
        }
        EXPECT_GE(changed, 5) << "the background scrolls while the player walks";
        EXPECT_FALSE(PlayThrough::Active(StartButton));
        ASSERT_TRUE(play->Screenshot(picture).has_value());
        engine::RectTransform* player = PlayerBody();
        ASSERT_NE(player, nullptr);
        std::string seen;
        EXPECT_GE(play->CountPixels(*player, IsReddish, &seen), 3) << "the player's cape and shield:" << seen;
    }

    // The fight to the wave's last kill; the picture is taken once the first enemy is down, with
    // the others still up.
    void FightTheWave(const std::string& picture) {
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::Battling; }, WalkFrames))
            << PhasesSeen();
        ASSERT_TRUE(play->StepUntil([this] { return Flow() && Flow()->DeadEnemyCount() >= 1; }, FightFrames))
            << "no kill";
        if (Flow()->DeadEnemyCount() < FirstWaveSlimes) {
            ASSERT_TRUE(play->Screenshot(picture).has_value());
            const std::vector<engine::RectTransform*> enemies = LivingEnemyBodies();
            ASSERT_FALSE(enemies.empty());
            std::string seen;
            EXPECT_GE(play->CountPixels(*enemies.front(), IsGreenish, &seen), 3) << "a slime:" << seen;
            engine::RectTransform* player = PlayerBody();
            ASSERT_NE(player, nullptr);
            EXPECT_GE(play->CountPixels(*player, IsReddish, &seen), 3) << "the player:" << seen;
        } else {
            ADD_FAILURE() << "one throw killed the whole wave: no mid-fight picture";
        }
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::CardPickup; }, FightFrames))
            << PhasesSeen();
    }

    // The wave is over: every enemy dead, a coin each, the deck's books whole, and the run waits at
    // the card pickup.
    void CheckTheWaveEnd() {
        EXPECT_EQ(PhasesSeen(), "Initializing, BattlePrepare, WaveMoving, Battling, WaveEnd, CardPickup");
        Battle::BattleEntryPoint* flow = Flow();
        ASSERT_NE(flow, nullptr);
        ASSERT_EQ(static_cast<int>(flow->EnemyStates().size()), FirstWaveSlimes);
        for (const std::shared_ptr<Battle::EnemyState>& enemy : flow->EnemyStates()) {
            EXPECT_EQ(enemy->EnemyId(), SlimeId);
            EXPECT_TRUE(enemy->IsDead()) << "enemy " << enemy->InstanceId();
        }
        EXPECT_EQ(log.MoneyAtKills, (std::vector<int>{1, 2, 3})) << "a coin paid at each death";
        EXPECT_EQ(flow->DeadEnemyCount(), 0) << "the wave's end starts the next count";
        ASSERT_NE(flow->Player(), nullptr);
        EXPECT_GT(flow->Player()->Hp().Value(), 0.0f);
        Battle::MoneyBoxState* money = Read<Battle::MoneyBoxState>();
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Money().Value(), FirstWaveSlimes) << "one coin a kill from a fresh save's 0";
        // The coins fly to the box and it counts up to the money.
        Battle::MoneyBoxView* box = Canvas() ? Canvas()->MoneyBoxView() : nullptr;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(play->StepUntil([box] { return box->ShownMoney() == FirstWaveSlimes; }, 60 * 5));
        ASSERT_NE(box->MoneyValueText(), nullptr);
        EXPECT_EQ(box->MoneyValueText()->GetText(), std::to_string(FirstWaveSlimes));
        // Cards left the pile and reached the graveyard; none is lost from the books.
        Battle::BattleDeckState* deck = Read<Battle::BattleDeckState>();
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->TotalCount().Value(), ownCards);
        EXPECT_LT(log.LeastInDeck, ownCards);
        EXPECT_GE(log.MostInGraveyard, 1);
        EXPECT_FALSE(log.Activations.empty());
        int onLane = 0;
        for (const std::shared_ptr<Battle::BattleCardState>& card : flow->CardStates()) {
            const Battle::BattleCardPhase phase = card->Phase().Value();
            onLane +=
                phase == Battle::BattleCardPhase::LaneMoving || phase == Battle::BattleCardPhase::Activate;
        }
        EXPECT_EQ(deck->InDeckCount().Value() + deck->GraveyardCount().Value() + onLane, ownCards);
        // Nothing more happens until the pickup exists.
        play->Advance(120);
        EXPECT_EQ(Phase(), BattlePhase::CardPickup);
        EXPECT_EQ(log.Phases.back(), BattlePhase::CardPickup);
    }

    // A card face as the eye tells one from another: its frame, its icon, its level and damage.
    static std::string FaceKey(const Battle::CardView& face) {
        std::string key;
        for (Battle::CardImageSlot slot : {Battle::CardImageSlot::Front, Battle::CardImageSlot::Content}) {
            const engine::ui::Image* image = face.GetImage(slot);
            key += (image != nullptr && image->GetSprite() ? image->GetSprite()->Name() : "-") + "|";
        }
        for (Battle::CardTextSlot slot : {Battle::CardTextSlot::LevelValue, Battle::CardTextSlot::Damage}) {
            const engine::ui::Text* text = face.GetText(slot);
            key += (text != nullptr ? text->GetText() : "-") + "|";
        }
        return key;
    }
    // The faces shown under an object, counted by their looks.
    static std::map<std::string, int> FacesUnder(const engine::SceneObject& root) {
        std::map<std::string, int> faces;
        for (const Battle::CardView* face : root.GetComponentsInChildren<Battle::CardView>()) {
            ++faces[FaceKey(*face)];
        }
        return faces;
    }
    static int CountOf(const std::map<std::string, int>& faces) {
        int count = 0;
        for (const auto& [key, n] : faces) {
            count += n;
        }
        return count;
    }
    // Whether the picture shows a card face over the rectangle: a blank or missing face is one or
    // two flat colours, a drawn one has its frame, icon, texts and shading.
    testing::AssertionResult ShowsAFace(const engine::RectTransform& cell) {
        std::set<int> colours;
        std::string seen;
        play->CountPixels(
            cell,
            [&colours](engine::Rgba8 c) {
                colours.insert((c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32);
                return true;
            },
            &seen);
        if (colours.size() >= 5) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << colours.size() << " colours over " << cell.GetSceneObject().Path() << ":" << seen;
    }
    static int Brightness(engine::Rgba8 c) { return int(c.r) + int(c.g) + int(c.b); }
    static int UnitPauses() { return Battle::BattleClocks::UnitClock().PauseCount(); }
    static int DeckPauses() { return Battle::BattleClocks::DeckClock().PauseCount(); }

    // The deck list opened by `opener`: both clocks paused the moment it opens, the window shown
    // with a face per deck card; closing withdraws exactly its own pauses. Answers the faces seen.
    std::map<std::string, int> LookAtTheDeckList(const std::string& opener, const std::string& picture) {
        std::map<std::string, int> faces;
        const int unit = UnitPauses();
        const int deck = DeckPauses();
        EXPECT_TRUE(PlayThrough::Tappable(opener));
        EXPECT_TRUE(play->Tap(opener));
        EXPECT_EQ(UnitPauses(), unit + 1);
        EXPECT_EQ(DeckPauses(), deck + 1);
        // The close button takes taps at once; the window's body shows a frame after its cells.
        const auto shown = [] {
            return PlayThrough::Tappable(DeckListClose) && PlayThrough::Active(DeckListWindow);
        };
        if (!play->StepUntil(shown, 60)) {
            ADD_FAILURE() << PlayThrough::Tappable(DeckListClose).message() << "\n"
                          << PlayThrough::Outline(".../ReadCardList", 3);
            return faces;
        }
        Battle::ReadCardListView* list = Canvas() ? Canvas()->ReadCardListView() : nullptr;
        if (list == nullptr || list->CardRoot() == nullptr) {
            ADD_FAILURE() << "no deck list";
            return faces;
        }
        faces = FacesUnder(list->CardRoot()->GetSceneObject());
        // Nothing on the battlefield moves while it is open.
        const int dead = Flow() ? Flow()->DeadEnemyCount() : -1;
        const BattlePhase phase = Phase();
        play->Advance(60);
        EXPECT_EQ(Flow() ? Flow()->DeadEnemyCount() : -1, dead);
        EXPECT_EQ(Phase(), phase);
        if (!picture.empty()) {
            EXPECT_TRUE(play->Screenshot(picture).has_value());
            engine::SceneObject& content = list->CardRoot()->GetSceneObject();
            EXPECT_GE(content.ChildCount(), 1u);
            for (std::size_t i = 0; i < std::min<std::size_t>(content.ChildCount(), 3); ++i) {
                EXPECT_TRUE(ShowsAFace(*content.Child(i).GetRectTransform()));
            }
            const engine::Rgba8 hud = play->Pixel({150.0f, 870.0f});
            EXPECT_LT(Brightness(hud), Brightness(shopSky) + 400)
                << "the backdrop dims the HUD " << Describe(hud);
        }
        EXPECT_TRUE(play->Tap(DeckListClose));
        EXPECT_TRUE(play->StepUntil([] { return !PlayThrough::Active(DeckListWindow); }, 30));
        EXPECT_EQ(UnitPauses(), unit);
        EXPECT_EQ(DeckPauses(), deck);
        return faces;
    }

    // The pickup after a wave: three level-1 cards in large cells, the deck clock held, OK masked
    // until one is chosen; the deck list opened over it shows the deck as it stands; the second cell
    // tapped and OK: the card flies off, the next wave is built and saved, and the walk starts.
    void PickACard(const std::string& picture) {
        Battle::CardPickupState* pickup = Read<Battle::CardPickupState>();
        ASSERT_NE(pickup, nullptr);
        watches.push_back(pickup->Picked().Subscribe(
            [this](const Battle::CardPickupState::PickedCard& card) { picked.push_back(card.CardId); }));
        ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(PickupCell + "2")); }, 120))
            << PlayThrough::Tappable(PickupCell + "2").message() << "\n"
            << PlayThrough::Outline(".../CardPickup", 3);
        const std::vector<int> offer = pickup->OfferedCardIds();
        ASSERT_EQ(offer.size(), 3u);
        for (int id : offer) {
            const auto card = Orrin::Game::CardData::FindById(id);
            ASSERT_TRUE(card) << id;
            EXPECT_EQ(card->Level(), 1) << id;
        }
        EXPECT_TRUE(Battle::BattleClocks::DeckClock().IsPaused());
        play->Advance(2);
        ASSERT_TRUE(play->Screenshot(picture).has_value());
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* cell = PlayThrough::Find(PickupCell + std::to_string(i));
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(ShowsAFace(*cell->GetRectTransform())) << "cell " << i;
        }
        // OK is masked while nothing is chosen.
        EXPECT_FALSE(PlayThrough::Tappable(PickupOk));
        EXPECT_TRUE(play->Tap(PickupOk));
        play->Advance(5);
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(Phase(), BattlePhase::CardPickup);

        beforePick = LookAtTheDeckList(PickupListButton, "");
        EXPECT_EQ(CountOf(beforePick), ownCards);
        EXPECT_TRUE(PlayThrough::Tappable(PickupCell + "1")) << "the pickup takes taps again";

        ASSERT_TRUE(play->Tap(PickupCell + "1"));
        ASSERT_TRUE(PlayThrough::Tappable(PickupOk));
        engine::SceneObject* cell = PlayThrough::Find(PickupCell + "1");
        ASSERT_NE(cell, nullptr);
        const Battle::CardView* face = cell->GetComponentInChildren<Battle::CardView>();
        ASSERT_NE(face, nullptr);
        pickedFace = FaceKey(*face);
        ASSERT_TRUE(play->Tap(PickupOk));
        ASSERT_EQ(picked, std::vector<int>{offer[1]});
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::WaveMoving; }, 60 * 5))
            << PhasesSeen();
        EXPECT_EQ(PhasesSeen(), "Initializing, BattlePrepare, WaveMoving, Battling, WaveEnd, CardPickup, "
                                "WaveRebuild, WaveMoving");
        EXPECT_EQ(Save().Battle().CurrentWaveNo(), 2);
        EXPECT_EQ(Save().Common().OwnMoney(), FirstWaveSlimes);
        EXPECT_EQ(PlayThrough::Text(Title).value_or(""), "World 1-1  Wave 2");
    }

    // Wave 2: the picked card joins the deck at the wave's first dispatch and is in the deck list,
    // opened mid-battle; the wave is fought to its end and the picked card thrown in it.
    void FightWaveTwoWithThePickedCard(const std::string& picture) {
        ASSERT_TRUE(play->StepUntil(
            [this] { return Flow() && static_cast<int>(Flow()->CardStates().size()) == ownCards + 1; },
            WalkFrames + FightFrames))
            << "the picked card never joined the deck";
        int withPickedId = 0;
        for (const std::shared_ptr<Battle::BattleCardState>& card : Flow()->CardStates()) {
            withPickedId += card->CardId() == picked.front() ? 1 : 0;
        }
        EXPECT_GE(withPickedId, 1);
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::Battling; }, WalkFrames));
        std::map<std::string, int> expected = beforePick;
        ++expected[pickedFace];
        EXPECT_EQ(LookAtTheDeckList(DeckButton, picture), expected);

        const std::size_t activationsBefore = log.Activations.size();
        ASSERT_TRUE(play->StepUntil(
            [this] { return std::count(log.Phases.begin(), log.Phases.end(), BattlePhase::CardPickup) == 2; },
            FightFrames))
            << PhasesSeen();
        EXPECT_NE(std::find(log.Activations.begin() + static_cast<std::ptrdiff_t>(activationsBefore),
                            log.Activations.end(), picked.front()),
                  log.Activations.end())
            << "the picked card is thrown in wave 2";
        const int kills = static_cast<int>(Flow()->EnemyStates().size());
        EXPECT_GT(kills, 0);
        EXPECT_EQ(Read<Battle::MoneyBoxState>()->Money().Value(), FirstWaveSlimes + kills);
        EXPECT_GT(Flow()->Player()->Hp().Value(), 0.0f);
    }

    // Ends this run of the game and starts the shipped game again on the same data folder.
    void RunAgain() {
        watches.clear();
        play.reset();
        session.reset();
        engine::TestReset::RunAll();
        watchedCards.clear();
        watchedEnemies.clear();
        watchedPhase = nullptr;
        log = WaveLog{};
        Boot(true);
    }

    std::vector<int> picked;
    std::string pickedFace;
    std::map<std::string, int> beforePick;
    enginetest::TempFolder data;
    std::unique_ptr<Orrin::Game::BootSession> session;
    std::unique_ptr<PlayThrough> play;
    std::vector<engine::Subscription> watches;
    std::set<const Battle::BattleCardState*> watchedCards;
    std::set<const Battle::EnemyState*> watchedEnemies;
    const Battle::BattlePhaseState* watchedPhase = nullptr;
    WaveLog log;
    // The save texts seen after each frame, each once, as JSON (discarded when unreadable).
    std::vector<nlohmann::json> saves;
    std::string lastSaveText;
    int ownCards = 0;
    engine::Rgba8 shopSky;
    static constexpr engine::Vector2 SkyPoint{60.0f, 1700.0f};
};

} // namespace battleplay
