#pragma once
// The card lane running on its own, for the lane tests and the deck benchmark (no test framework
// here): a root holding the shipped master data and sound effects, a scene with the main camera and
// the battle's heads-up canvas, a battle scope under the root scope with the deck state, the card
// face and battle card factories and the canvas as IMainCanvas, a deck of battle cards face down on
// the pile, and LaneDriver, which does what the battle flow does for the deck while the battle is
// on. The rig owns the scope, the deck state and the driver; the scene objects belong to the
// engine's scene. The root, the card list and the clocks are process-wide: the test reset clears
// them (the benchmark runs it before each rig).
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Context.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/card/BattleCardFactory.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/card/BattleLocators.h"
#include "game/battle/flow/card/IBattleCardFactory.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/flow/deck/DeckTimingSettings.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundUtility.h"
#include "game/ui/ListUtil.h"
#include "tests/support/BattleStage.h"

namespace lanerig {

namespace Battle = Orrin::Game::Quillon::Battle;

inline constexpr float Frame = 1.0f / 60.0f;
inline const engine::Color Backdrop{0.09f, 0.12f, 0.20f, 1.0f};

// One card of the lane: its place in the deck as dealt (Serial, which never changes), its card, its
// state (shared with its child scope) and its view (the scene's).
struct LaneCard {
    int Serial = 0;
    std::shared_ptr<const Orrin::Game::CardData> Data;
    std::shared_ptr<Battle::BattleCardState> State;
    engine::Ref<Battle::BattleCardView> View;
};

// What the driver saw, each with the engine's frame number (Time::FrameCount) it happened in.
struct DispatchRecord {
    std::int64_t Frame = 0;
    int Position = 0; // the card's place in the driver's list, which is its pile position
    int Serial = 0;
};
struct PhaseRecord {
    std::int64_t Frame = 0;
    int Serial = 0;
    Battle::BattleCardPhase Phase = Battle::BattleCardPhase::InDeck;
};
struct StatusRecord {
    std::int64_t Frame = 0;
    Battle::DeckStatus Status = Battle::DeckStatus::Stopped;
};

// Stands in for the battle flow's handling of the deck: while battling, every frame ticks the deck
// with the deck clock's delta and sends card n down the lane when the deck says so; each card's
// arrival in the graveyard or back in the pile goes to the deck's books; a deck all in the
// graveyard is shuffled and flown back one card at a time while the unit clock holds still; a deck
// all back in the pile sends its next card almost at once. Subscribes at construction; the
// destructor ends the subscriptions and cancels a return still running (which then stops without
// touching the driver). Holds the deck state by reference: the rig keeps it longer.
class LaneDriver {
public:
    static constexpr float AllInDeckDispatchDelay = 0.01f;

    LaneDriver(Battle::BattleDeckState& deck, std::vector<LaneCard> cards)
        : deck_(deck), cards_(std::move(cards)) {
        subscriptions_.Add(
            deck_.Status().Subscribe([this](Battle::DeckStatus status) { OnDeckStatusChanged(status); }));
        for (const LaneCard& card : cards_) {
            const int serial = card.Serial;
            subscriptions_.Add(card.State->Phase().AsObservable().Skip(1).Subscribe(
                [this, serial](Battle::BattleCardPhase phase) { OnCardPhaseChanged(serial, phase); }));
        }
        subscriptions_.Add(engine::Engine::Current().EveryUpdate().Add([this] { Tick(); }));
    }
    ~LaneDriver() {
        cancellation_.Cancel();
        subscriptions_.Dispose();
    }
    LaneDriver(const LaneDriver&) = delete;
    LaneDriver& operator=(const LaneDriver&) = delete;

    // Entering the battle: arms the dispatch timer with NextCardInterval unless it is armed, and the
    // deck runs. Leaving it stops the ticks; cards on their way finish their runs.
    void StartBattling() {
        battling_ = true;
        battleStartFrame_ = engine::Time::FrameCount();
        if (deck_.DispatchTimer() <= 0.0f) {
            deck_.SetDispatchTimer(deck_.Settings().NextCardInterval);
        }
        deck_.Status().SetValue(Battle::DeckStatus::Running);
    }
    void StopBattling() { battling_ = false; }
    bool IsBattling() const { return battling_; }
    std::int64_t BattleStartFrame() const { return battleStartFrame_; }

