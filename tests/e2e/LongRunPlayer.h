#pragma once
// A simple player for the long run of the shipped game, through the pointer only: it picks the first
// card of each pickup, merges every pair it can in each merge list (a held drag of one cell onto an
// equal cell with a next level), closes with OK, buys the cheapest upgrade it can afford in the full
// shop and starts. It plays until its first game over or the game-time limit, whichever comes first;
// past the limit with no game over, the HP is lowered to 1 as the next stage starts, so that a
// game over always comes. At the game over it keeps exactly the required cards and restarts once,
// and the run ends in the restarted battle's first wave. Every frame it watches what a test checks:
// the save's record, the money, each kill against the hits on that enemy, the player's HP per stage.
// What it found wrong is listed in the report; it asserts nothing itself, so a benchmark can run it.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/di/RootScope.h"
#include "engine/input/PointerSimulator.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/cardface/CardImageSlot.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyDisplayMode.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/master/CardData.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "support/PlayThrough.h"

namespace longrun {

namespace Battle = Orrin::Game::Quillon::Battle;
using Battle::BattlePhase;
using playthrough::PlayThrough;

inline const std::string StartButton = ".../LevelUpMenu/Window/StartButton";
inline const std::string SpeedButton = "MainCanvas/SpeedButton";
inline const std::string PickupCell0 = ".../CardPickup/CardRoot/Cell0";
inline const std::string PickupOk = ".../CardPickup/OkButton";
inline const std::string MergeContent = ".../MergeCardList/Viewport/Content";
inline const std::string MergeOk = ".../MergeCardList/OkButton";
inline const std::string TutorialOk = ".../MergeTutorial/OkButton";
inline const std::string CarryOverCell = ".../CarryOver/Viewport/Content/Cell";
inline const std::string Restart = ".../CarryOver/RestartButton";
inline const std::string ShopRow = ".../LevelUpMenu/ItemRoot/Item";
inline const std::string BuyButton = ".../LevelUpMenuBuy/BuyButton";
inline const std::string BuyClose = ".../LevelUpMenuBuy/.../CloseButton";
constexpr int ShopRows = 3;
// The press held still before it moves: past the 0.12 s that lifts a merge cell.
constexpr int HoldFrames = 12;
constexpr float TopSpeed = 1.5f;
constexpr int MergeSettleFrames = 40;
constexpr int MergeWaitFrames = 120;

struct LongRunReport {
    double GameSeconds = 0.0; // the battle's scaled time
    std::int64_t Frames = 0;
    int Stages = 0; // battle scenes entered
    int StageClears = 0;
    int Picks = 0;
    int Merges = 0;
    int MergeLists = 0; // closed with OK
    int Purchases = 0;
    int Kills = 0;
    int StagesHit = 0;       // battles (the restarted one aside) in which the player's HP fell
    int StagesUntouched = 0; // battles won before any enemy swung at the player
    int GameOvers = 0;
    int Restarts = 0;
    bool HpForced = false;      // the HP was lowered to 1 at a stage start, the saved one with it
    int ForcedStartHp = 0;      // the player's HP at the start of that stage
    bool RestartedWave = false; // the restarted battle reached its first wave's fight
    int HighestStage = 0;       // the record's world * 100 + stage at the end
    std::vector<std::string> Faults;
    // Held drags of a cell released over an equal one with a next level that merged nothing.
    std::vector<std::string> MissedDrops;
};

class LongRunPlayer {
public:
    // `limitSeconds`: the game time after which the next stage start lowers the saved HP;
    // `frameLimit`: the frames after which the run gives up (a soft lock).
    LongRunPlayer(PlayThrough& play, double limitSeconds, std::int64_t frameLimit)
        : play_(play), limitSeconds_(limitSeconds), frameLimit_(frameLimit) {
        // Every frame, those of a tap or a drag included; never after this player is gone.
        play_.EveryFrame([alive = alive_, this] {
            if (*alive) {
                Watch();
            }
        });
    }
    ~LongRunPlayer() { *alive_ = false; }
    LongRunPlayer(const LongRunPlayer&) = delete;
    LongRunPlayer& operator=(const LongRunPlayer&) = delete;

