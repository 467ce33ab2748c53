// The card lane as a scene: ten battle cards of the shipped masters on the battle canvas, driven as
// the battle drives its deck, on fixed 1/60 s frames with a seeded shuffle. One full turn of the
// deck is checked frame by frame against the deck level's timings, and the lane is drawn headless
// to PNG (beside the test binary, in screenshots/) and probed where the cards and the belt are.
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

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardPresenter.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/menus/hud/UIObjectScroll.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "support/EngineFixture.h"
#include "support/LaneRig.h"
#include "support/UiTestSupport.h"

namespace {

using lanerig::LaneCard;
using lanerig::LaneRig;
using Orrin::Game::Quillon::Battle::BattleCardPhase;
using Orrin::Game::Quillon::Battle::BattleCardPresenter;
using Orrin::Game::Quillon::Battle::BattleCardState;
using Orrin::Game::Quillon::Battle::BattleCardTemplate;
using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::DeckStatus;
using Orrin::Game::Quillon::Battle::LocatorType;
using Orrin::Game::Quillon::Battle::MainCanvasTemplate;
using Orrin::Game::Quillon::Battle::UIObjectScroll;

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
    // The frames at which each card (by serial) entered `phase`, in order.
    std::vector<std::int64_t> FramesOf(BattleCardPhase phase, int serial) const {
        std::vector<std::int64_t> frames;
        for (const lanerig::PhaseRecord& record : rig->Driver().Phases()) {
            if (record.Phase == phase && record.Serial == serial) {
                frames.push_back(record.Frame);
            }
        }
        return frames;
    }
    // Where a locator would stand moved by `offset` in its parent's space: a pile slot.
    engine::Vector3 SlotOf(LocatorType type, engine::Vector3 offset) {
        engine::RectTransform& locator = rig->Locator(type);
        const engine::Vector3 local = locator.LocalPosition() + offset;
        return locator.Parent() ? locator.Parent()->TransformPoint(local) : local;
    }

    std::unique_ptr<LaneRig> rig;
};

