/*
 * Checks that a window's scope makes its presenters when it is built and disposes them when the
 * window is destroyed. The battle scope owns a log that the window's scope resolves from its
 * parent, and each presenter writes to it when made and when disposed. The order of the log's
 * lines therefore shows the order of both phases.
 */
#include "game/battle/element/WindowEntryPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/LifetimeScope.h"
#include "engine/scene/SceneObject.h"
#include "game/app/ChildLifetimeScopeBase.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;

// What the window's presenters share with the battle: a call log of the order things happen in.
struct SharedLog {
    std::vector<std::string> calls;
};

// The number makes distinct types out of one body, which the container needs to register them
// separately, and tags their log lines.
template <int N> class ListPresenter : public engine::Object {
public:
    using InjectDeps = Deps<SharedLog>;
    explicit ListPresenter(SharedLog& log) : log_(log) { log_.calls.push_back("made " + std::to_string(N)); }
    void Dispose() { log_.calls.push_back("disposed " + std::to_string(N)); }

private:
    SharedLog& log_;
};
using SortPresenter = ListPresenter<1>;
using WindowPresenter = ListPresenter<2>;

class BattleScope : public engine::di::LifetimeScope {
protected:
    // The log belongs to the outer scope because it must outlive the window: the presenters still
    // write to it while they are disposed.
    void Configure(ContainerBuilder& builder) override { builder.Register<SharedLog>(Lifetime::Singleton); }
};

class CardListScope : public ChildLifetimeScopeBase {
protected:
    // The presenters are registered in the reverse of the entry point's order on purpose of
    // contrast: "made 1" coming first shows that the entry point's type list decides, not the
    // registration.
    void Configure(ContainerBuilder& builder) override {
        builder.Register<WindowPresenter>(Lifetime::Scoped);
        builder.Register<SortPresenter>(Lifetime::Scoped);
        builder.RegisterEntryPoint<WindowEntryPoint<SortPresenter, WindowPresenter>>();
    }
};

class WindowScopes : public enginetest::EngineFixture {};

TEST_F(WindowScopes, MakesEveryPresenterAtItsBuildAndEndsThemWithIt) {
    BattleScope& battle = SceneObject::Create("BattleScope").AddComponent<BattleScope>();
    SharedLog& log = battle.GetResolver().Resolve<SharedLog>();
    SceneObject& window = SceneObject::Create("DeckCardList");
    auto& scope = window.AddComponent<CardListScope>();
    EXPECT_TRUE(log.calls.empty()) << "a window scope waits for its start";

    Step();
    ASSERT_TRUE(scope.IsBuilt());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"made 1", "made 2"})) << "in the entry point's order";
    auto& entry = scope.GetResolver().Resolve<WindowEntryPoint<SortPresenter, WindowPresenter>>();
    // Same address, so the entry point hands out the scope's own instance and not a second one.
    EXPECT_EQ(&entry.Get<WindowPresenter>(), &scope.GetResolver().Resolve<WindowPresenter>());

    Steps(2);
    EXPECT_EQ(log.calls.size(), 2u) << "made once";
    SceneObject::Destroy(window);
    Step();
    // Disposal runs backwards from creation: 1 then 2 made, 2 then 1 disposed.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"made 1", "made 2", "disposed 2", "disposed 1"}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
