// The shipped game under a seeded storm of random input over the whole screen, from the boot on:
// taps, drags (a press, several moves, a release), holds (a press kept for many frames) and a
// second finger held while the first taps. Nothing may crash, throw out of the frame loop or log an
// error; once the input stops and the game is left alone the processing mask is off and a tap on a
// button on screen is taken; and the battle's phase machine still moves: the storm itself changes
// phases, and a plain player who takes over from wherever it left the game still wins a wave or
// reaches a game over and restarts. Web pages the settings screen asks for are only written down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/BattlePlayThrough.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Vector2.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "support/RecordingUrlOpener.h"
#include "support/ScopedEnv.h"

namespace {

using namespace battleplay;

const std::string TutorialOk = ".../MergeTutorial/OkButton";
const std::string MergeOk = ".../MergeCardList/OkButton";
const std::string CarryOverCell = ".../CarryOver/Viewport/Content/Cell";
const std::string Restart = ".../CarryOver/RestartButton";
const std::string BuyClose = ".../LevelUpMenuBuy/.../CloseButton";
// The settings screen, opened by its button over the battle: a scene of its own.
const std::string SettingsClose = "SettingsScreen/.../CloseButton";

// Frames the game is left alone after the storm before the mask and a button are looked at: past
// the longest fade and window animation.
constexpr int QuietFrames = 60 * 3;
// Frames the plain player has to win a wave or restart after a game over.
constexpr int FinishFrames = 60 * 150;
// The id of a second finger (the simulator's own pointer is the mouse).
constexpr std::int64_t SecondFinger = 7;

// Where the storm starts: the first frame of the boot, the shop, the first wave's fight, or the
// shop of a save one hit from its end (so that it storms over the game over, the merge list and the
// carry-over too).
enum class From { Boot, Shop, Fight, OneHitFromTheEnd, Count };
constexpr std::array<std::string_view, static_cast<std::size_t>(From::Count)> FromNames = {
    "the boot", "the shop", "the fight", "the shop one hit from the end"};
static_assert(FromNames.size() == static_cast<std::size_t>(From::Count));

// One row of the table: the seed, the frames of random input, where they start, the phase changes
// they must see at least, and the renderer (headless draws on the software surface, else a window).
struct Storm {
    std::uint32_t Seed = 0;
    int Frames = 0;
    From Start = From::Boot;
    int LeastPhaseChanges = 0;
    bool Headless = true;
};

void PrintTo(const Storm& storm, std::ostream* out) {
    *out << "seed " << storm.Seed << ", " << storm.Frames << " frames from "
         << FromNames[static_cast<std::size_t>(storm.Start)] << (storm.Headless ? "" : ", in a window");
}

class RandomInput : public BattlePlayThrough, public testing::WithParamInterface<Storm> {
protected:
    // What the storm sent.
    struct Sent {
        int Taps = 0;
        int Drags = 0;
        int Holds = 0;
        int TwoFingers = 0;
        int Rests = 0;
    };

    // The game brought, through the pointer, to where the storm starts. A save one hit from its end
    // is written at the first shop and the game booted again on it (headless).
    void Reach(From start) {
        if (start == From::Boot) {
            return;
        }
        const auto shop = [] { return bool(PlayThrough::Tappable(StartButton)); };
        ASSERT_TRUE(play->StepUntil(shop, BootFrames)) << PlayThrough::Tappable(StartButton).message();
        if (start == From::OneHitFromTheEnd) {
            Save().Player().SetCurrentHp(1);
            Save().Save();
            ASSERT_NO_FATAL_FAILURE(RunAgain());
            ASSERT_TRUE(play->StepUntil(shop, BootFrames)) << PlayThrough::Tappable(StartButton).message();
        }
        if (start == From::Fight) {
            ASSERT_TRUE(play->Tap(StartButton));
            const auto fighting = [this] { return Phase() == BattlePhase::Battling; };
            ASSERT_TRUE(play->StepUntil(fighting, WalkFrames * 2)) << PhasesSeen();
        }
    }

