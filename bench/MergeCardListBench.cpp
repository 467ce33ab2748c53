// Dragging a card across the merge card list of 60 cells over the real battle scene: the shipped
// battle (tests/support/BattleRig.h) with a deck of 60 cards, 15 cards four times each, and the
// merge tutorial already seen; the stage's end opens the list, and once every cell and face is up a
// cell is lifted by a real held press through the pointer simulator and dragged over the grid's
// cells in sight and back onto an equal card, the pointer moving every frame, then released there,
// which must merge the two. The timed span is the dragging frames only (the scene's build, the
// opening, the hold and the release are not timed); each iteration builds a fresh scene. Two runs:
// the logic alone (no render system, so a frame is the engine's step without drawing; goal: under
// 1 ms a frame) and the same drag drawn by the software renderer at the canvas's reference size.
// Counters: the dragging frames, the mean and the longest dragging frame in milliseconds, and the
// mean of 30 frames before the press with the list open and nothing moving (timed apart, for
// comparison).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListLifetimeScope.h"
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/menus/mergecard/MergeMode.h"
#include "game/master/CardData.h"
#include "tests/support/BattleRig.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;

constexpr int CardCount = 60;
constexpr int CopiesOfEachCard = 4;
constexpr int OpenFrameLimit = 600;
constexpr int SettleFrames = 30;  // the faces' loads and the first mergeable marks
constexpr int StillFrames = 30;   // timed apart: the open list with nothing moving
constexpr int HoldFrames = 12;    // past the 0.12 s hold
constexpr int CellsVisited = 11;  // the rest of the first three rows, all in sight
constexpr int FramesPerCell = 10; // pointer moves from one cell's centre to the next

struct DragRun {
    int frames = 0;
    double totalMs = 0.0;
    double worstMs = 0.0;
    double stillMs = 0.0; // the frames before the press, the list open and nothing moving
};

// 15 cards that have a next level, four times each: every lifted card has partners to light up.
std::vector<int> DeckIds() {
    std::vector<int> distinct;
    for (const auto& card : Orrin::Game::CardData::All()) {
        if (card->LevelUpCardID() > 0 && static_cast<int>(distinct.size()) < CardCount / CopiesOfEachCard) {
            distinct.push_back(card->ID());
        }
    }
    std::vector<int> ids;
    for (int i = 0; i < CardCount && !distinct.empty(); ++i) {
        ids.push_back(distinct[static_cast<std::size_t>(i) % distinct.size()]);
    }
    return ids;
}