    // The cards in pile order (position 0 at the bottom), as last shuffled.
    const std::vector<LaneCard>& Cards() const { return cards_; }
    const LaneCard& CardBySerial(int serial) const {
        for (const LaneCard& card : cards_) {
            if (card.Serial == serial) {
                return card;
            }
        }
        throw std::out_of_range("the lane has no card of serial " + std::to_string(serial));
    }

    const std::vector<DispatchRecord>& Dispatches() const { return dispatches_; }
    const std::vector<PhaseRecord>& Phases() const { return phases_; }
    const std::vector<StatusRecord>& Statuses() const { return statuses_; }
    // How many returns to the deck have started and how many have put every card back.
    int ReturnsStarted() const { return returnsStarted_; }
    int ReturnsFinished() const { return returnsFinished_; }

private:
    void Tick() {
        if (!battling_) {
            return;
        }
        deck_.Tick(Battle::BattleClocks::DeckClock().DeltaTime(), {},
                   [this](int position) { DispatchCard(position); });
    }

    void DispatchCard(int position) {
        if (position < 0 || static_cast<std::size_t>(position) >= cards_.size()) {
            engine::Log::Error("the lane driver was told to send card " + std::to_string(position) + " of " +
                               std::to_string(cards_.size()) + "; nothing is sent");
            return;
        }
        LaneCard& card = cards_[static_cast<std::size_t>(position)];
        dispatches_.push_back({engine::Time::FrameCount(), position, card.Serial});
        card.State->Phase().SetValue(Battle::BattleCardPhase::LaneMoving);
    }

    void OnCardPhaseChanged(int serial, Battle::BattleCardPhase phase) {
        phases_.push_back({engine::Time::FrameCount(), serial, phase});
        switch (phase) {
        case Battle::BattleCardPhase::Graveyard:
            deck_.AddToGraveyard();
            break;
        case Battle::BattleCardPhase::InDeck:
            deck_.ReturnOneToDeck();
            break;
        default:
            break;
        }
    }

    void OnDeckStatusChanged(Battle::DeckStatus status) {
        statuses_.push_back({engine::Time::FrameCount(), status});
        switch (status) {
        case Battle::DeckStatus::AllInGraveyard:
            ReturnCardsToDeckAsync(cancellation_.Token()).Forget();
            break;
        case Battle::DeckStatus::AllInDeck:
            if (deck_.DispatchTimer() <= 0.0f) {
                deck_.SetDispatchTimer(AllInDeckDispatchDelay);
            }
            break;
        default:
            break;
        }
    }

    // After a cancellation the wait throws and nothing of the driver is touched again.
    engine::Task<void> ReturnCardsToDeckAsync(engine::CancellationToken ct) {
        ++returnsStarted_;
        Battle::BattleClocks::UnitClock().SetPaused(true);
        Orrin::Game::ListUtil::Shuffle(cards_);
        for (std::size_t position = 0; position < cards_.size(); ++position) {
            co_await engine::Delay(deck_.Settings().ToDeckNextCardInterval, ct, engine::DelayType::Scaled);
            const std::shared_ptr<Battle::BattleCardState> state = cards_[position].State;
            state->SetIndex(static_cast<int>(position));
            state->Phase().SetValue(Battle::BattleCardPhase::ReturnDeck);
        }
        Battle::BattleClocks::UnitClock().SetPaused(false);
        ++returnsFinished_;
    }

    Battle::BattleDeckState& deck_;
    std::vector<LaneCard> cards_;
    bool battling_ = false;
    std::int64_t battleStartFrame_ = 0;
    std::vector<DispatchRecord> dispatches_;
    std::vector<PhaseRecord> phases_;
    std::vector<StatusRecord> statuses_;
    int returnsStarted_ = 0;
    int returnsFinished_ = 0;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable subscriptions_; // last member: ends first
};

struct LaneRigOptions {
    // The deck by card ID, pile position 0 (the bottom) first; empty: MixedLevelCardIds(CardCount).
    std::vector<int> CardIds;
    int CardCount = 10;
    int DeckLevel = 1;
    std::string Title = "STAGE 1-1  WAVE 1";
};

// Builds the lane in `engine` at construction, stepping 1/60 s frames until the master data, the
// sounds, the cards and their faces are there; throws std::runtime_error naming what did not come.
// The driver is idle until StartBattling.
class LaneRig {
public:
    // At most this many frames for each wait of the set-up.
    static constexpr int SetupFrameLimit = 120;