    LongRunReport Run() {
        while (!done_ && report_.Frames < frameLimit_) {
            Act();
            play_.Advance(1);
        }
        if (!done_) {
            StageEnded();
            Fault("the run stopped after " + std::to_string(report_.Frames) + " frames in phase " +
                  PhaseName(Phase()) + " (game time " + std::to_string(int(report_.GameSeconds)) + " s)");
        }
        report_.HighestStage = HighestStage();
        return report_;
    }

private:
    static Orrin::Game::SaveDataManager& Save() {
        return engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
    }
    template <class T> static T* Read() { return playthrough::ReadBattle<T>(); }
    static BattlePhase Phase() {
        Battle::BattlePhaseState* phase = Read<Battle::BattlePhaseState>();
        return phase ? phase->Phase().Value() : BattlePhase::Count;
    }
    static std::string PhaseName(BattlePhase phase) {
        const auto index = static_cast<std::size_t>(phase);
        return index < Battle::BattlePhaseNames.size() ? std::string(Battle::BattlePhaseNames[index])
                                                       : "none";
    }
    void Fault(std::string text) {
        if (report_.Faults.size() < 40) {
            report_.Faults.push_back("frame " + std::to_string(report_.Frames) + ": " + std::move(text));
        }
    }
    static int HighestStage() {
        const Orrin::Game::RecordSaveData& record = Save().Record();
        return record.HighestWorldId() * 100 + record.HighestStageId();
    }

    // One decision a frame at most, from what the screen offers.
    void Act() {
        const BattlePhase phase = Phase();
        if (PlayThrough::Tappable(TutorialOk)) {
            play_.Tap(TutorialOk);
            return;
        }
        if (phase == BattlePhase::CardPickup && PlayThrough::Tappable(PickupCell0)) {
            play_.Tap(PickupCell0);
            if (PlayThrough::Tappable(PickupOk)) {
                play_.Tap(PickupOk);
                ++report_.Picks;
            }
            return;
        }
        if (PlayThrough::Tappable(MergeOk)) {
            // Looked at once its cells are built and the first tutorial (0.4 s after) had its time.
            if (mergeOpenedAt_ < 0) {
                mergeOpenedAt_ = report_.Frames;
            }
            if (report_.Frames - mergeOpenedAt_ < MergeSettleFrames) {
                return;
            }
            if (!MergeOnePair()) {
                play_.Tap(MergeOk);
                ++report_.MergeLists;
                mergeOpenedAt_ = -1;
            }
            return;
        }
        if (PlayThrough::Tappable(CarryOverCell + "0")) {
            KeepAndRestart();
            return;
        }
        if (PlayThrough::Tappable(StartButton)) {
            const Battle::BattlePhaseState* scene = Read<Battle::BattlePhaseState>();
            if (scene != shoppedIn_) {
                shoppedIn_ = scene;
                BuyTheCheapest();
            }
            play_.Tap(StartButton);
            return;
        }
        Battle::BattleSpeedState* speed = Read<Battle::BattleSpeedState>();
        if (phase == BattlePhase::Battling && speed != nullptr && speed->Speed().Value() < TopSpeed &&
            PlayThrough::Tappable(SpeedButton)) {
            play_.Tap(SpeedButton);
        }
    }

    // The merge list's cells in sibling order, with the card each shows.
    struct Cell {
        engine::SceneObject* Object = nullptr;
        int CardId = 0;
        int LevelUpCardId = 0;
    };
    static std::vector<Cell> MergeCells() {
        std::vector<Cell> cells;
        engine::SceneObject* content = PlayThrough::Find(MergeContent);
        if (content == nullptr) {
            return cells;
        }
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::SceneObject& object = content->Child(i);
            if (!object.ActiveInHierarchy()) {
                continue;
            }
            // The card the cell shows (two levels of one card may share their art).
            const Battle::MergeCardView* view = object.GetComponent<Battle::MergeCardView>();
            Cell cell{&object};
            if (view != nullptr && !view->IsConsumed()) {
                if (const auto card = Orrin::Game::CardData::FindById(view->ShownCardId())) {
                    cell.CardId = card->ID();
                    cell.LevelUpCardId = card->LevelUpCardID();
                }
            }
            cells.push_back(cell);
        }
        return cells;
    }

