// Engine::Step with 2,000 active components that do nothing but count their updates.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

std::int64_t updates = 0;

class IdleComponent : public engine::Component {
protected:
    void OnUpdate() override { ++updates; }
};

void EngineStepWithIdleComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    auto& root = engine::SceneObject::Create("Root");
    for (int i = 0; i < count; ++i) {
        // A shallow tree, like a scene's: groups of 20 under one parent.
        auto& group = i % 20 == 0 ? engine::SceneObject::Create("Group", &root) : *root.Children().back();
        engine::SceneObject::Create("Item", &group).AddComponent<IdleComponent>();
    }
    engine.Step(1.0f / 60.0f);
    updates = 0;
    engine.Step(1.0f / 60.0f);
    if (updates != count) {
        state.SkipWithError("not every component was updated");
        return;
    }
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
    }
    state.counters["components"] = count;
}
BENCHMARK(EngineStepWithIdleComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
