// Cost of the element pattern's child scopes: build 1,000 to 100,000 under one parent (two instances
// and a presenter each, plus the view where one is bound), then end them oldest first, as elements
// usually die: by disposing each scope, or through the destruction of their views at the end of a
// frame. The time per element should stay flat as the count grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Counters {
    int made = 0;
    int disposed = 0;
};
struct ElementState {
    int value = 0;
};
struct InitParam {
    int id = 0;
};
class ElementView : public engine::Component {};

class ElementPresenter : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<InitParam, ElementState, Counters>;
    ElementPresenter(InitParam& param, ElementState& state, Counters& counters) : counters_(counters) {
        state.value = param.id;
        ++counters_.made;
    }
    void Dispose() { ++counters_.disposed; }

private:
    Counters& counters_;
};

engine::di::Scope& MakeParent() {
    return engine::di::RootScope::Get().GetResolver().CreateScope([](engine::di::ContainerBuilder& builder) {
        builder.Register<Counters>(engine::di::Lifetime::Singleton);
    });
}

engine::di::Scope& MakeElement(engine::di::Scope& parent, int id, ElementView* view) {
    engine::di::Scope& element = parent.GetResolver().CreateScope([&](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<InitParam>(InitParam{id}));
        builder.RegisterInstance(std::make_shared<ElementState>());
        if (view) {
            builder.RegisterInstance(*view);
        }
        builder.Register<ElementPresenter>(engine::di::Lifetime::Scoped);
    });
    element.GetResolver().Resolve<ElementPresenter>();
    return element;
}

// Every presenter made and disposed, and no child scope left behind.
bool CheckCounts(benchmark::State& state, engine::di::Scope& parent, int elements) {
    const Counters& counters = parent.GetResolver().Resolve<Counters>();
    if (counters.made != elements || counters.disposed != elements || parent.ChildCount() != 0) {
        state.SkipWithError("a presenter was not created or not disposed, or a child scope was left");
        return false;
    }
    return true;
}

void BM_ChildScopesBuiltAndDisposed(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    std::vector<engine::di::Scope*> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        engine::di::Scope& parent = MakeParent();
        elements.clear();
        for (int i = 0; i < count; ++i) {
            elements.push_back(&MakeElement(parent, i, nullptr));
        }
        for (engine::di::Scope* element : elements) {
            element->Dispose();
        }
        const bool ok = CheckCounts(state, parent, count);
        parent.Dispose();
        engine.Step(1.0f / 60.0f); // the sweep frees the ended scopes and presenters
        if (!ok) {
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::di::RootScope::End();
}
BENCHMARK(BM_ChildScopesBuiltAndDisposed)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

void BM_ChildScopesEndedWithTheirViews(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    std::vector<engine::SceneObject*> views;
    views.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        engine::di::Scope& parent = MakeParent();
        views.clear();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& object = engine::SceneObject::Create("Element");
            auto& view = object.AddComponent<ElementView>();
            MakeElement(parent, i, &view).AddTo(view);
            views.push_back(&object);
        }
        for (engine::SceneObject* view : views) {
            engine::SceneObject::Destroy(*view);
        }
        engine.Step(1.0f / 60.0f); // destruction at the end of the frame ends the scopes
        const bool ok = CheckCounts(state, parent, count);
        parent.Dispose();
        if (!ok) {
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::di::RootScope::End();
}
BENCHMARK(BM_ChildScopesEndedWithTheirViews)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
