// Opening the deck card list over the shipped battle canvas with 60 cards: a test battle scope
// (the list's state and the card faces) beside the real canvas, drawn by the software renderer at
// the reference size, and the deck button tapped through the pointer simulator. The timed span runs
// from the frame of the tap to the frame the window body shows, drawing included; each iteration
// builds a fresh scene (not timed). Counters: the frames of that span, the longest of them in
// milliseconds (goal: none over 8 ms on the software target) and the longest showing frame (the
// last of the span: the window shown and its cells drawn for the first time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/readcard/ReadCardListView.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"
#include "game/battle/menus/selectcard/SelectCardFactory.h"
#include "game/master/CardData.h"
#include "tests/support/BattleStage.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;

constexpr float Frame = 1.0f / 60.0f;
constexpr int CardCount = 60;
constexpr int FrameLimit = 600;

class BenchBattleScope final : public engine::di::LifetimeScope {
protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        builder.Register<Battle::ReadCardListState>(engine::di::Lifetime::Singleton);
        builder.Register<Battle::CardFactory>(engine::di::Lifetime::Singleton).As<Battle::ICardFactory>();
        // What the canvas's other window scopes meet on, so that they build quietly beside the list.
        builder.Register<Battle::GameOverState>(engine::di::Lifetime::Singleton);
        builder.Register<Battle::MergeCardListState>(engine::di::Lifetime::Singleton);
        builder.Register<Battle::MergeTutorialState>(engine::di::Lifetime::Singleton);
        builder.Register<Battle::CarryOverState>(engine::di::Lifetime::Singleton);
        builder.Register<Battle::SelectCardFactory>(engine::di::Lifetime::Singleton)
            .As<Battle::ISelectCardFactory>();
    }
};

struct Opening {
    int frames = 0;
    double worstMs = 0.0;
    double totalMs = 0.0;
    double lastMs = 0.0; // the frame that shows the window and first draws its cells
};

// Builds the scene, taps the deck button and steps until the window shows; the error text is set
// when it could not.
Opening OpenOnce(std::string& error) {
    Opening result;
    engine::TestReset::RunAll();
    engine::Engine engine;
    engine::SoftwareRendererOptions options;
    options.width = static_cast<int>(Battle::MainCanvasTemplate::ReferenceSize.x);
    options.height = static_cast<int>(Battle::MainCanvasTemplate::ReferenceSize.y);
    auto renderer = engine::SoftwareRenderer::Create(options);
    auto renderSystem = std::make_unique<engine::RenderSystem>(engine, renderer.get());
    try {
        const auto stepUntil = [&engine](const std::function<bool()>& done, int limit) {
            for (int i = 0; i < limit && !done(); ++i) {
                engine.Step(Frame);
            }
            return done();
        };
        battlestage::InstallShippedRoot("the deck list benchmark", stepUntil, FrameLimit);
        Battle::MainCanvas& canvas = battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        auto& battle = engine::SceneObject::Create("BattleScope").AddComponent<BenchBattleScope>();
        auto& state = battle.GetResolver().Resolve<Battle::ReadCardListState>();
        std::vector<int> ids;
        const auto& all = Orrin::Game::CardData::All();
        for (int i = 0; i < CardCount && !all.empty(); ++i) {
            ids.push_back(all[static_cast<std::size_t>(i) % all.size()]->ID());
        }
        state.SetCardIds(ids);
        canvas.SetupAsync([&state] { state.Show(); }).Forget();
        // Every face level warmed up, as a battle's start-up leaves them: its cards make the face
        // factory at once, and the factory warms the faces when it is made.
        battle.GetResolver().Resolve<Battle::ICardFactory>();
        stepUntil([] { return false; }, 30);

        Battle::ReadCardListView& view = *canvas.ReadCardListView();
        engine::SceneObject* deckButton = nullptr;
        for (std::size_t i = 0; i < canvas.GetSceneObject().ChildCount(); ++i) {
            engine::SceneObject& child = canvas.GetSceneObject().Child(i);
            if (child.Name() == Battle::MainCanvasTemplate::DeckButtonName) {
                deckButton = &child;
            }
        }
        if (deckButton == nullptr) {
            error = "the canvas has no deck button";
            return result;
        }
        engine::Vector2 centre;
        if (!engine::input::PointerSimulator::CenterOf(*deckButton, centre)) {
            error = "the deck button has no rect under a canvas";
            return result;
        }
        engine::input::PointerSimulator pointer(engine, Frame);
        // Each frame timed, the press and the release (each one frame) first.
        const auto timed = [&result](const std::function<void()>& frame) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            ++result.frames;
            result.totalMs += spent.count();
            result.worstMs = std::max(result.worstMs, spent.count());
            result.lastMs = spent.count();
        };
        timed([&] { pointer.Press(centre); });
        timed([&] { pointer.Release(); });
        while (result.frames < FrameLimit && !view.WindowObject()->ActiveInHierarchy()) {
            timed([&engine] { engine.Step(Frame); });
        }
        if (!view.WindowObject()->ActiveInHierarchy()) {
            error = "the deck list did not open";
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    renderSystem.reset();
    return result;
}

void BM_OpenDeckListWith60Cards(benchmark::State& state) {
    Opening last;
    double worst = 0.0;
    double worstShowing = 0.0;
    for (auto _ : state) {
        std::string error;
        state.PauseTiming();
        last = OpenOnce(error);
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        worst = std::max(worst, last.worstMs);
        worstShowing = std::max(worstShowing, last.lastMs);
        state.SetIterationTime(last.totalMs / 1000.0);
    }
    state.counters["frames"] = last.frames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["showing_frame_ms"] = worstShowing;
}
BENCHMARK(BM_OpenDeckListWith60Cards)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
