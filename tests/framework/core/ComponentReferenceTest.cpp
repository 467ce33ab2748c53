/*
 * Follows ComponentReference<Widget> from a template's GUID to a live component, a prototype, a
 * null result or a fault. The fixture registers a template with the component, one without it and
 * a text asset. Where timing matters, a test first sets the catalogue latency, so that the
 * operation finishes inside the call, after counted Step calls or through WaitForCompletion.
 * Handle counts on the template's address then show whether the load is still held;
 * ReleaseComponentInstance is what gives it back.
 */
#include "framework/core/ComponentReference.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using KestrelFramework::Ferro::ComponentReference;

class Widget final : public engine::Component {};

class ComponentReferenceTest : public enginetest::EngineFixture {
protected:
    // Each asset gets an address and a GUID: handle counts and direct loads use the address, while
    // a ComponentReference is built from the GUID.
    ComponentReferenceTest() {
        engine::Assets::RegisterTemplate("test/widget", "guid-widget",
                                         [](engine::TemplateContext& context) -> engine::SceneObject& {
                                             engine::SceneObject& root = context.CreateRoot("Widget");
                                             // Off the origin, so that a kept local placement
                                             // shows: under a parent at x = 10 the widget must
                                             // land at 10 + 1 = 11.
                                             root.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
                                             root.AddComponent<Widget>();
                                             return root;
                                         });
        engine::Assets::RegisterTemplate("test/bare", "guid-bare",
                                         [](engine::TemplateContext& context) -> engine::SceneObject& {
                                             return context.CreateRoot("Bare");
                                         });
        engine::Assets::RegisterCode(
            "test/text", "text", [] { return std::make_shared<engine::TextAsset>("hi"); }, "guid-text");
    }

    // Built before the constructor body registers the template, which works because the GUID is
    // looked up when an operation starts.
    ComponentReference<Widget> widget_{"guid-widget"};
};

TEST_F(ComponentReferenceTest, InstantiationCompletesAfterTheCatalogueLatencyUnderTheParent) {
    engine::Assets::SetLatencyFrames(2);
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto operation = widget_.InstantiateComponentAsync(&parent, false);
    // Taken while the load is still pending, so the checks below also cover a completion handed
    // out early: it must finish in the same frame and with the same component.
    auto completion = operation.Completion();

    Step();
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(parent.ChildCount(), 0u);
    Step();
    ASSERT_TRUE(operation.IsDone());
    ASSERT_TRUE(completion.IsDone());
    Widget* widget = completion.Result();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget, operation.Result());
    EXPECT_EQ(&widget->GetSceneObject(), &parent.Child(0));
    EXPECT_TRUE(widget->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(widget->GetTransform().Position().x, 11.0f); // placement kept as local
    EXPECT_EQ(engine::Assets::HandleCount("test/widget"), 1);
}

TEST_F(ComponentReferenceTest, WaitForCompletionInstantiatesAtOnceWithPositionAndRotation) {
    // Three frames of latency mean that nothing is loaded when WaitForCompletion is called, so the
    // widget can only come from the wait itself.
    engine::Assets::SetLatencyFrames(3);
    const auto rotation = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    auto operation = widget_.InstantiateComponentAsync({4.0f, 5.0f, 0.0f}, rotation, nullptr);
    Widget* widget = operation.WaitForCompletion();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetTransform().Position().x, 4.0f);
    EXPECT_EQ(widget->GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(widget->GetTransform().Rotation().EulerAngles().z, 90.0f, 1e-3f);
    // Four frames outlast the latency of three, so a second instantiation would have happened
    // before the count below.
    Steps(4); // the pending frames find it done and do not instantiate again
    EXPECT_EQ(engine::Assets::HandleCount("test/widget"), 1);
    int instances = 0;
    // The instance has no parent, so a duplicate would appear as another scene root named
    // "Widget".
    for (engine::SceneObject* root : widget->GetSceneObject().GetScene().Roots()) {
        instances += root->Name() == "Widget" ? 1 : 0;
    }
    EXPECT_EQ(instances, 1);
}