    explicit LaneRig(engine::Engine& engine, LaneRigOptions options = {}) : engine_(engine) {
        InstallRoot();
        if (options.CardIds.empty()) {
            options.CardIds = MixedLevelCardIds(options.CardCount);
        }
        BuildScene();
        mainCanvas_->SetBattleTitle(options.Title);
        OpenBattleScope();
        std::vector<LaneCard> cards = CreateCards(options.CardIds);
        const Orrin::Game::BattleDeckMaster* deckMaster = master_->BattleDeckMaster();
        if (deckMaster == nullptr) {
            throw std::runtime_error("the lane rig's master data has no BattleDeckMaster");
        }
        deck_->SetSettings(Battle::DeckTimingSettings::ForDeckLevel(*deckMaster, options.DeckLevel));
        mainCanvas_->SetBeltConveyorScrollTime(deck_->Settings().LaneMoveTime);
        deck_->AddCards(static_cast<int>(cards.size()));
        driver_ = std::make_unique<LaneDriver>(*deck_, std::move(cards));
    }
    ~LaneRig() {
        driver_.reset();
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
        deck_->Dispose();
        Battle::BattleClocks::ResetAll();
    }
    LaneRig(const LaneRig&) = delete;
    LaneRig& operator=(const LaneRig&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step(Frame);
        }
    }
    // Steps until `done` holds after a frame, at most `limit` frames; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    LaneDriver& Driver() { return *driver_; }
    Battle::BattleDeckState& Deck() { return *deck_; }
    const Battle::DeckTimingSettings& Settings() const { return deck_->Settings(); }
    Battle::MainCanvas& Canvas() { return *mainCanvas_; }
    engine::ui::Canvas& UiCanvas() { return *uiCanvas_; }
    engine::di::Scope& Scope() { return *scope_; }
    Battle::IMainCanvas& ResolvedCanvas() { return scope_->GetResolver().Resolve<Battle::IMainCanvas>(); }
    engine::RectTransform& Locator(Battle::LocatorType type) {
        engine::RectTransform* locator = mainCanvas_->GetLocator(type);
        if (locator == nullptr) {
            throw std::runtime_error("the main canvas has no locator " +
                                     std::string(Battle::LocatorTypeNames[static_cast<std::size_t>(type)]));
        }
        return *locator;
    }

    // Where a world point shows: screen (and, at the reference size, canvas) pixels from the
    // bottom-left.
    engine::Vector2 ScreenPoint(engine::Vector3 world) const { return uiCanvas_->WorldToScreen(world); }
    // A point of a card given in its front side's rectangle, from that rectangle's centre, in
    // screen pixels: it follows the card's position, scale and turn.
    engine::Vector2 ScreenPointOnCard(const LaneCard& card, engine::Vector2 fromCentre) const {
        Battle::BattleCardView* view = card.View.Get();
        engine::RectTransform* front = view ? view->FrontRootTransform() : nullptr;
        if (front == nullptr) {
            throw std::runtime_error("card " + std::to_string(card.Serial) + " has no view any more");
        }
        const engine::Vector2 pivot = front->Pivot();
        const engine::Vector2 size = front->Rect().Size();
        const engine::Vector3 local{fromCentre.x + (0.5f - pivot.x) * size.x,
                                    fromCentre.y + (0.5f - pivot.y) * size.y, 0.0f};
        return ScreenPoint(front->TransformPoint(local));
    }

