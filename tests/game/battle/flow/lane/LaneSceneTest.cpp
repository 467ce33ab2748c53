// The card lane as a scene, on fixed 1/60 s frames with a seeded shuffle. On the shipped battle
// scene and its real entry point (ten cards of the shipped masters against a slime too tough to
// fall, started from the shop): one full turn of the deck checked frame by frame against the deck
// level's timings, up to the next card sent in the frame the last one lands. On the lane rig, which
// drives ten cards as the battle drives its deck: the lane drawn headless to PNG (beside the test
// binary, in screenshots/) and probed where the cards and the belt are.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/app/Boot.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardPresenter.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/hud/UIObjectScroll.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "support/EngineFixture.h"
#include "support/LaneRig.h"
#include "support/PlayThrough.h"
#include "support/UiTestSupport.h"

namespace {

using lanerig::LaneCard;
using lanerig::LaneRig;
using Orrin::Game::Quillon::Battle::BattleCardPhase;
using Orrin::Game::Quillon::Battle::BattleCardPresenter;
using Orrin::Game::Quillon::Battle::BattleCardState;
using Orrin::Game::Quillon::Battle::BattleCardTemplate;
using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::BattleDeckState;
using Orrin::Game::Quillon::Battle::BattleEntryPoint;
using Orrin::Game::Quillon::Battle::BattlePhase;
using Orrin::Game::Quillon::Battle::BattlePhaseState;
using Orrin::Game::Quillon::Battle::BattleScene;
using Orrin::Game::Quillon::Battle::DeckStatus;
using Orrin::Game::Quillon::Battle::LocatorType;
using Orrin::Game::Quillon::Battle::MainCanvasTemplate;
using Orrin::Game::Quillon::Battle::UIObjectScroll;
using playthrough::PlayThrough;

constexpr std::uint64_t Seed = 20270104;
constexpr int CardCount = 10;
constexpr float Frame = lanerig::Frame;

// The frames a timer of `seconds` armed between frames takes to run out on 1/60 s deck-clock
// frames: the deck takes the delta off once a frame and fires when nothing is left.
int TimerFrames(float seconds) {
    float left = seconds;
    int frames = 0;
    do {
        left -= Frame;
        ++frames;
    } while (left > 0.0f);
    return frames;
}
// The frames an engine-time wait of `seconds` takes: it adds each frame's delta until the sum
// reaches the wait.
int DelayFrames(float seconds) {
    float sum = 0.0f;
    int frames = 0;
    while (sum < seconds) {
        sum += Frame;
        ++frames;
    }
    return frames;
}

// The frame border's colour of each card level (the card face's art), probed inside the border's
// outline, half-way up the card.
const std::array<engine::Rgba8, 5> LevelFrameColours{{{0x8E, 0x9A, 0xAB, 255},
                                                      {0x43, 0xA8, 0x52, 255},
                                                      {0x2F, 0x80, 0xD9, 255},
                                                      {0x9A, 0x4F, 0xD0, 255},
                                                      {0xE5, 0xA2, 0x21, 255}}};
// The border shades from top to bottom, so its colour holds only about half-way up: the probes are
// on both sides (the activating card covers the left side of the graveyard's top card) and a few
// pixels apart (the activation sparks cover some of them).
// Inside the face's frame border, which is 8.5 wide on a face drawn 200 wide and scales with the card.
constexpr float BorderInset = (100.0f - 8.5f) * BattleCardTemplate::Size.x / 200.0f;
constexpr std::array<engine::Vector2, 6> BorderProbes{{{-BorderInset, -4.0f},
                                                       {-BorderInset, 0.0f},
                                                       {-BorderInset, 4.0f},
                                                       {BorderInset, -4.0f},
                                                       {BorderInset, 0.0f},
                                                       {BorderInset, 4.0f}}};
constexpr int BorderProbesToMatch = 2;

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance) {
        return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), expected ("
                                             << expected.x << ", " << expected.y << ")";
    }
    return ::testing::AssertionSuccess();
}