// Builds the battle, opens the list, lifts the first cell and drags it over the cells in sight,
// timing each dragging frame; the error text is set when it could not.
DragRun DragOnce(bool drawn, std::string& error) {
    DragRun run;
    engine::TestReset::RunAll();
    {
        engine::Engine engine;
        std::unique_ptr<engine::SoftwareRenderer> renderer;
        std::unique_ptr<engine::RenderSystem> renderSystem;
        if (drawn) {
            engine::SoftwareRendererOptions options;
            options.width = static_cast<int>(Battle::MainCanvasTemplate::ReferenceSize.x);
            options.height = static_cast<int>(Battle::MainCanvasTemplate::ReferenceSize.y);
            renderer = engine::SoftwareRenderer::Create(options);
            renderSystem = std::make_unique<engine::RenderSystem>(engine, renderer.get());
        }
        try {
            std::size_t deckSize = 0;
            battlerig::BattleRigOptions options;
            options.EditSave = [&deckSize](nlohmann::json& save) {
                const std::vector<int> ids = DeckIds();
                deckSize = ids.size();
                save["_battleSaveData"]["_ownCardIds"] = ids;
                save["_battleSaveData"]["_isMergeTutorialEnd"] = true;
            };
            battlerig::BattleRig rig(engine, options);
            engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
            events.AddComponent<engine::input::EventSystem>();
            events.AddComponent<engine::input::PointerInputModule>();
            Battle::MainCanvas& canvas = rig.Probe().Canvas();
            auto lists = canvas.GetSceneObject().GetComponentsInChildren<Battle::MergeCardListView>(true);
            auto scopes =
                canvas.GetSceneObject().GetComponentsInChildren<Battle::MergeCardListLifetimeScope>(true);
            if (lists.size() != 1 || scopes.size() != 1) {
                error = "the canvas has no single merge card list";
                return run;
            }
            Battle::MergeCardListView& list = *lists.front();
            rig.Probe().PhaseState().StartCardMerge();
            if (!rig.StepUntil([&list] { return list.WindowObject()->ActiveInHierarchy(); },
                               OpenFrameLimit)) {
                error = "the merge card list did not open";
                return run;
            }
            rig.Step(SettleFrames);
            auto& presenter = scopes.front()->GetResolver().Resolve<Battle::MergeCardListPresenter>();
            const auto& cards = presenter.Cards();
            if (deckSize != CardCount || cards.size() != deckSize) {
                error = "the list shows " + std::to_string(cards.size()) + " cells for a deck of " +
                        std::to_string(deckSize);
                return run;
            }

            for (int i = 0; i < StillFrames; ++i) {
                const auto start = std::chrono::steady_clock::now();
                rig.Step();
                const std::chrono::duration<double, std::milli> spent =
                    std::chrono::steady_clock::now() - start;
                run.stillMs += spent.count();
            }
            engine::input::PointerSimulator pointer(engine, battlerig::Frame);
            engine::Vector2 from;
            if (!engine::input::PointerSimulator::CenterOf(cards[0].View->GetSceneObject(), from)) {
                error = "the first cell has no rect under a canvas";
                return run;
            }
            pointer.Press(from);
            pointer.Wait(HoldFrames);
            if (cards[0].State->Mode().Value() != Battle::MergeMode::MergeSrc) {
                error = "the held cell did not lift";
                return run;
            }
            // The grid has closed up behind the lifted cell: the path runs over the cells standing now.
            std::vector<engine::Vector2> path{from};
            for (int i = 1; i <= CellsVisited; ++i) {
                engine::Vector2 centre;
                if (!engine::input::PointerSimulator::CenterOf(
                        cards[static_cast<std::size_t>(i)].View->GetSceneObject(), centre)) {
                    error = "a cell has no rect under a canvas";
                    return run;
                }
                path.push_back(centre);
            }
            // Back onto the first partner, where the release merges the two.
            path.push_back(path[1]);
            for (std::size_t leg = 1; leg < path.size(); ++leg) {
                for (int step = 1; step <= FramesPerCell; ++step) {
                    const float t = static_cast<float>(step) / static_cast<float>(FramesPerCell);
                    const engine::Vector2 at{path[leg - 1].x + (path[leg].x - path[leg - 1].x) * t,
                                             path[leg - 1].y + (path[leg].y - path[leg - 1].y) * t};
                    const auto start = std::chrono::steady_clock::now();
                    pointer.MoveTo(at);
                    const std::chrono::duration<double, std::milli> spent =
                        std::chrono::steady_clock::now() - start;
                    ++run.frames;
                    run.totalMs += spent.count();
                    run.worstMs = std::max(run.worstMs, spent.count());
                }
            }
            if (cards[0].State->Mode().Value() != Battle::MergeMode::MergeSrc) {
                error = "the drag ended before the pointer was released";
                return run;
            }
            pointer.Release();
            rig.Step(2);
            if (presenter.Cards().size() != deckSize - 1) {
                error = "the release over an equal card merged nothing";
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        renderSystem.reset();
    }
    return run;
}

void RunDrag(benchmark::State& state, bool drawn) {
    DragRun last;
    double total = 0.0;
    int frames = 0;
    double worst = 0.0;
    double still = 0.0;
    for (auto _ : state) {
        std::string error;
        state.PauseTiming();
        last = DragOnce(drawn, error);
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        total += last.totalMs;
        frames += last.frames;
        worst = std::max(worst, last.worstMs);
        still += last.stillMs;
        state.SetIterationTime(last.totalMs / 1000.0);
    }
    state.counters["frames"] = last.frames;
    state.counters[drawn ? "mean_frame_ms" : "logic_ms_per_frame"] = frames > 0 ? total / frames : 0.0;
    state.counters[drawn ? "longest_frame_ms" : "longest_logic_ms"] = worst;
    const double stillFrames = static_cast<double>(StillFrames) * static_cast<double>(state.iterations());
    state.counters[drawn ? "still_frame_ms" : "still_logic_ms"] = still / stillFrames;
}

void BM_DragAcrossMergeListOf60Logic(benchmark::State& state) {
    RunDrag(state, false);
}
BENCHMARK(BM_DragAcrossMergeListOf60Logic)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_DragAcrossMergeListOf60Drawn(benchmark::State& state) {
    RunDrag(state, true);
}
BENCHMARK(BM_DragAcrossMergeListOf60Drawn)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