TEST_F(LaneScene, TenCardsRunTheLaneStackInTheGraveyardAndFlyBackShuffledOnTheDeckLevelsTimings) {
    engine::LogCapture capture;
    const auto& settings = rig->Settings();
    ASSERT_EQ(Driver().Cards().size(), static_cast<std::size_t>(CardCount));
    std::set<int> levels;
    for (const LaneCard& card : Driver().Cards()) {
        levels.insert(card.State->Level());
        EXPECT_EQ(card.State->Phase().Value(), BattleCardPhase::InDeck);
    }
    EXPECT_GE(levels.size(), 5u) << "the deck mixes the levels";
    EXPECT_EQ(rig->Deck().TotalCount().Value(), CardCount);
    EXPECT_EQ(rig->Deck().InDeckCount().Value(), CardCount);

    // Round one: the pile empties from the top, one card every NextCardInterval of deck time.
    Driver().StartBattling();
    const std::int64_t start = Driver().BattleStartFrame();
    const int interval = TimerFrames(settings.NextCardInterval);
    ASSERT_TRUE(rig->StepUntil([&] { return Driver().ReturnsStarted() == 1; }, 60 * 30));
    const auto& dispatches = Driver().Dispatches();
    ASSERT_EQ(dispatches.size(), static_cast<std::size_t>(CardCount));
    for (int k = 0; k < CardCount; ++k) {
        EXPECT_EQ(dispatches[k].Frame, start + interval * (k + 1)) << "dispatch " << k;
        EXPECT_EQ(dispatches[k].Position, CardCount - 1 - k);
        EXPECT_EQ(dispatches[k].Serial, CardCount - 1 - k) << "the pile is dealt from its top";
    }

    // Every card took the same frames down the lane: the timings' own, plus at most one frame of
    // hand-over at each of the run's six steps.
    const int laneLeast =
        TimerFrames(settings.ToLaneTime) + TimerFrames(settings.LaneMoveTime) +
        TimerFrames(BattleCardPresenter::ActivateMoveTime) + TimerFrames(BattleCardPresenter::ShakeTime) +
        DelayFrames(BattleCardPresenter::AfterShakeWait) + TimerFrames(settings.ToGraveyardTime);
    std::vector<std::int64_t> laneFrames;
    for (const auto& dispatch : dispatches) {
        const auto graveyard = FramesOf(BattleCardPhase::Graveyard, dispatch.Serial);
        ASSERT_EQ(graveyard.size(), 1u);
        laneFrames.push_back(graveyard[0] - dispatch.Frame);
    }
    EXPECT_GE(laneFrames[0], laneLeast);
    EXPECT_LE(laneFrames[0], laneLeast + 6);
    EXPECT_TRUE(std::all_of(laneFrames.begin(), laneFrames.end(),
                            [&](std::int64_t frames) { return frames == laneFrames[0]; }));

    // The frame the last card landed: all ten lie stacked in the graveyard in reverse pile order,
    // the last one sent on top, and the unit clock holds still for the return.
    const std::int64_t allInGraveyard = engine::Time::FrameCount();
    EXPECT_EQ(FramesOf(BattleCardPhase::Graveyard, dispatches.back().Serial)[0], allInGraveyard);
    EXPECT_EQ(rig->Deck().Status().Value(), DeckStatus::AllInGraveyard);
    EXPECT_EQ(rig->Deck().GraveyardCount().Value(), CardCount);
    EXPECT_EQ(rig->Deck().InDeckCount().Value(), 0);
    EXPECT_TRUE(BattleClocks::UnitClock().IsPaused());
    for (int serial = 0; serial < CardCount; ++serial) {
        const LaneCard& card = Driver().CardBySerial(serial);
        EXPECT_EQ(card.State->Phase().Value(), BattleCardPhase::Graveyard);
        const engine::Vector3 slot =
            SlotOf(LocatorType::CardGraveyard, BattleCardState::SlotOffset * float(CardCount - serial));
        EXPECT_TRUE(Near(card.View->GetTransform().Position(), slot)) << "card " << serial;
    }
    const engine::SceneObject& pile = rig->Locator(LocatorType::CardDeck).GetSceneObject();
    EXPECT_EQ(pile.Child(pile.ChildCount() - 1).GetComponent<Orrin::Game::Quillon::Battle::BattleCardView>(),
              Driver().CardBySerial(0).View.Get())
        << "the last card sent lies on top";

    // The return: shuffled, one card every ToDeckNextCardInterval of engine time, each given its
    // new pile position first. The deck stays out of the battle meanwhile, so no card leaves.
    Driver().StopBattling();
    ASSERT_TRUE(
        rig->StepUntil([&] { return rig->Deck().Status().Value() == DeckStatus::AllInDeck; }, 60 * 5));
    const int returnGap = DelayFrames(settings.ToDeckNextCardInterval);
    const auto& cards = Driver().Cards();
    std::vector<int> order;
    std::int64_t landed = 0;
    for (int position = 0; position < CardCount; ++position) {
        const LaneCard& card = cards[position];
        order.push_back(card.Serial);
        EXPECT_EQ(card.State->Index(), position);
        EXPECT_EQ(card.State->Phase().Value(), BattleCardPhase::InDeck);
        const auto returned = FramesOf(BattleCardPhase::ReturnDeck, card.Serial);
        ASSERT_EQ(returned.size(), 1u);
        EXPECT_EQ(returned[0], allInGraveyard + returnGap * (position + 1)) << "position " << position;
        const auto inDeck = FramesOf(BattleCardPhase::InDeck, card.Serial);
        ASSERT_EQ(inDeck.size(), 1u);
        EXPECT_GE(inDeck[0] - returned[0], TimerFrames(settings.ToDeckTime));
        EXPECT_LE(inDeck[0] - returned[0], TimerFrames(settings.ToDeckTime) + 1);
        landed = std::max(landed, inDeck[0]);
        EXPECT_TRUE(Near(card.View->GetTransform().Position(),
                         SlotOf(LocatorType::CardDeck, BattleCardState::SlotOffset * float(position))))
            << "position " << position;
        EXPECT_NEAR(card.View->CardRootTransform()->EulerAngles().y, 180.0f, 1e-3f) << "face down again";
    }
    std::vector<int> dealt(CardCount);
    for (int i = 0; i < CardCount; ++i) {
        dealt[i] = i;
    }
    EXPECT_NE(order, dealt) << "the return shuffles the deck";
    EXPECT_EQ(Driver().ReturnsFinished(), 1);
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
    EXPECT_EQ(rig->Deck().InDeckCount().Value(), CardCount);
    EXPECT_EQ(rig->Deck().GraveyardCount().Value(), 0);
    EXPECT_EQ(Driver().Dispatches().size(), static_cast<std::size_t>(CardCount));
    EXPECT_FLOAT_EQ(rig->Deck().DispatchTimer(), lanerig::LaneDriver::AllInDeckDispatchDelay);

    // Round two: the armed 0.01 s sends the new top card in the first frame of battle, then the
    // level's interval again.
    rig->Step(3);
    Driver().StartBattling();
    const std::int64_t resumed = engine::Time::FrameCount();
    ASSERT_TRUE(rig->StepUntil([&] { return Driver().Dispatches().size() == CardCount + 3; }, 60 * 10));
    EXPECT_EQ(Driver().Dispatches()[CardCount].Frame, resumed + 1);
    EXPECT_EQ(Driver().Dispatches()[CardCount].Serial, order.back());
    EXPECT_EQ(Driver().Dispatches()[CardCount + 1].Frame, resumed + 1 + interval);
    EXPECT_EQ(Driver().Dispatches()[CardCount + 2].Frame, resumed + 1 + 2 * interval);
    EXPECT_EQ(Driver().Dispatches()[CardCount + 2].Serial, order[CardCount - 3]);
    EXPECT_GT(resumed, landed);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// In a continuous battle the deck sends its next card in the very frame the last card lands.
TEST_F(LaneScene, ALandedDeckSendsItsNextCardInTheFrameTheLastCardLands) {
    Driver().StartBattling();
    ASSERT_TRUE(rig->StepUntil([&] { return Driver().Dispatches().size() == CardCount + 1; }, 60 * 30));
    std::int64_t landed = 0;
    for (const lanerig::PhaseRecord& record : Driver().Phases()) {
        if (record.Phase == BattleCardPhase::InDeck) {
            landed = std::max(landed, record.Frame);
        }
    }
    const lanerig::DispatchRecord& next = Driver().Dispatches()[CardCount];
    EXPECT_EQ(next.Frame, landed);
    EXPECT_EQ(next.Position, CardCount - 1);
    EXPECT_EQ(Driver().Cards()[CardCount - 1].Serial, next.Serial);
    EXPECT_EQ(rig->Deck().Status().Value(), DeckStatus::Running);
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