class LaneScene : public enginetest::EngineFixture {
protected:
    LaneScene() {
        engine::Random::SeedShared(Seed);
        rig = std::make_unique<LaneRig>(GetEngine());
    }
    ~LaneScene() override { rig.reset(); }

    lanerig::LaneDriver& Driver() { return rig->Driver(); }
    int CountIn(BattleCardPhase phase) const {
        int count = 0;
        for (const LaneCard& card : rig->Driver().Cards()) {
            count += card.State->Phase().Value() == phase ? 1 : 0;
        }
        return count;
    }
    std::unique_ptr<LaneRig> rig;
};

// The lane on the shipped battle scene and its real entry point: a save holding ten cards of every
// level against one slime too tough to fall, started from the shop, so the deck cycles for as long
// as the test looks. Every card's phase changes are written down with their frames; a card's serial
// is its pile position as dealt.
class ShippedLane : public ::testing::Test {
protected:
    struct PhaseChange {
        std::int64_t Frame = 0;
        int Serial = 0;
        BattleCardPhase Phase = BattleCardPhase::InDeck;
        int Index = 0; // the card's pile position as it changed
    };

    ~ShippedLane() override {
        watches.clear();
        play.reset();
        session.reset();
    }

    void Start() {
        assets = std::make_unique<startupflow::StartupAssets>("", std::string(BattleScene::SceneName));
        assets->EditJson("master/BattleStageMaster.json", [](nlohmann::ordered_json& table) {
            for (auto& row : table["Rows"]) {
                if (row["WorldId"] == 1 && row["StageId"] == 1 && row["WaveNo"] == 1) {
                    row["Enemies"] = "1:1";
                }
            }
        });
        assets->EditJson("master/EnemyMaster.json", [](nlohmann::ordered_json& table) {
            for (auto& row : table["Rows"]) {
                if (row["ID"] == 1) {
                    row["Hp"] = 100000;
                }
            }
        });
        session = playthrough::BootWithDeck(data, *assets, deckIds);
        ASSERT_NE(session, nullptr);
        play = std::make_unique<PlayThrough>(session->GetEngine(), session->GetRenderer());
        ASSERT_TRUE(
            play->StepUntil([] { return bool(PlayThrough::Tappable(playthrough::StartButton)); }, 600));
        BattleEntryPoint* flow = playthrough::ReadBattle<BattleEntryPoint>();
        ASSERT_NE(flow, nullptr);
        cards = flow->CardStates();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int serial = static_cast<int>(i);
            BattleCardState* card = cards[i].get();
            watches.push_back(
                card->Phase().AsObservable().Skip(1).Subscribe([this, serial, card](BattleCardPhase phase) {
                    changes.push_back({engine::Time::FrameCount(), serial, phase, card->Index()});
                }));
        }
        watches.push_back(
            playthrough::ReadBattle<BattlePhaseState>()->Phase().Subscribe([this](BattlePhase phase) {
                if (phase == BattlePhase::Battling && battlingFrame < 0) {
                    battlingFrame = engine::Time::FrameCount();
                }
            }));
        watches.push_back(Deck().Status().Subscribe([this](DeckStatus status) {
            if (status == DeckStatus::AllInGraveyard && allInGraveyardFrame < 0) {
                allInGraveyardFrame = engine::Time::FrameCount();
                unitClockPausedForReturn = BattleClocks::UnitClock().IsPaused();
            }
        }));
        ASSERT_TRUE(playthrough::StartFromShop(*play));
    }

    BattleDeckState& Deck() { return *playthrough::ReadBattle<BattleDeckState>(); }
    std::vector<PhaseChange> ChangesTo(BattleCardPhase phase) const {
        std::vector<PhaseChange> found;
        for (const PhaseChange& change : changes) {
            if (change.Phase == phase) {
                found.push_back(change);
            }
        }
        return found;
    }

    // Two cards of each level, from each chain.
    const std::vector<int> deckIds{101, 202, 303, 404, 505, 102, 203, 304, 405, 501};
    enginetest::TempFolder data;
    std::unique_ptr<startupflow::StartupAssets> assets;
    std::unique_ptr<Orrin::Game::BootSession> session;
    std::unique_ptr<PlayThrough> play;
    std::vector<std::shared_ptr<BattleCardState>> cards;
    std::vector<engine::Subscription> watches;
    std::vector<PhaseChange> changes;
    std::int64_t battlingFrame = -1;
    std::int64_t allInGraveyardFrame = -1;
    bool unitClockPausedForReturn = false;
};

