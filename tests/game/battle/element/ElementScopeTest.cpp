/*
 * Checks that an element's presenter lives exactly as long as the view it was opened for. The
 * fixture registers two templates and a parent scope; a test loads a template, instantiates its
 * view, then opens a child scope that builds the presenter from the init param, the state, the
 * view and the parent's counters. Destroying the view and running a frame must end that child
 * scope and dispose the presenter. The failure tests make the presenter's constructor throw, or
 * use a template without the view, and check what is left behind.
 */
#include "game/battle/element/ElementScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;

// Registered as a singleton in the parent scope, so the presenter and the test see the same
// instance, and the counts can still be read after the child scope has gone.
struct Counters {
    int made = 0;
    int disposed = 0;
    // Read by the presenter's constructor and not cleared there: once set, it makes every later
    // construction in that test throw as well.
    bool failNext = false;
};
struct TestInitParam {
    int id = 0;
};
// The tests hold it by shared_ptr, which keeps it readable after the presenter that used it is
// disposed.
struct TestState {
    int shownId = 0;
    bool disposed = false;
    void Dispose() { disposed = true; }
};
class TestView : public engine::Component {};

class TestPresenter : public engine::Object {
public:
    using InjectDeps = Deps<const TestInitParam, TestState, TestView, Counters>;
    // The parameters follow the order of InjectDeps, with the init param const in both places.
    // Change the two together.
    TestPresenter(const TestInitParam& param, TestState& state, TestView& view, Counters& counters)
        : state_(state), view_(view), counters_(counters) {
        // Thrown before anything is written, so a refused presenter leaves `made` and `shownId` as
        // they were.
        if (counters_.failNext) {
            throw std::runtime_error("presenter refused");
        }
        state_.shownId = param.id;
        ++counters_.made;
    }
    // Passes the call on to the state, so a disposed state is evidence that the presenter's own
    // Dispose ran.
    void Dispose() {
        ++counters_.disposed;
        state_.Dispose();
    }
    TestView& View() const { return view_; }

private:
    TestState& state_;
    TestView& view_;
    Counters& counters_;
};

constexpr const char* ViewAddress = "test/ElementView";
constexpr const char* NoViewAddress = "test/ElementWithoutView";

class ElementScopes : public enginetest::EngineFixture {
protected:
    // Runs before each test, so both templates and a fresh parent scope with zeroed counters are
    // in place before a test body starts.
    ElementScopes()
        : parent_(engine::di::RootScope::Get().GetResolver().CreateScope(
              [](ContainerBuilder& builder) { builder.Register<Counters>(Lifetime::Singleton); })) {
        engine::Assets::RegisterTemplate(ViewAddress, [](engine::TemplateContext& context) -> SceneObject& {
            SceneObject& root = context.CreateUIRoot("Element");
            root.AddComponent<TestView>();
            SceneObject::CreateUI("Artwork", &root);
            return root;
        });
        // The same shape as the template above but with no TestView on its root, for the case
        // where the view lookup has to fail.
        engine::Assets::RegisterTemplate(NoViewAddress, [](engine::TemplateContext& context) -> SceneObject& {
            SceneObject& root = context.CreateUIRoot("Stray");
            SceneObject::CreateUI("Artwork", &root);
            return root;
        });
    }
    // The fixture holds the scope by reference, so the member's own destruction would not end it;
    // it has to be disposed explicitly.
    ~ElementScopes() override { parent_.Dispose(); }

    static std::shared_ptr<engine::ObjectTemplate> Template(const char* address) {
        return engine::Assets::WaitForCompletion<engine::ObjectTemplate>(address).Value();
    }
    Counters& counters() { return parent_.GetResolver().Resolve<Counters>(); }
    // The defaults suit tests that don't look at the id. The state is moved into the scope, so a
    // caller that wants to inspect it afterwards passes a copy of its own pointer.
    TestPresenter& Open(TestView& view, std::shared_ptr<TestState> state, int id = 7) {
        return OpenElementScope<TestPresenter>(parent_.GetResolver(), view,
                                               std::make_shared<const TestInitParam>(TestInitParam{id}),
                                               std::move(state));
    }
    // Looks at the active scene's roots alone: a view placed under a parent is not counted.
    static int RootsNamed(const std::string& name) {
        int count = 0;
        for (SceneObject* root : engine::Engine::Current().ActiveScene().Roots()) {
            count += root->Name() == name ? 1 : 0;
        }
        return count;
    }