    // The first object named `name` under `root`, depth first; null when there is none.
    static engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (engine::SceneObject* found = FindByName(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // `count` card IDs of the shipped masters walking the levels 1, 2, 3, ... in turn (and, within
    // a level, its cards in table order), so neighbouring cards differ in level and frame colour.
    static std::vector<int> MixedLevelCardIds(int count) {
        std::vector<Orrin::Game::CardData::List> levels;
        for (int level = 1;; ++level) {
            Orrin::Game::CardData::List cards = Orrin::Game::CardData::FindAllByLevel(level);
            if (cards.empty()) {
                break;
            }
            levels.push_back(std::move(cards));
        }
        if (levels.empty()) {
            throw std::runtime_error("the card list is empty: the master data has no cards");
        }
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            const auto& level = levels[static_cast<std::size_t>(i) % levels.size()];
            const std::size_t round = static_cast<std::size_t>(i) / levels.size();
            ids.push_back(level[round % level.size()]->ID());
        }
        return ids;
    }

private:
    // The root as the start-up leaves it: the shipped master data loaded, the card list built and
    // the sound manager holding every effect.
    void InstallRoot() {
        const battlestage::ShippedRoot root = battlestage::InstallShippedRoot(
            "the lane rig",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            SetupFrameLimit);
        master_ = root.master;
        soundManager_ = root.sounds;
    }

    void BuildScene() {
        mainCanvas_ = &battlestage::BuildBattleScene(Backdrop);
        uiCanvas_ = mainCanvas_->GetSceneObject().GetComponent<engine::ui::Canvas>();
    }

    void OpenBattleScope() {
        deck_ = std::make_shared<Battle::BattleDeckState>();
        scope_ =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                b.RegisterInstance(deck_);
                b.Register<Battle::CardFactory>(engine::di::Lifetime::Singleton).As<Battle::ICardFactory>();
                b.Register<Battle::BattleCardFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IBattleCardFactory>();
                b.RegisterInstance(*mainCanvas_).As<Battle::IMainCanvas>();
            });
    }

    // One card at a time, so each new view is the deck locator's newest child; then every face.
    std::vector<LaneCard> CreateCards(const std::vector<int>& cardIds) {
        Battle::IMainCanvas& canvas = ResolvedCanvas();
        Battle::BattleLocators locators;
        locators.Deck = canvas.GetLocator(Battle::LocatorType::CardDeck);
        locators.LaneStart = canvas.GetLocator(Battle::LocatorType::CardLaneStart);
        locators.LaneEnd = canvas.GetLocator(Battle::LocatorType::CardLaneEnd);
        locators.Activate = canvas.GetLocator(Battle::LocatorType::CardActivate);
        locators.Graveyard = canvas.GetLocator(Battle::LocatorType::CardGraveyard);
        locators.NewCard = canvas.GetLocator(Battle::LocatorType::NewCard);
        engine::RectTransform* deck = locators.Deck.Get();
        if (deck == nullptr) {
            throw std::runtime_error("the main canvas has no deck locator");
        }
        auto& factory = scope_->GetResolver().Resolve<Battle::IBattleCardFactory>();
        const int count = static_cast<int>(cardIds.size());
        std::vector<LaneCard> cards;
        for (int index = 0; index < count; ++index) {
            LaneCard card;
            card.Serial = index;
            card.Data = Orrin::Game::CardData::FindById(cardIds[static_cast<std::size_t>(index)]);
            if (!card.Data) {
                throw std::runtime_error("the shipped masters have no card " +
                                         std::to_string(cardIds[static_cast<std::size_t>(index)]));
            }
            auto made =
                factory.Create(Battle::BattleCardInitParam::ForDeck(card.Data, index, count, false, locators),
                               cancellation_.Token());
            if (!made.IsDone() && !StepUntil([&made] { return made.IsDone(); }, SetupFrameLimit)) {
                throw std::runtime_error("battle card " + std::to_string(index) + " was not made in time");
            }
            card.State = made.Result(); // rethrows the factory's error
            engine::SceneObject& pile = deck->GetSceneObject();
            card.View = pile.ChildCount() > 0
                            ? pile.Child(pile.ChildCount() - 1).GetComponent<Battle::BattleCardView>()
                            : nullptr;
            if (!card.View) {
                throw std::runtime_error("battle card " + std::to_string(index) + " is not on the deck pile");
            }
            cards.push_back(std::move(card));
        }
        const auto facesMade = [&cards] {
            for (const LaneCard& card : cards) {
                engine::RectTransform* front = card.View ? card.View->FrontRootTransform() : nullptr;
                if (front == nullptr || front->GetSceneObject().ChildCount() == 0) {
                    return false;
                }
            }
            return true;
        };
        if (!facesMade() && !StepUntil(facesMade, SetupFrameLimit)) {
            throw std::runtime_error("the battle cards' faces were not made in time");
        }
        return cards;
    }

    engine::Engine& engine_;
    std::shared_ptr<Orrin::Game::MasterManager> master_;
    Orrin::Game::SoundManager* soundManager_ = nullptr; // the scene's, alive while the engine is
    Battle::MainCanvas* mainCanvas_ = nullptr;          // the scene's, alive while the engine is
    engine::ui::Canvas* uiCanvas_ = nullptr;
    std::shared_ptr<Battle::BattleDeckState> deck_;
    engine::di::Scope* scope_ = nullptr; // the root scope's child; disposed by the rig
    engine::CancellationTokenSource cancellation_;
    std::unique_ptr<LaneDriver> driver_;
};

} // namespace lanerig