// One full turn of the deck on the deck level's timings: dealt from the top of the pile one card a
// NextCardInterval, each the same frames down the lane to the graveyard; with all ten there the unit
// clock holds while the cards fly back shuffled one a ToDeckNextCardInterval, each given its new
// pile position first; and in the frame the last one lands the new top card leaves.
TEST_F(ShippedLane, TenCardsRunTheLaneStackInTheGraveyardAndFlyBackShuffledOnTheDeckLevelsTimings) {
    ASSERT_NO_FATAL_FAILURE(Start());
    engine::LogCapture capture;
    const auto& settings = Deck().Settings();
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(CardCount));
    std::set<int> levels;
    for (const auto& card : cards) {
        levels.insert(card->Level());
    }
    EXPECT_EQ(levels.size(), 5u) << "the deck mixes the levels";
    EXPECT_EQ(Deck().TotalCount().Value(), CardCount);

    // Round one: the pile empties from the top, one card every NextCardInterval of deck time.
    ASSERT_TRUE(
        play->StepUntil([&] { return ChangesTo(BattleCardPhase::InDeck).size() == CardCount; }, 60 * 30))
        << "the deck never came back whole";
    ASSERT_GE(battlingFrame, 0);
    const std::vector<PhaseChange> dispatches = ChangesTo(BattleCardPhase::LaneMoving);
    ASSERT_GE(dispatches.size(), static_cast<std::size_t>(CardCount));
    const int interval = TimerFrames(settings.NextCardInterval);
    // (The deck ticks in the frame the battle begins when the walk's end comes before the tick.)
    EXPECT_GE(dispatches[0].Frame - battlingFrame, interval - 1);
    EXPECT_LE(dispatches[0].Frame - battlingFrame, interval);
    for (int k = 0; k < CardCount; ++k) {
        EXPECT_EQ(dispatches[k].Serial, CardCount - 1 - k) << "the pile is dealt from its top";
        if (k > 0) {
            EXPECT_EQ(dispatches[k].Frame - dispatches[k - 1].Frame, interval) << "dispatch " << k;
        }
    }

    // Every card took the same frames down the lane: the timings' own, plus at most one frame of
    // hand-over at each of the run's six steps.
    const int laneLeast =
        TimerFrames(settings.ToLaneTime) + TimerFrames(settings.LaneMoveTime) +
        TimerFrames(BattleCardPresenter::ActivateMoveTime) + TimerFrames(BattleCardPresenter::ShakeTime) +
        DelayFrames(BattleCardPresenter::AfterShakeWait) + TimerFrames(settings.ToGraveyardTime);
    const std::vector<PhaseChange> graveyard = ChangesTo(BattleCardPhase::Graveyard);
    ASSERT_EQ(graveyard.size(), static_cast<std::size_t>(CardCount));
    std::vector<std::int64_t> laneFrames;
    for (int k = 0; k < CardCount; ++k) {
        EXPECT_EQ(graveyard[k].Serial, dispatches[k].Serial) << "the lane keeps its order";
        laneFrames.push_back(graveyard[k].Frame - dispatches[k].Frame);
    }
    EXPECT_GE(laneFrames[0], laneLeast);
    EXPECT_LE(laneFrames[0], laneLeast + 6);
    EXPECT_TRUE(std::all_of(laneFrames.begin(), laneFrames.end(),
                            [&](std::int64_t frames) { return frames == laneFrames[0]; }));
    // The cards activated one after another at the end of the lane, each once.
    EXPECT_EQ(ChangesTo(BattleCardPhase::Activate).size(), static_cast<std::size_t>(CardCount));

    // The frame the last card landed the return began, with the unit clock held.
    EXPECT_EQ(allInGraveyardFrame, graveyard.back().Frame);
    EXPECT_TRUE(unitClockPausedForReturn);

    // The return: shuffled, one card every ToDeckNextCardInterval of engine time, each given its new
    // pile position first; each lands ToDeckTime later.
    const int returnGap = DelayFrames(settings.ToDeckNextCardInterval);
    const std::vector<PhaseChange> returns = ChangesTo(BattleCardPhase::ReturnDeck);
    const std::vector<PhaseChange> landings = ChangesTo(BattleCardPhase::InDeck);
    ASSERT_EQ(returns.size(), static_cast<std::size_t>(CardCount));
    std::vector<int> order;
    std::int64_t landed = 0;
    for (int position = 0; position < CardCount; ++position) {
        const PhaseChange& returned = returns[position];
        order.push_back(returned.Serial);
        EXPECT_EQ(returned.Index, position);
        EXPECT_EQ(returned.Frame, allInGraveyardFrame + returnGap * (position + 1))
            << "position " << position;
        for (const PhaseChange& landing : landings) {
            if (landing.Serial == returned.Serial) {
                EXPECT_GE(landing.Frame - returned.Frame, TimerFrames(settings.ToDeckTime));
                EXPECT_LE(landing.Frame - returned.Frame, TimerFrames(settings.ToDeckTime) + 1);
                landed = std::max(landed, landing.Frame);
            }
        }
    }
    std::vector<int> dealt(CardCount);
    for (int i = 0; i < CardCount; ++i) {
        dealt[i] = i;
    }
    EXPECT_NE(order, dealt) << "the return shuffles the deck";
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());

    // Round two: in the frame the last card landed the new top of the pile leaves.
    ASSERT_TRUE(
        play->StepUntil([&] { return ChangesTo(BattleCardPhase::LaneMoving).size() > CardCount; }, 60));
    const PhaseChange next = ChangesTo(BattleCardPhase::LaneMoving)[CardCount];
    EXPECT_EQ(next.Frame, landed);
    EXPECT_EQ(next.Index, CardCount - 1);
    EXPECT_EQ(next.Serial, order.back());
    EXPECT_EQ(Deck().Status().Value(), DeckStatus::Running);
    EXPECT_EQ(playthrough::ReadBattle<BattlePhaseState>()->Phase().Value(), BattlePhase::Battling);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The lane drawn headless at the reference size (one pixel per canvas unit).
