/*
 * Runs the battle's entry point inside a test and records what it does as lines of text. A test
 * sets flags on the fakes and calls Start(), which prepares root, save and canvas, subscribes the
 * log to the states and then builds the scope. From there the entry point is driven frame by frame
 * through StepUntil(), calling the fakes and changing states that the fixture also holds, so a
 * test can read them, change them and compare the log. The states and fakes belong to the fixture
 * and outlive the scope, which is disposed by EndScope() or else by TearDown().
 */
#pragma once
// The battle flow on its own: the real BattleEntryPoint and the battle's real states in a code scope
// under the root scope, over the shipped master data and the real main canvas (for its locators),
// with recording fakes for the element factories (each answers a fresh real state at once) and a
// canvas wrapper that writes down the calls the flow makes. Every fake and state change the tests
// care about lands in one call log, in order, with the frame it happened in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/math/Color.h"
#include "engine/platform/FileSystem.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subscription.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/IBattleCardFactory.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/damagetext/DamageTextInitParam.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/enemy/EnemyInitParam.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/IEnemyFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/player/PlayerInitParam.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace battleflow {

namespace Battle = Orrin::Game::Quillon::Battle;

// The calls and changes a test watches, in order; each entry as "<what>" with its frame apart.
struct FlowLog {
    // The two lists run in parallel: frames[i] is the frame in which calls[i] was written. Entries
    // go in through Add() so that the lists stay the same length.
    std::vector<std::string> calls;
    std::vector<std::int64_t> frames;
    void Add(std::string call) {
        calls.push_back(std::move(call));
        frames.push_back(engine::Time::FrameCount());
    }
    // The position of the first entry equal to `call`; -1 when absent.
    int IndexOf(const std::string& call) const {
        // The whole text must match, so "enemy 1" does not find "enemy 12". With repeated entries
        // the earliest one is returned, which is what checks of order rely on.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Counts entries that begin with the prefix; rfind from position 0 can match only at the
    // start. A trailing space matters: "player" counts both the factory call and every "player hp"
    // entry, while "card " leaves out "carry-over level 1".
    int CountOf(const std::string& prefix) const {
        int count = 0;
        for (const std::string& call : calls) {
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

// Each recorded call is written down first and then passed on to the real canvas, so the scene
// behaves as usual. Canvas and log are held by reference and must outlive the wrapper.
class RecordingCanvas final : public Battle::IMainCanvas {
public:
    RecordingCanvas(Battle::MainCanvas& canvas, FlowLog& log) : canvas_(canvas), log_(log) {}
    engine::Task<void> SetupAsync(std::function<void()> onClickedDeckButton) override {
        log_.Add("canvas setup");
        // The callback is copied here before the next line moves it into the real canvas. In the
        // other order the copy would be taken from a moved-from function.
        deckButton = onClickedDeckButton;
        return canvas_.SetupAsync(std::move(onClickedDeckButton));
    }
    // Passed on without an entry, so looking up a locator does not show in the log.
    engine::RectTransform* GetLocator(Battle::LocatorType type) const override {
        return canvas_.GetLocator(type);
    }
    void SetBattleTitle(std::string text) override {
        log_.Add("title " + text);
        canvas_.SetBattleTitle(std::move(text));
    }
    void SetBeltConveyorScrollTime(float laneMoveTime) override {
        // The float is printed in its shortest form, so a time of 1.9f becomes "belt 1.9" and can
        // be compared as text.
        log_.Add(fmt::format("belt {}", laneMoveTime));
        canvas_.SetBeltConveyorScrollTime(laneMoveTime);
    }
    // The handler the flow gave for the deck button, kept so that a test can call it without a
    // click. It is empty until SetupAsync() has been called.
    std::function<void()> deckButton;

private:
    Battle::MainCanvas& canvas_;
    FlowLog& log_;
};

// Hands out one real player state and follows its HP. The subscription captures this object, so
// the factory must stay where it is while the state can still change.
class FakePlayerFactory final : public Battle::IPlayerFactory {
public:
    explicit FakePlayerFactory(FlowLog& log) : log_(log) {}
    engine::Task<std::shared_ptr<Battle::PlayerState>> Create(Battle::PlayerInitParam,
                                                              engine::CancellationToken) override {
        // Logged before the failure check, so the request is in the log even when the creation
        // throws. In that case made stays null.
        log_.Add("player");
        if (fail) {
            throw engine::Error("the player's art is missing");
        }
        made = std::make_shared<Battle::PlayerState>();
        // Skip(1) drops the value delivered on subscribing, so only changes are logged. The
        // maximum is read at the moment the HP changes: "player hp 120 of 120" therefore also
        // shows that the maximum had been raised before the HP was set.
        watch_ = made->Hp().AsObservable().Skip(1).Subscribe(
            [this](float hp) { log_.Add(fmt::format("player hp {} of {}", hp, made->MaxHp().Value())); });
        co_return made;
    }
    // Set before Start() to make the creation throw.
    bool fail = false;
    // The same object the flow holds, so damage applied here reaches the battle.
    std::shared_ptr<Battle::PlayerState> made;
    engine::Subscription watch_;

private:
    FlowLog& log_;
};

// Builds a card state from the master data in the parameter, without any view. Start-up's deck and
// cards picked later come through the same factory.
class FakeCardFactory final : public Battle::IBattleCardFactory {
public:
    explicit FakeCardFactory(FlowLog& log) : log_(log) {}
    engine::Task<std::shared_ptr<Battle::BattleCardState>>
    Create(std::shared_ptr<const Battle::BattleCardInitParam> param, engine::CancellationToken) override {
        // For the first of eight cards with id 3 this gives "card 3 0/8": the id, then the index
        // counted from 0, then the deck size.
        log_.Add(fmt::format("card {} {}/{}", param->Data()->ID(), param->Index(), param->MaxCardCount()));
        auto state = std::make_shared<Battle::BattleCardState>(param->Data()->ID(), param->Data()->Level(),
                                                               param->Data()->LevelUpCardID());
        // The constructor takes only the id, the level and the id of the next level's card, so the
        // place in the deck has to be set afterwards.
        state->SetIndex(param->Index());
        state->SetMaxCardCount(param->MaxCardCount());
        made.push_back(state);
        co_return state;
    }
    // In the order the cards were finished. New cards are appended, so right after a pick back()
    // is the picked card.
    std::vector<std::shared_ptr<Battle::BattleCardState>> made;

private:
    FlowLog& log_;
};

// The state's constructor receives only id, HP and power. Height and movement type are kept beside
// it here, since a test could not read them back from what this factory passes on.
struct EnemyMade {
    int EnemyId = 0;
    float YRate = 0.0f;
    Battle::EnemyMovementType MovementType = Battle::EnemyMovementType::Ground;
    std::shared_ptr<Battle::EnemyState> State;
};

// Answers at once or, with deferred set, one frame later, which opens a gap between asking for a
// wave and having it.
class FakeEnemyFactory final : public Battle::IEnemyFactory {
public:
    explicit FakeEnemyFactory(FlowLog& log) : log_(log) {}
    engine::Task<std::shared_ptr<Battle::EnemyState>> Create(Battle::EnemyInitParam param,
                                                             engine::CancellationToken ct) override {
        // The entry marks the request and is written before any wait, whereas made grows only once
        // the enemy exists. With deferred set the two are a frame apart.
        log_.Add(fmt::format("enemy {}", param.EnemyId()));
        if (deferred) {
            // The caller's token goes along, so the wait is tied to the cancellation of whoever
            // asked for the enemy.
            co_await engine::NextFrame(ct);
        }
        auto state = std::make_shared<Battle::EnemyState>(param.EnemyId(), static_cast<float>(param.Hp()),
                                                          param.Power());
        made.push_back({param.EnemyId(), param.PositionYRate(), param.MovementType(), state});
        co_return state;
    }
    std::vector<EnemyMade> made;
    // Each enemy comes a frame after it was asked for.
    bool deferred = false;

private:
    FlowLog& log_;
};

// The address and the damage of a throw as the flow asked for them, next to the state that came
// back.
struct AttackMade {
    std::string AssetAddress;
    float Damage = 0.0f;
    std::shared_ptr<Battle::PlayerAttackState> State;
};

class FakePlayerAttackFactory final : public Battle::IPlayerAttackFactory {
public:
    explicit FakePlayerAttackFactory(FlowLog& log) : log_(log) {}
    engine::Task<Created> Create(Battle::PlayerAttackInitParam param, engine::CancellationToken) override {
        log_.Add("throw " + param.AssetAddress());
        // Only State is filled in; whatever else Created holds keeps its default, as no view is
        // made.
        Created created;
        created.State = std::make_shared<Battle::PlayerAttackState>(param.Damage(), param.AttackType());
        made.push_back({param.AssetAddress(), param.Damage(), created.State});
        co_return created;
    }
    std::vector<AttackMade> made;

private:
    FlowLog& log_;
};

// Records the damage of a strike and answers with a default Created, so there is no attack state
// for a test to steer.
class FakeEnemyAttackFactory final : public Battle::IEnemyAttackFactory {
public:
    explicit FakeEnemyAttackFactory(FlowLog& log) : log_(log) {}
    engine::Task<Created> Create(Battle::EnemyAttackInitParam param, engine::CancellationToken) override {
        log_.Add(fmt::format("strike {}", param.Damage()));
        co_return Created{};
    }

private:
    FlowLog& log_;
};

// Finishes at once and logs nothing, so damage texts add no entries that a test would have to
// allow for.
class FakeDamageTextFactory final : public Battle::IDamageTextFactory {
public:
    engine::Task<void> Create(Battle::DamageTextInitParam, engine::CancellationToken) override { co_return; }
};

// An empty function is skipped. Start() runs them in the order EditMasters, EditSave, BeforeScope,
// whatever order a test names them in.
struct FlowOptions {
    // Receives the whole save as a JSON tree and changes it in place; the keys are the serialized
    // field names, such as "_battleSaveData".
    std::function<void(nlohmann::json&)> EditSave;
    std::function<void(Orrin::Game::MasterManager&)> EditMasters;
    // Runs after the root is installed and the save written, before the scope is built.
    std::function<void()> BeforeScope;
    // Steps until start-up has entered BattlePrepare (or later).
    bool WaitForStart = true;
};

// Builds the scope at Start(); the entry point starts at the next frame.
class BattleFlowFixture : public enginetest::EngineFixture {
protected:
    // 240 frames are 4 s at 60 frames a second, well over the 90 frames of the walk. A wait that
    // reaches the limit means the flow is stuck.
    static constexpr int FrameLimit = 240;

    void Start(FlowOptions options = {}) {
        // The path has to be set before LocalPrefs::Init(), so that the prefs start out with this
        // test's own folder.
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        KestrelFramework::Fw::LocalPrefs::Init();
        const battlestage::ShippedRoot root = battlestage::InstallShippedRoot(
            "the flow rig",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        master_ = root.master;
        // The tables are changed before the scope exists, so the entry point never sees the
        // unedited rows.
        if (options.EditMasters) {
            options.EditMasters(*master_);
        }
        auto& save = SaveManager();
        // Load() comes first because the lines below read the save back from the prefs as text,
        // and value() needs an entry to be there. The edited tree is only put back into the prefs;
        // Start() does not load it again itself.
        save.Load();
        if (options.EditSave) {
            const std::string key(Orrin::Game::SaveData::SaveDataKey);
            nlohmann::json tree =
                nlohmann::json::parse(KestrelFramework::Fw::LocalPrefs::GetString(key).value());
            options.EditSave(tree);
            KestrelFramework::Fw::LocalPrefs::SetString(key, tree.dump());
        }
        if (options.BeforeScope) {
            options.BeforeScope();
        }
        mainCanvas_ = &battlestage::BuildBattleScene(engine::Color{0.1f, 0.1f, 0.2f, 1.0f});
        canvas_ = std::make_unique<RecordingCanvas>(*mainCanvas_, log);
        // Subscribed before the scope is built, so the changes start-up makes are in the log from
        // the first one on.
        WatchStates();
        scope_ =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                using engine::di::Lifetime;
                // The flow receives the fixture's own instances, so a test and the battle look at
                // the same states. The fakes and the canvas are registered by reference under
                // their interfaces and stay owned by the fixture.
                b.RegisterInstance(phase);
                b.RegisterInstance(deck);
                b.RegisterInstance(*canvas_).As<Battle::IMainCanvas>();
                b.RegisterInstance(players).As<Battle::IPlayerFactory>();
                b.RegisterInstance(cards).As<Battle::IBattleCardFactory>();
                b.RegisterInstance(enemies).As<Battle::IEnemyFactory>();
                b.RegisterInstance(throws).As<Battle::IPlayerAttackFactory>();
                b.RegisterInstance(strikes).As<Battle::IEnemyAttackFactory>();
                b.RegisterInstance(damageTexts).As<Battle::IDamageTextFactory>();
                b.RegisterInstance(status);
                b.RegisterInstance(mergeList);
                b.RegisterInstance(pickup);
                b.RegisterInstance(readList);
                b.RegisterInstance(gameOver);
                b.RegisterInstance(carryOver);
                b.RegisterInstance(money);
                b.RegisterInstance(background);
                b.RegisterInstance(levelUpMenu);
                b.RegisterInstance(speed);
                b.RegisterEntryPoint<Battle::BattleEntryPoint>();
            });
        flow_ = &scope_->GetResolver().Resolve<Battle::BattleEntryPoint>();
        if (options.WaitForStart) {
            // Waits for any phase other than Initializing and not for BattlePrepare, because a run
            // saved at wave 2 or later walks on at once and may already be in WaveMoving.
            ASSERT_TRUE(StepUntil(
                [this] { return phase->Phase().Value() != Battle::BattlePhase::Initializing; }, FrameLimit));
        }
    }

    void TearDown() override {
        // The watches go first, so changes made while the scope is disposed are not logged. The
        // scope is null if the test never got as far as building it, and is skipped if EndScope()
        // already disposed it.
        watches_.Dispose();
        if (scope_ != nullptr && !scopeEnded_) {
            scope_->Dispose();
        }
    }

    // Ends the scope as the scene's unload does: the entry point is disposed.
    void EndScope() {
        // Marks the scope as done so that TearDown() does not dispose it a second time. The
        // watches stay subscribed, so state changes after this call are still logged.
        scopeEnded_ = true;
        scope_->Dispose();
    }

    // Steps first and asks afterwards: a condition that already holds still costs one frame, and
    // done() runs once per frame. This lets a test count frames or check something in each of
    // them. False means the limit ran out.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    Orrin::Game::SaveDataManager& SaveManager() {
        return engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
    }
    // Valid only after Start(), which resolves the entry point; the same holds for Masters().
    Battle::BattleEntryPoint& Flow() { return *flow_; }
    Battle::BattlePhase Phase() const { return phase->Phase().Value(); }
    Orrin::Game::MasterManager& Masters() { return *master_; }

    // From BattlePrepare of the run's first wave to Battling: the start button, then the walk.
    void StartFirstWave() {
        ASSERT_EQ(Phase(), Battle::BattlePhase::BattlePrepare);
        // Hiding the level-up menu is what the start button does to the state, and the flow
        // answers it by starting the walk.
        levelUpMenu->Mode().SetValue(Battle::LevelUpMenuDisplayMode::Hide);
        ASSERT_TRUE(StepUntil([this] { return Phase() == Battle::BattlePhase::Battling; }, FrameLimit));
    }

    // Declared ahead of the fakes because they take a reference to it: members are built in this
    // order and destroyed in reverse, so the log outlives its writers.
    FlowLog log;
    FakePlayerFactory players{log};
    FakeCardFactory cards{log};
    FakeEnemyFactory enemies{log};
    FakePlayerAttackFactory throws{log};
    FakeEnemyAttackFactory strikes{log};
    FakeDamageTextFactory damageTexts;
    // The states exist from the fixture's construction on, so a test can prepare or watch them
    // before Start().
    std::shared_ptr<Battle::BattlePhaseState> phase = std::make_shared<Battle::BattlePhaseState>();
    std::shared_ptr<Battle::BattleDeckState> deck = std::make_shared<Battle::BattleDeckState>();
    std::shared_ptr<Battle::PlayerStatusState> status = std::make_shared<Battle::PlayerStatusState>();
    std::shared_ptr<Battle::MergeCardListState> mergeList = std::make_shared<Battle::MergeCardListState>();
    std::shared_ptr<Battle::CardPickupState> pickup = std::make_shared<Battle::CardPickupState>();
    std::shared_ptr<Battle::ReadCardListState> readList = std::make_shared<Battle::ReadCardListState>();
    std::shared_ptr<Battle::GameOverState> gameOver = std::make_shared<Battle::GameOverState>();
    std::shared_ptr<Battle::CarryOverState> carryOver = std::make_shared<Battle::CarryOverState>();
    std::shared_ptr<Battle::MoneyBoxState> money = std::make_shared<Battle::MoneyBoxState>();
    std::shared_ptr<Battle::BattleBgState> background = std::make_shared<Battle::BattleBgState>();
    std::shared_ptr<Battle::LevelUpMenuState> levelUpMenu = std::make_shared<Battle::LevelUpMenuState>();
    std::shared_ptr<Battle::BattleSpeedState> speed = std::make_shared<Battle::BattleSpeedState>();
    // Points to the canvas of the built scene and is null before Start(). Calls made through it
    // directly bypass the recording wrapper and are not logged.
    Battle::MainCanvas* mainCanvas_ = nullptr;

private:
    // The state changes of the start-up, in the log beside the fakes' calls.
    void WatchStates() {
        // Skip(1) leaves out the value a property delivers on subscribing. Without it the defaults
        // would fill the front of the log and the title could not be its first entry.
        watches_.Add(speed->Speed().AsObservable().Skip(1).Subscribe(
            [this](float value) { log.Add(fmt::format("speed {}", value)); }));
        // A plain event with no current value to drop, so there is no Skip(1) here or on the money
        // display below.
        watches_.Add(background->BgIdChanged().Subscribe(
            [this](int id) { log.Add(fmt::format("background {}", id)); }));
        watches_.Add(status->HpLevel().AsObservable().Skip(1).Subscribe(
            [this](int level) { log.Add(fmt::format("hp level {}", level)); }));
        watches_.Add(status->DeckLevel().AsObservable().Skip(1).Subscribe(
            [this](int level) { log.Add(fmt::format("deck level {}", level)); }));
        watches_.Add(status->CarryOverLevel().AsObservable().Skip(1).Subscribe(
            [this](int level) { log.Add(fmt::format("carry-over level {}", level)); }));
        watches_.Add(
            money->DisplayUpdated().Subscribe([this](const Battle::MoneyBoxState::DisplayRequest& request) {
                log.Add(fmt::format("money {}", request.Amount));
            }));
        watches_.Add(phase->Phase().AsObservable().Skip(1).Subscribe([this](Battle::BattlePhase value) {
            // The name is looked up by the enum's number, so the order of BattlePhaseNames has to
            // follow the order of BattlePhase.
            log.Add("phase " + std::string(Battle::BattlePhaseNames[static_cast<std::size_t>(value)]));
        }));
        watches_.Add(
            levelUpMenu->Mode().AsObservable().Skip(1).Subscribe([this](Battle::LevelUpMenuDisplayMode mode) {
                // The mode is logged as its number, so the menu opening at the end of start-up
                // reads "menu 1".
                log.Add(fmt::format("menu {}", static_cast<int>(mode)));
            }));
    }

    enginetest::TempFolder data_;
    std::shared_ptr<Orrin::Game::MasterManager> master_;
    std::unique_ptr<RecordingCanvas> canvas_;
    // Not owned through this pointer: the root's resolver creates the scope, and the fixture only
    // disposes it.
    engine::di::Scope* scope_ = nullptr;
    Battle::BattleEntryPoint* flow_ = nullptr;
    bool scopeEnded_ = false;
    // The callbacks capture the fixture, so they are dropped in TearDown(), while the log and the
    // states still exist.
    engine::CompositeDisposable watches_;
};

} // namespace battleflow