    // A point anywhere on the canvas.
    engine::Vector2 AnyPoint(std::mt19937& random) {
        const engine::Vector2 size = session->GetRenderer()->CanvasSize();
        std::uniform_real_distribution<float> x(0.0f, size.x - 1.0f);
        std::uniform_real_distribution<float> y(0.0f, size.y - 1.0f);
        return {x(random), y(random)};
    }
    engine::Vector2 Clamped(engine::Vector2 point) {
        const engine::Vector2 size = session->GetRenderer()->CanvasSize();
        return {std::clamp(point.x, 0.0f, size.x - 1.0f), std::clamp(point.y, 0.0f, size.y - 1.0f)};
    }

    // Random gestures until `frames` frames have run; every gesture ends released.
    Sent RunStorm(std::uint32_t seed, int frames) {
        Sent sent;
        std::mt19937 random(seed);
        // Its frames are the game's frames: the driver's watchers run after each of them too.
        fingers.emplace(session->GetEngine(), playthrough::Frame);
        std::uniform_int_distribution<int> kind(0, 99);
        const std::int64_t end = play->Frames() + frames;
        while (play->Frames() < end) {
            const int roll = kind(random);
            const engine::Vector2 at = AnyPoint(random);
            if (roll < 45) {
                play->TapAt(at);
                ++sent.Taps;
            } else if (roll < 70) {
                // A press, 2 to 14 moves of a wandering finger, a release where it stopped.
                play->Press(at);
                engine::Vector2 finger = at;
                const engine::Vector2 goal = AnyPoint(random);
                const int moves = std::uniform_int_distribution<int>(2, 14)(random);
                std::uniform_real_distribution<float> jitter(-40.0f, 40.0f);
                for (int i = 0; i < moves; ++i) {
                    finger = Clamped(finger + (goal - finger) * (1.0f / static_cast<float>(moves - i)) +
                                     engine::Vector2{jitter(random), jitter(random)});
                    play->MoveTo(finger);
                }
                play->Release();
                ++sent.Drags;
            } else if (roll < 85) {
                // A press held still for up to two seconds (past any long-press lift).
                play->Press(at);
                play->Advance(std::uniform_int_distribution<int>(10, 120)(random));
                play->Release();
                ++sent.Holds;
            } else if (roll < 90) {
                // A second finger down on the screen while the first taps elsewhere.
                engine::Vector2 finger = at;
                fingers->PressPointer(SecondFinger, finger);
                finger = Clamped(finger + engine::Vector2{60.0f, -45.0f});
                fingers->MovePointer(SecondFinger, finger);
                play->TapAt(AnyPoint(random));
                fingers->ReleasePointer(SecondFinger, finger);
                ++sent.TwoFingers;
            } else {
                play->Advance(std::uniform_int_distribution<int>(1, 30)(random));
                ++sent.Rests;
            }
        }
        return sent;
    }