class LanePicture : public LaneScene {
protected:
    LanePicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        options.canvasWidth = MainCanvasTemplate::ReferenceSize.x;
        options.canvasHeight = MainCanvasTemplate::ReferenceSize.y;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    }
    ~LanePicture() override {
        rig.reset();
        renderSystem.reset();
    }

    // Runs the battle until a card has arrived at the activation point (in the frame before it
    // activates and its sparks cover it), another is on the belt and at least three lie in the
    // graveyard.
    bool RunToMidLane() {
        Driver().StartBattling();
        const engine::Vector3 activate = rig->Locator(LocatorType::CardActivate).Position();
        const float laneStartX = rig->Locator(LocatorType::CardLaneStart).Position().x;
        return rig->StepUntil(
            [&] {
                int arrived = 0;
                int onBelt = 0;
                for (const LaneCard& card : Driver().Cards()) {
                    if (card.State->Phase().Value() != BattleCardPhase::LaneMoving) {
                        continue;
                    }
                    const engine::Vector3 at = card.View->GetTransform().Position();
                    if (Near(at, activate, 1e-4f)) {
                        ++arrived;
                    } else if (at.x >= laneStartX) {
                        ++onBelt;
                    }
                }
                return arrived == 1 && onBelt >= 1 && CountIn(BattleCardPhase::Graveyard) >= 3;
            },
            60 * 20);
    }

    engine::RectTransform* ArrowWindow() {
        engine::SceneObject* window =
            LaneRig::FindByName(rig->Canvas().GetSceneObject(), MainCanvasTemplate::ArrowWindowName);
        return window ? window->GetRectTransform() : nullptr;
    }
    // The arrow window's pixel row through its middle, from its left end on screen to its right
    // (the belt may be mirrored).
    std::vector<engine::Rgba8> ArrowRow() {
        std::vector<engine::Rgba8> row;
        engine::RectTransform* rect = ArrowWindow();
        EXPECT_NE(rect, nullptr);
        if (rect == nullptr) {
            return row;
        }
        const engine::Rect local = rect->Rect();
        const float middle = local.y + local.height / 2.0f;
        const engine::Vector2 one = rig->ScreenPoint(rect->TransformPoint({local.x + 2.0f, middle, 0.0f}));
        const engine::Vector2 other =
            rig->ScreenPoint(rect->TransformPoint({local.x + local.width - 2.0f, middle, 0.0f}));
        for (float x = std::min(one.x, other.x); x <= std::max(one.x, other.x); x += 1.0f) {
            row.push_back(renderer->ReadCanvasPixel({x, one.y}));
        }
        return row;
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

int Difference(engine::Rgba8 a, engine::Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The shift in whole pixels (positive: rightward) that best lays `earlier` over `later`, from
// -maxShift to maxShift.
int BestShift(const std::vector<engine::Rgba8>& earlier, const std::vector<engine::Rgba8>& later,
              int maxShift) {
    int best = 0;
    long bestCost = -1;
    const int size = static_cast<int>(std::min(earlier.size(), later.size()));
    for (int shift = -maxShift; shift <= maxShift; ++shift) {
        long cost = 0;
        int compared = 0;
        for (int x = std::max(0, shift); x < std::min(size, size + shift); ++x) {
            cost +=
                Difference(later[static_cast<std::size_t>(x)], earlier[static_cast<std::size_t>(x - shift)]);
            ++compared;
        }
        cost = cost * 1000 / std::max(compared, 1);
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = shift;
        }
    }
    return best;
}

TEST_F(LanePicture, MidRunTheCardsShowTheirLevelColoursOnTheBeltAtTheActivationPointAndInTheGraveyard) {
    ASSERT_NE(renderer, nullptr);
    engine::LogCapture capture;
    ASSERT_TRUE(RunToMidLane());
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "lane-mid-run.png").string()));

    // The graveyard's top card is the one that landed last.
    const LaneCard* graveyardTop = nullptr;
    std::int64_t latest = -1;
    for (const lanerig::PhaseRecord& record : Driver().Phases()) {
        if (record.Phase == BattleCardPhase::Graveyard && record.Frame >= latest) {
            latest = record.Frame;
            graveyardTop = &Driver().CardBySerial(record.Serial);
        }
    }
    ASSERT_NE(graveyardTop, nullptr);
    int probed = 0;
    std::set<int> levelsSeen;
    for (const LaneCard& card : Driver().Cards()) {
        const BattleCardPhase phase = card.State->Phase().Value();
        const bool onBelt =
            phase == BattleCardPhase::LaneMoving &&
            card.View->GetTransform().Position().x >= rig->Locator(LocatorType::CardLaneStart).Position().x;
        const bool shown = onBelt || phase == BattleCardPhase::Activate || &card == graveyardTop;
        if (!shown) {
            continue;
        }
        const engine::Rgba8 expected = LevelFrameColours[static_cast<std::size_t>(card.State->Level() - 1)];
        int matched = 0;
        std::string seen;
        for (const engine::Vector2& probe : BorderProbes) {
            const engine::Vector2 at = rig->ScreenPointOnCard(card, probe);
            if (at.x < 0.0f || at.x >= MainCanvasTemplate::ReferenceSize.x) {
                continue;
            }
            const engine::Rgba8 colour = renderer->ReadCanvasPixel(at);
            matched += uitest::Near(colour, expected, 12) ? 1 : 0;
            seen += " (" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
                    std::to_string(colour.b) + ")";
        }
        EXPECT_GE(matched, BorderProbesToMatch)
            << "card " << card.Serial << " of level " << card.State->Level() << " ("
            << Orrin::Game::Quillon::Battle::BattleCardPhaseNames[static_cast<std::size_t>(phase)]
            << ") shows" << seen;
        levelsSeen.insert(card.State->Level());
        ++probed;
    }
    EXPECT_GE(probed, 3) << "on the belt, at the activation point, the graveyard's top";
    EXPECT_GE(levelsSeen.size(), 3u);

    // The deck pile shows backs: none of the frame colours at its top card.
    const LaneCard& top = Driver().Cards()[static_cast<std::size_t>(rig->Deck().InDeckCount().Value() - 1)];
    ASSERT_EQ(top.State->Phase().Value(), BattleCardPhase::InDeck);
    for (const engine::Vector2& probe : BorderProbes) {
        const engine::Rgba8 back = renderer->ReadCanvasPixel(rig->ScreenPointOnCard(top, probe));
        for (const engine::Rgba8& frame : LevelFrameColours) {
            EXPECT_FALSE(uitest::Near(back, frame, 12)) << "the pile's top card lies face down";
        }
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LanePicture, TheBeltsArrowsMoveWithTheDeckClockAndHoldWhileItIsPaused) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(RunToMidLane());
    engine::SceneObject* strip =
        LaneRig::FindByName(rig->Canvas().GetSceneObject(), MainCanvasTemplate::ArrowStripName);
    ASSERT_NE(strip, nullptr);
    const UIObjectScroll* scroll = strip->GetComponent<UIObjectScroll>();
    ASSERT_NE(scroll, nullptr);
    // The lane's pace reached the belt: 0.75 of the strip's length per lane move time.
    const float stripLength = MainCanvasTemplate::ArrowCellSize.x * MainCanvasTemplate::ArrowCount;
    EXPECT_NEAR(scroll->Speed(), -0.75f * stripLength / rig->Settings().LaneMoveTime, 1e-2f);
    // Where that speed carries the arrows on screen in `Frames` frames, through the belt's placing.
    constexpr int Frames = 6;
    engine::RectTransform* window = ArrowWindow();
    ASSERT_NE(window, nullptr);
    const engine::Vector2 travel = scroll->Velocity() * (Frame * Frames);
    const float expected = rig->ScreenPoint(window->TransformPoint({travel.x, travel.y, 0.0f})).x -
                           rig->ScreenPoint(window->TransformPoint({0.0f, 0.0f, 0.0f})).x;
    ASSERT_GT(std::fabs(expected), 10.0f);

    const std::vector<engine::Rgba8> before = ArrowRow();
    rig->Step(Frames);
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "lane-mid-run-later.png").string()));
    const std::vector<engine::Rgba8> later = ArrowRow();
    ASSERT_EQ(before.size(), later.size());
    ASSERT_GT(before.size(), 200u);
    const int shift = BestShift(before, later, static_cast<int>(MainCanvasTemplate::ArrowCellSize.x / 2.0f));
    EXPECT_NEAR(static_cast<float>(shift), expected, 2.0f) << "the arrows scrolled by the strip's speed";

    // Paused deck clock: the arrows and the cards hold still (a graveyard move that the engine-time
    // wait after the shake starts meanwhile stays at its start, give or take rounding).
    BattleClocks::DeckClock().SetPaused(true);
    const std::vector<engine::Rgba8> paused = ArrowRow();
    std::vector<engine::Vector3> positions;
    for (const LaneCard& card : Driver().Cards()) {
        positions.push_back(card.View->GetTransform().Position());
    }
    rig->Step(Frames);
    EXPECT_EQ(ArrowRow(), paused);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_TRUE(Near(Driver().Cards()[i].View->GetTransform().Position(), positions[i], 1e-4f)) << i;
    }
    BattleClocks::DeckClock().SetPaused(false);
    rig->Step(Frames);
    EXPECT_NE(ArrowRow(), paused);
}

} // namespace