    // The first pair of equal cards with a next level, merged by a held drag of one onto the other;
    // false when there is none left.
    bool MergeOnePair() {
        const std::vector<Cell> cells = MergeCells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                if (cells[i].CardId == 0 || cells[i].CardId != cells[j].CardId ||
                    cells[i].LevelUpCardId <= 0) {
                    continue;
                }
                // Both in view: a cell scrolled out of the viewport takes no touch.
                if (!PlayThrough::Tappable(cells[i].Object->Path()) ||
                    !PlayThrough::Tappable(cells[j].Object->Path())) {
                    continue;
                }
                engine::Vector2 from;
                engine::Vector2 to;
                if (!engine::input::PointerSimulator::CenterOf(*cells[i].Object, from) ||
                    !engine::input::PointerSimulator::CenterOf(*cells[j].Object, to)) {
                    continue;
                }
                const std::pair<int, std::size_t> key{cells[i].CardId, cells.size()};
                if (!triedMerges_.insert(key).second) {
                    // The same drag on the same list left it unchanged once: the list cannot take it.
                    continue;
                }
                play_.Press(from);
                play_.Advance(HoldFrames);
                // The lifted cell leaves the grid and the cells after it close up: the player aims at
                // where the equal cell stands now.
                engine::input::PointerSimulator::CenterOf(*cells[j].Object, to);
                // By way of a point beside the path, so that the pointer moves even when the equal cell
                // closed up into the lifted cell's place, and enters the equal cell last.
                const engine::Vector2 aside{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f - 160.0f};
                constexpr int Steps = 8;
                for (const auto& [start, end] : {std::pair{from, aside}, std::pair{aside, to}}) {
                    for (int step = 1; step <= Steps; ++step) {
                        const float t = static_cast<float>(step) / Steps;
                        play_.MoveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
                    }
                }
                play_.Advance(2);
                play_.Release();
                const std::size_t before = cells.size();
                const auto merged = [before] { return MergeCells().size() == before - 1; };
                if (play_.StepUntil(merged, MergeWaitFrames)) {
                    play_.Advance(MergeSettleFrames);
                    ++report_.Merges;
                    triedMerges_.clear();
                } else {
                    // Told apart from the faults: the player goes on with the next pair.
                    report_.MissedDrops.push_back(
                        "card " + std::to_string(cells[i].CardId) + " dragged from cell " +
                        std::to_string(i) + " (" + std::to_string(int(from.x)) + ", " +
                        std::to_string(int(from.y)) + ") onto cell " + std::to_string(j) + " (" +
                        std::to_string(int(to.x)) + ", " + std::to_string(int(to.y)) + ") of " +
                        std::to_string(cells.size()) + " at frame " + std::to_string(report_.Frames));
                }
                return true;
            }
        }
        triedMerges_.clear();
        return false;
    }

    // Exactly the required cards kept (the first cells), then restart.
    void KeepAndRestart() {
        Battle::CarryOverState* carryOver = Read<Battle::CarryOverState>();
        if (carryOver == nullptr) {
            return;
        }
        const int required = carryOver->RequiredCount();
        for (int i = static_cast<int>(carryOver->SelectedIds().size()); i < required; ++i) {
            if (!play_.Tap(CarryOverCell + std::to_string(i))) {
                Fault("no carry-over cell " + std::to_string(i) + " of " + std::to_string(required));
                return;
            }
        }
        play_.Advance(2);
        if (static_cast<int>(carryOver->SelectedIds().size()) != required) {
            Fault("kept " + std::to_string(carryOver->SelectedIds().size()) + " cards, " +
                  std::to_string(required) + " required");
            return;
        }
        if (!PlayThrough::Tappable(Restart)) {
            Fault("restart does not take a tap with the required cards kept");
            return;
        }
        keptCards_ = carryOver->SelectedIds();
        play_.Tap(Restart);
        ++report_.Restarts;
    }

    // The full shop's offers read one by one through the buy dialog; the cheapest affordable bought.
    void BuyTheCheapest() {
        Battle::LevelUpMenuBuyState* buy = Read<Battle::LevelUpMenuBuyState>();
        Battle::MoneyBoxState* money = Read<Battle::MoneyBoxState>();
        if (buy == nullptr || money == nullptr) {
            return;
        }
        int best = -1;
        int bestPrice = 0;
        for (int row = 0; row < ShopRows; ++row) {
            const std::string button = ShopRow + std::to_string(row) + "/Button";
            if (!PlayThrough::Tappable(button)) {
                continue; // no rows while the game-over count is 0
            }
            play_.Tap(button);
            play_.Advance(5);
            if (buy->Mode().Value() == Battle::LevelUpMenuBuyDisplayMode::Hide) {
                continue; // at its highest level
            }
            const int price = buy->Price();
            if (price >= 0 && price <= money->Money().Value() && (best < 0 || price < bestPrice)) {
                best = row;
                bestPrice = price;
            }
            play_.Tap(BuyClose);
            play_.Advance(5);
        }
        if (best < 0) {
            return;
        }
        const int before = money->Money().Value();
        play_.Tap(ShopRow + std::to_string(best) + "/Button");
        play_.Advance(5);
        if (!PlayThrough::Tappable(BuyButton)) {
            Fault("an affordable level (" + std::to_string(bestPrice) + " of " + std::to_string(before) +
                  ") cannot be bought");
            return;
        }
        play_.Tap(BuyButton);
        play_.Advance(5);
        ++report_.Purchases;
        if (money->Money().Value() != before - bestPrice) {
            Fault("a purchase of " + std::to_string(bestPrice) + " left " +
                  std::to_string(money->Money().Value()) + " of " + std::to_string(before));
        }
    }

    // After each frame: the game time, the saves, the money, the battle's states.
    void Watch() {
        ++report_.Frames;
        report_.GameSeconds += playthrough::Frame * engine::Time::TimeScale();
        WatchSaves();
        Battle::MoneyBoxState* money = Read<Battle::MoneyBoxState>();
        if (money != nullptr && money->Money().Value() < 0) {
            Fault("the money is " + std::to_string(money->Money().Value()));
        }
        Battle::BattlePhaseState* phase = Read<Battle::BattlePhaseState>();
        if (phase != nullptr && phase != watchedPhase_) {
            StageEnded();
            watchedPhase_ = phase;
            watchedPlayer_ = nullptr;
            ++report_.Stages;
            stageHpFell_ = false;
            stageEnemyAttacks_ = 0;
            restartedScene_ = report_.Restarts > 0;
            watches_.push_back(phase->Phase().Subscribe([this](BattlePhase value) { OnPhase(value); }));
        }
        Battle::BattleEntryPoint* flow = Read<Battle::BattleEntryPoint>();
        if (flow == nullptr) {
            return;
        }
        if (Battle::PlayerState* player = flow->Player().get();
            player != nullptr && player != watchedPlayer_) {
            watchedPlayer_ = player;
            playerHp_ = player->Hp().Value();
            watches_.push_back(player->Hp().Subscribe([this](float hp) {
                stageHpFell_ = stageHpFell_ || hp < playerHp_;
                playerHp_ = hp;
            }));
        }
        if (forcedScenePending_ && watchedPlayer_ != nullptr && Phase() == BattlePhase::WaveMoving) {
            // The stage clear's save carries the player's HP into the next stage as its scene starts,
            // before a save written from here could reach it: the started stage's player is set to 1
            // HP, and the save with it, as a stage loaded from a save with 1 HP starts.
            forcedScenePending_ = false;
            flow->Player()->SetHp(static_cast<int>(flow->Player()->MaxHp().Value()), 1.0f);
            Save().Player().SetCurrentHp(1);
            Save().Save();
            report_.ForcedStartHp = static_cast<int>(flow->Player()->Hp().Value());
            stageHpFell_ = false; // this fall is no enemy's
        }
        for (const std::shared_ptr<Battle::EnemyState>& enemy : flow->EnemyStates()) {
            // Told apart by their serial: a new state may sit where a freed one was.
            if (!enemy || enemy->IsDisposed() || !watchedEnemies_.insert(enemy->InstanceId()).second) {
                continue;
            }
            Battle::EnemyState* state = enemy.get();
            const int id = state->InstanceId();
            if (state->IsDead()) {
                // Died within the frame it was made in: the hit shows in its HP.
                ++report_.Kills;
                if (state->Hp().Value() >= state->MaxHp()) {
                    Fault("enemy " + std::to_string(id) + " is dead with its HP whole");
                }
                continue;
            }
            enemyHp_[id] = state->Hp().Value();
            watches_.push_back(state->Hp().Subscribe([this, id](float hp) {
                if (hp < enemyHp_[id]) {
                    enemyHit_.insert(id);
                }
                enemyHp_[id] = hp;
            }));
            watches_.push_back(state->OnAttack().Subscribe([this](float) { ++stageEnemyAttacks_; }));
            watches_.push_back(state->Phase().Subscribe([this, id](Battle::EnemyPhase value) {
                if (value != Battle::EnemyPhase::Dead) {
                    return;
                }
                ++report_.Kills;
                if (enemyHit_.count(id) == 0) {
                    Fault("enemy " + std::to_string(id) + " died with no hit on it");
                }
            }));
        }
    }

    void OnPhase(BattlePhase value) {
        if (value == BattlePhase::StageClear) {
            ++report_.StageClears;
        } else if (value == BattlePhase::GameOver) {
            ++report_.GameOvers;
            if (report_.GameOvers > 1) {
                Fault("a second game over");
            }
        } else if (value == BattlePhase::NextStage && report_.GameOvers == 0 &&
                   report_.GameSeconds >= limitSeconds_) {
            report_.HpForced = true;
            forcedScenePending_ = true;
        } else if (value == BattlePhase::Battling && restartedScene_) {
            report_.RestartedWave = true;
            done_ = true;
        }
    }

    // A stage left: an enemy's swing that reached the player takes HP. A stage whose enemies all
    // died before their first swing is counted apart (the restarted battle is left in its first fight).
    void StageEnded() {
        if (watchedPhase_ == nullptr || restartedScene_) {
            return;
        }
        if (stageHpFell_) {
            ++report_.StagesHit;
        } else if (stageEnemyAttacks_ > 0) {
            Fault("stage " + std::to_string(report_.Stages) + " saw " + std::to_string(stageEnemyAttacks_) +
                  " enemy attack swings and the player's HP never fell");
        } else {
            ++report_.StagesUntouched;
        }
    }

    void WatchSaves() {
        const std::optional<std::string> text =
            KestrelFramework::Fw::LocalPrefs::GetString(std::string(Orrin::Game::SaveData::SaveDataKey));
        if (!text || *text == lastSaveText_) {
            return;
        }
        lastSaveText_ = *text;
        const nlohmann::json save = nlohmann::json::parse(*text, nullptr, false);
        if (save.is_discarded()) {
            Fault("an unreadable save");
            return;
        }
        const nlohmann::json record = save.value("_recordSaveData", nlohmann::json::object());
        const std::tuple<int, int> stage{record.value("_highestWorldId", -1),
                                         record.value("_highestStageId", -1)};
        if (stage < lastRecord_) {
            Fault("the stage record fell to " + std::to_string(std::get<0>(stage)) + "-" +
                  std::to_string(std::get<1>(stage)));
        }
        lastRecord_ = std::max(lastRecord_, stage);
        const int money = save.value("_commonSaveData", nlohmann::json::object()).value("_ownMoney", 0);
        // A fresh save stores -1 until the first wave's save fills it in.
        moneySaved_ = moneySaved_ || money >= 0;
        if (money < 0 && (money != -1 || moneySaved_)) {
            Fault("the saved money is " + std::to_string(money));
        }
    }

    PlayThrough& play_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double limitSeconds_;
    std::int64_t frameLimit_;
    LongRunReport report_;
    bool done_ = false;
    std::vector<engine::Subscription> watches_;
    const Battle::BattlePhaseState* watchedPhase_ = nullptr;
    const Battle::BattlePhaseState* shoppedIn_ = nullptr;
    const Battle::PlayerState* watchedPlayer_ = nullptr;
    std::set<int> watchedEnemies_;
    std::map<int, float> enemyHp_;
    std::set<int> enemyHit_;
    std::set<std::pair<int, std::size_t>> triedMerges_;
    std::vector<int> keptCards_;
    float playerHp_ = 0.0f;
    bool stageHpFell_ = false;
    bool restartedScene_ = false;
    bool forcedScenePending_ = false;
    std::int64_t mergeOpenedAt_ = -1;
    bool moneySaved_ = false;
    int stageEnemyAttacks_ = 0;
    std::string lastSaveText_;
    std::tuple<int, int> lastRecord_{-1, -1};

public:
    const std::vector<int>& KeptCards() const { return keptCards_; }
};

} // namespace longrun