TEST_F(ComponentReferenceTest, LoadGivesTheTemplatesOwnComponentAndNoInstance) {
    engine::Assets::SetLatencyFrames(0);
    auto operation = widget_.LoadComponentAsync();
    ASSERT_TRUE(operation.IsDone());
    Widget* prototype = operation.Result();
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->GetSceneObject().ActiveInHierarchy());
    // Releasing a load gives the template back and leaves its prototype alone.
    ComponentReference<Widget>::ReleaseComponentInstance(operation);
    EXPECT_EQ(engine::Assets::HandleCount("test/widget"), 0);
    EXPECT_FALSE(operation.IsValid());
}

TEST_F(ComponentReferenceTest, ReleasingAnInstanceDestroysItAndGivesTheLoadBack) {
    engine::Assets::SetLatencyFrames(0);
    auto operation = widget_.InstantiateComponentAsync(nullptr);
    // A Ref and not a raw pointer, because the object is destroyed below: the Ref then tests
    // false, where a raw pointer would dangle.
    engine::Ref<Widget> widget(operation.Result());
    ASSERT_TRUE(widget);
    ComponentReference<Widget>::ReleaseComponentInstance(operation);
    EXPECT_EQ(engine::Assets::HandleCount("test/widget"), 0);
    // The load is back at once, but the object is expected to be gone only after a frame has run.
    Step();
    EXPECT_FALSE(widget);
    ComponentReference<Widget>::ReleaseComponentInstance(operation); // released already: nothing happens
}

TEST_F(ComponentReferenceTest, ARootWithoutTheComponentCompletesWithNull) {
    engine::Assets::SetLatencyFrames(0);
    auto operation = ComponentReference<Widget>("guid-bare").InstantiateComponentAsync(nullptr);
    ASSERT_TRUE(operation.IsDone());
    // A missing component is no fault, so callers have to test the result for null as well as
    // IsFaulted.
    EXPECT_FALSE(operation.IsFaulted());
    EXPECT_EQ(operation.Result(), nullptr);
}

TEST_F(ComponentReferenceTest, AnUnknownGuidFaultsTheOperationWithTheGuid) {
    engine::LogCapture capture;
    auto operation = ComponentReference<Widget>("guid-nothing").InstantiateComponentAsync(nullptr);
    EXPECT_THROW(operation.WaitForCompletion(), engine::Error);
    EXPECT_TRUE(operation.IsFaulted());
    // Asked for after the fault, the completion must come back already done and carry the same
    // error.
    auto completion = operation.Completion();
    ASSERT_TRUE(completion.IsDone());
    try {
        completion.Result();
        // Reached only if Result returns normally. ADD_FAILURE records the failure without
        // throwing engine::Error, so the handler below cannot hide it.
        ADD_FAILURE() << "the completion should rethrow";
    } catch (const engine::Error& error) {
        EXPECT_NE(std::string(error.what()).find("guid-nothing"), std::string::npos);
    }
}

TEST_F(ComponentReferenceTest, ValidationAcceptsOnlyTemplatesCarryingTheComponent) {
    auto widget = engine::Assets::WaitForCompletion<engine::Asset>("test/widget");
    auto bare = engine::Assets::WaitForCompletion<engine::Asset>("test/bare");
    auto text = engine::Assets::WaitForCompletion<engine::Asset>("test/text");
    ASSERT_TRUE(widget && bare && text);
    EXPECT_TRUE(ComponentReference<Widget>::ValidateAsset(*widget.Value()));
    EXPECT_FALSE(ComponentReference<Widget>::ValidateAsset(*bare.Value()));
    EXPECT_FALSE(ComponentReference<Widget>::ValidateAsset(*text.Value()));
    // The path form answers false even for the address whose loaded asset was accepted above.
    EXPECT_FALSE(ComponentReference<Widget>::ValidateAsset(std::string_view("test/widget")));
}

} // namespace