    // A button a finger on its centre would reach now (active, interactable, on the canvas, the
    // topmost raycast target under its centre inside it), with that centre; the first in load and
    // hierarchy order.
    struct ReachableButton {
        engine::ui::Button* Button = nullptr;
        engine::Vector2 Centre;
    };
    std::optional<ReachableButton> FirstReachableButton() {
        const engine::Vector2 size = session->GetRenderer()->CanvasSize();
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) {
                for (engine::ui::Button* button : root->GetComponentsInChildren<engine::ui::Button>()) {
                    engine::Vector2 centre;
                    if (!button->IsInteractable() ||
                        !engine::input::PointerSimulator::CenterOf(button->GetSceneObject(), centre) ||
                        centre.x < 0.0f || centre.y < 0.0f || centre.x >= size.x || centre.y >= size.y) {
                        continue;
                    }
                    const std::vector<engine::ui::Graphic*> hits =
                        engine::ui::GraphicRegistry::RaycastAll(centre);
                    if (hits.empty()) {
                        continue;
                    }
                    for (const engine::SceneObject* at = &hits.front()->GetSceneObject(); at;
                         at = at->Parent()) {
                        if (at == &button->GetSceneObject()) {
                            return ReachableButton{button, centre};
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    static bool MaskOn() {
        Orrin::Game::ApplicationManager* root = Orrin::Game::ApplicationManager::IsInitialized()
                                                    ? Orrin::Game::ApplicationManager::Instance()
                                                    : nullptr;
        return root != nullptr && root->ProcessingMaskObject() != nullptr &&
               root->ProcessingMaskObject()->ActiveInHierarchy();
    }

    int Count(BattlePhase phase) const {
        return static_cast<int>(std::count(log.Phases.begin(), log.Phases.end(), phase));
    }

    // A plain player from wherever the game stands: closes what is open, picks the first card,
    // keeps the required cards and restarts, starts from the shop. Answers once a wave more than
    // `wavesWon` is won or a restarted battle is loaded, or false at the frame limit.
    bool PlayOn(int wavesWon, const Battle::BattlePhaseState* battle) {
        for (int i = 0; i < FinishFrames; ++i) {
            const Battle::BattlePhaseState* now = Read<Battle::BattlePhaseState>();
            if (Count(BattlePhase::WaveEnd) > wavesWon || (now != nullptr && now != battle && sawGameOver)) {
                return true;
            }
            sawGameOver = sawGameOver || Phase() == BattlePhase::GameOver;
            if (PlayThrough::Tappable(SettingsClose)) {
                play->Tap(SettingsClose);
            } else if (PlayThrough::Tappable(TutorialOk)) {
                play->Tap(TutorialOk);
            } else if (PlayThrough::Tappable(DeckListClose)) {
                play->Tap(DeckListClose);
            } else if (PlayThrough::Tappable(BuyClose)) {
                play->Tap(BuyClose);
            } else if (PlayThrough::Tappable(MergeOk)) {
                play->Tap(MergeOk);
            } else if (Phase() == BattlePhase::CardPickup && PlayThrough::Tappable(PickupCell + "0")) {
                play->Tap(PickupCell + "0");
                if (PlayThrough::Tappable(PickupOk)) {
                    play->Tap(PickupOk);
                }
            } else if (PlayThrough::Tappable(CarryOverCell + "0")) {
                KeepAndRestart();
            } else if (PlayThrough::Tappable(StartButton)) {
                play->Tap(StartButton);
            } else {
                play->Advance();
            }
        }
        return false;
    }
    void KeepAndRestart() {
        Battle::CarryOverState* carryOver = Read<Battle::CarryOverState>();
        if (carryOver == nullptr) {
            play->Advance();
            return;
        }
        for (int i = 0; static_cast<int>(carryOver->SelectedIds().size()) < carryOver->RequiredCount() &&
                        PlayThrough::Tappable(CarryOverCell + std::to_string(i));
             ++i) {
            play->Tap(CarryOverCell + std::to_string(i));
        }
        play->Advance(2);
        if (PlayThrough::Tappable(Restart)) {
            play->Tap(Restart);
        }
    }

    // The phases the battle went through, at most the last `last` of them.
    std::string LastPhases(std::size_t last = 30) const {
        std::string text;
        for (std::size_t i = log.Phases.size() > last ? log.Phases.size() - last : 0; i < log.Phases.size();
             ++i) {
            text += (text.empty() ? "" : ", ") + PhaseName(log.Phases[i]);
        }
        return text;
    }

    bool sawGameOver = false;
    std::optional<engine::input::PointerSimulator> fingers;
};

TEST_P(RandomInput, TheGameTakesRandomTapsDragsAndHoldsAndPlaysOn) {
    const Storm storm = GetParam();
    std::optional<enginetest::ScopedEnv> video;
    std::optional<enginetest::ScopedEnv> audio;
    if (!storm.Headless) {
        video.emplace("SDL_VIDEODRIVER", "offscreen");
        audio.emplace("SDL_AUDIODRIVER", "dummy");
    }
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(Boot(storm.Headless));
    // The settings screen's support and rate buttons open web pages: not in a test.
    const auto pages = std::make_shared<enginetest::RecordingUrlOpener>();
    engine::UrlOpener::SetOpener(pages);
    ASSERT_NO_FATAL_FAILURE(Reach(storm.Start));
    engine::UrlOpener::SetOpener(pages); // again after a second boot's reset

    Sent sent;
    const std::size_t phasesBefore = log.Phases.size();
    EXPECT_NO_THROW(sent = RunStorm(storm.Seed, storm.Frames));
    const std::size_t phasesInStorm = log.Phases.size() - phasesBefore;
    const int wavesWonInStorm = Count(BattlePhase::WaveEnd);
    const BattlePhase stormEnd = Phase();

    // Left alone, nothing keeps the input blocked and a button on screen takes a tap.
    EXPECT_NO_THROW(play->Advance(QuietFrames));
    EXPECT_FALSE(MaskOn()) << "the processing mask is still on; phases: " << LastPhases();
    const std::optional<ReachableButton> button = FirstReachableButton();
    ASSERT_TRUE(button.has_value()) << "no button takes taps after the storm; phases: " << LastPhases()
                                    << "\n"
                                    << PlayThrough::Outline("MainCanvas", 2);
    int clicks = 0;
    {
        const engine::Subscription clicked =
            button->Button->OnClickAsObservable().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
        const std::string path = button->Button->GetSceneObject().Path();
        play->TapAt(button->Centre);
        EXPECT_EQ(clicks, 1) << "the tap on " << path << " was not taken";
    }

    // The storm moved the phases, and a plain player from there on still wins a wave or restarts.
    EXPECT_GE(static_cast<int>(phasesInStorm), storm.LeastPhaseChanges) << LastPhases();
    bool playedOn = false;
    EXPECT_NO_THROW(playedOn = PlayOn(wavesWonInStorm, Read<Battle::BattlePhaseState>()));
    EXPECT_TRUE(playedOn) << "no wave won and no restart; phases: " << LastPhases() << "\n"
                          << PlayThrough::Tappable(PickupCell + "0").message() << "\n"
                          << PlayThrough::Tappable(PickupOk).message() << "\n"
                          << PlayThrough::Tappable(StartButton).message() << "\n"
                          << PlayThrough::Outline(".../CardPickup", 4);

    std::string errors;
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            errors += "\n  " + entry.text + (entry.context.empty() ? "" : " [" + entry.context + "]");
        }
    }
    EXPECT_TRUE(errors.empty()) << "errors logged:" << errors;

    std::cout << "[ storm    ] seed " << storm.Seed << " from "
              << FromNames[static_cast<std::size_t>(storm.Start)]
              << (storm.Headless ? " headless" : " window") << ": " << play->Frames() << " frames, "
              << sent.Taps << " taps, " << sent.Drags << " drags, " << sent.Holds << " holds, "
              << sent.TwoFingers << " two-finger taps, " << sent.Rests << " rests, " << pages->opened.size()
              << " pages asked for; " << phasesInStorm << " phase changes in the storm, " << wavesWonInStorm
              << " waves won in it, ended in " << PhaseName(stormEnd) << "; then "
              << log.Phases.size() - phasesBefore - phasesInStorm << " more to the finish\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput,
                         testing::Values(Storm{1, 3000, From::Boot, 3}, Storm{7, 3000, From::Boot, 3},
                                         Storm{42, 3000, From::Shop, 1}, Storm{1234, 3000, From::Fight, 2},
                                         Storm{99991, 3000, From::OneHitFromTheEnd, 3}));
INSTANTIATE_TEST_SUITE_P(InAWindow, RandomInput, testing::Values(Storm{5, 900, From::Fight, 1, false}));

} // namespace