    engine::di::Scope& parent_;
};

TEST_F(ElementScopes, MakesThePresenterOnceFromTheSharedInstancesAndTheView) {
    auto source = Template(ViewAddress);
    TestView& view = InstantiateView<TestView>(*source, nullptr);
    auto state = std::make_shared<TestState>();

    TestPresenter& presenter = Open(view, state, 42);

    EXPECT_EQ(counters().made, 1);
    // The 42 given to Open travels through the init param into the presenter's constructor, which
    // writes it to the shared state.
    EXPECT_EQ(state->shownId, 42) << "the const init param reached the presenter";
    EXPECT_EQ(&presenter.View(), &view);
    EXPECT_EQ(parent_.ChildCount(), 1u);
    Steps(3);
    EXPECT_EQ(counters().made, 1) << "nothing makes it again while the view lives";
    EXPECT_EQ(counters().disposed, 0);
}

TEST_F(ElementScopes, EndsWithItsViewDisposingThePresenterAndItsState) {
    auto source = Template(ViewAddress);
    TestView& view = InstantiateView<TestView>(*source, nullptr);
    auto state = std::make_shared<TestState>();
    Open(view, state);

    SceneObject::Destroy(view.GetSceneObject());
    EXPECT_EQ(counters().disposed, 0) << "destruction waits for the end of the frame";
    Step();

    EXPECT_EQ(counters().disposed, 1);
    EXPECT_TRUE(state->disposed);
    EXPECT_EQ(parent_.ChildCount(), 0u) << "the child scope is gone";
}

// Here the view existed before the call and belongs to the caller, so only the half-built child
// scope may go. The original exception type has to come through unwrapped.
TEST_F(ElementScopes, APresenterThatCannotBeMadeEndsTheScopeAndRethrows) {
    auto source = Template(ViewAddress);
    TestView& view = InstantiateView<TestView>(*source, nullptr);
    counters().failNext = true;

    EXPECT_THROW(Open(view, std::make_shared<TestState>()), std::runtime_error);
    EXPECT_EQ(parent_.ChildCount(), 0u);
    EXPECT_EQ(RootsNamed("Element"), 1) << "the view stays the caller's";
}

// The counterpart of the test above: a view made just for this presenter is useless without it, so
// this variant must take the view down before rethrowing.
TEST_F(ElementScopes, AFactorysNewViewGoesWithAPresenterThatCannotBeMade) {
    auto source = Template(ViewAddress);
    TestView& view = InstantiateView<TestView>(*source, nullptr);
    counters().failNext = true;

    EXPECT_THROW(OpenElementScopeForNewView<TestPresenter>(
                     parent_.GetResolver(), view, std::make_shared<const TestInitParam>(TestInitParam{1}),
                     std::make_shared<TestState>()),
                 std::runtime_error);
    EXPECT_EQ(parent_.ChildCount(), 0u);
    // Destruction takes effect at the end of a frame, so the roots can be counted only after one
    // has run.
    Step();
    EXPECT_EQ(RootsNamed("Element"), 0) << "no view is left without its presenter";
}

TEST_F(ElementScopes, AnAssetWithoutTheViewThrowsWithItsAddressAndLeavesNothing) {
    auto source = Template(NoViewAddress);
    std::string what;
    // Caught by hand because the message is examined. If nothing is thrown, `what` stays empty and
    // both searches below fail the test.
    try {
        InstantiateView<TestView>(*source, nullptr);
    } catch (const engine::Error& error) {
        what = error.what();
    }
    EXPECT_NE(what.find(NoViewAddress), std::string::npos) << what;
    EXPECT_NE(what.find("TestView"), std::string::npos) << what;

    Step();
    EXPECT_EQ(RootsNamed("Stray"), 0) << "the instance was destroyed";
}

TEST_F(ElementScopes, PlacesTheViewUnderTheGivenParent) {
    auto source = Template(ViewAddress);
    SceneObject& cell = SceneObject::CreateUI("Cell");
    TestView& view = InstantiateView<TestView>(*source, &cell);
    EXPECT_EQ(view.GetSceneObject().Parent(), &cell);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
