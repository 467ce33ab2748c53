/*
 * Exercises templates made by a builder function: the catalogue hands out an ObjectTemplate, which
 * builds live instances on request and keeps one inert prototype for inspection. Component hooks
 * write to a shared call log, so the tests can tell when a hook ran and what the tree looked like
 * at that moment. Assets a builder loads through its context belong to the template and are given
 * back when it goes. A template lives while the catalogue or a caller holds it, so tests of its
 * end must drop both.
 */
#include "engine/assets/ObjectTemplate.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::Assets;
using engine::ObjectTemplate;
using engine::SceneObject;
using engine::TemplateContext;

// Lets component hooks reach the fixture's log. The hooks use it unchecked, so it must be set
// before an object with these components goes live.
enginetest::CallLog* calls = nullptr;

struct Stats : engine::Component {
    // The builder sets this after AddComponent has returned. A logged 7 therefore shows that
    // OnCreate waited for the builder, while 0 would mean it ran too early.
    int power = 0;

protected:
    void OnCreate() override {
        calls->Add(GetSceneObject().Name() + ".OnCreate power=" + std::to_string(power));
    }
    void OnEnable() override { calls->Add(GetSceneObject().Name() + ".OnEnable"); }
    void OnUpdate() override { calls->Add(GetSceneObject().Name() + ".OnUpdate"); }
};

// Reads what the builder set on its child when it is created: the whole tree exists by then.
struct Unit : engine::Component {
    // Position seen inside OnCreate, kept so that a test can tell placing before the hooks from
    // moving afterwards.
    engine::Vector3 createdAt;

protected:
    void OnCreate() override {
        // Needs at least one child under the object. A child without Stats is logged as -1, which
        // stays apart from the default power of 0.
        auto* child = GetSceneObject().Child(0).GetComponent<Stats>();
        createdAt = GetTransform().Position();
        calls->Add("Unit.OnCreate child power=" + std::to_string(child ? child->power : -1));
    }
    void OnUpdate() override { calls->Add("Unit.OnUpdate"); }
};

// The root comes from the context and the weapon hangs below it, so the whole tree belongs to the
// build. Returning a root made in another way is refused, as the failing builder test shows.
SceneObject& BuildUnit(TemplateContext& context) {
    SceneObject& root = context.CreateRoot("Unit");
    root.AddComponent<Unit>();
    SceneObject& weapon = SceneObject::Create("Weapon", &root);
    weapon.AddComponent<Stats>().power = 7;
    return root;
}

class ObjectTemplateTest : public enginetest::EngineFixture {
protected:
    // With zero latency a load is done as soon as it is asked for, which Load relies on. The
    // second text given to RegisterTemplate is the guid that TemplateLoadsByGuid uses.
    ObjectTemplateTest() {
        calls = &log;
        Assets::SetLatencyFrames(0);
        Assets::RegisterTemplate("units/soldier", "50ld1e7", BuildUnit);
    }
    // The engine is shut down here because log is destroyed before the base class part; hooks that
    // run during shutdown still need both log and calls.
    ~ObjectTemplateTest() override {
        Shutdown();
        calls = nullptr;
    }

    // The caller gets a share of the template beside the catalogue's own, so letting go of the
    // result does not end it.
    std::shared_ptr<ObjectTemplate> Load() {
        auto task = Assets::LoadAsync<ObjectTemplate>("units/soldier");
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    enginetest::CallLog log;
};

TEST_F(ObjectTemplateTest, InstanceIsFullyBuiltBeforeItsHooksRunInPreOrder) {
    auto soldier = Load();
    SceneObject& parent = SceneObject::Create("Army");
    SceneObject* instance = engine::Instantiate(*soldier, &parent);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Parent(), &parent);
    EXPECT_TRUE(instance->ActiveInHierarchy());
    // The parent comes before its child, and a component's OnEnable follows its own OnCreate. Unit
    // does not override OnEnable, hence three entries and not four.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Unit.OnCreate child power=7", "Weapon.OnCreate power=7",
                                                   "Weapon.OnEnable"}));

    SceneObject* root = soldier->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    // Without a parent the new tree becomes a root of the active scene.
    EXPECT_EQ(&root->GetScene(), &GetEngine().ActiveScene());
    EXPECT_NE(root, instance);
}

TEST_F(ObjectTemplateTest, PositionedInstanceIsPlacedBeforeItsHooks) {
    auto soldier = Load();
    SceneObject* instance = soldier->Instantiate(engine::Vector3(2.0f, -3.0f, 0.5f));
    ASSERT_NE(instance, nullptr);
    // OnCreate must already see the requested place; a position applied after the hooks would
    // satisfy only the second check.
    EXPECT_EQ(instance->GetComponent<Unit>()->createdAt, engine::Vector3(2.0f, -3.0f, 0.5f));
    EXPECT_EQ(instance->GetTransform().Position(), engine::Vector3(2.0f, -3.0f, 0.5f));
}

TEST_F(ObjectTemplateTest, PrototypeIsOneInertTreeWithTheBuiltFields) {
    auto soldier = Load();
    SceneObject* prototype = soldier->Prototype();
    ASSERT_NE(prototype, nullptr);
    // Asking twice gives the same object: the prototype is built once and kept, unlike instances.
    EXPECT_EQ(soldier->Prototype(), prototype);
    EXPECT_NE(soldier->GetPrototypeComponent<Unit>(), nullptr);
    EXPECT_EQ(prototype->Child(0).GetComponent<Stats>()->power, 7);
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    // Three frames give a prototype that was wrongly live time to run its hooks and fill the log.
    Steps(3);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(SceneObject::FindFirstActive<Unit>(), nullptr);

    // Instances are separate trees; the prototype stays inert while they live.
    SceneObject* instance = soldier->Instantiate();
    Step();
    EXPECT_NE(instance, prototype);
    // One step gives one update from the instance. A live prototype would add a second.
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Unit.OnUpdate"), 1);
    EXPECT_FALSE(prototype->ActiveInHierarchy());
}

TEST_F(ObjectTemplateTest, ReleasedTemplateDestroysItsPrototypeAndKeepsInstances) {
    auto soldier = Load();
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    engine::Ref<SceneObject> prototype(soldier->Prototype());
    engine::Ref<SceneObject> instance(soldier->Instantiate());
    std::weak_ptr<ObjectTemplate> weak = soldier;
    // Two owners have to let go, this pointer and the catalogue, before the weak pointer can
    // expire.
    soldier.reset();
    EXPECT_TRUE(Assets::Release("units/soldier"));
    EXPECT_TRUE(weak.expired());
    // The objects are checked a frame later, so the test does not depend on destruction being
    // immediate.
    Step();
    EXPECT_FALSE(prototype);
    EXPECT_TRUE(instance);

    // A later load builds a new prototype.
    auto again = Load();
    EXPECT_NE(again->Prototype(), nullptr);
}

TEST_F(ObjectTemplateTest, TemplateLoadsByGuid) {
    auto task = Assets::LoadByGuidAsync<ObjectTemplate>("50ld1e7");
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result()->Address(), "units/soldier");
    EXPECT_NE(task.Result()->GetPrototypeComponent<Unit>(), nullptr);
}

TEST_F(ObjectTemplateTest, PrototypeIsRebuiltAfterItsSceneIsUnloaded) {
    auto soldier = Load();
    engine::Scene& first = GetEngine().ActiveScene();
    engine::Scene& second = GetEngine().CreateScene("Second");
    engine::Ref<SceneObject> prototype(soldier->Prototype());
    // The second scene is made active before the first goes, so the rebuilt prototype has a scene
    // to land in.
    GetEngine().SetActiveScene(second);
    GetEngine().UnloadScene(first);
    Step();
    EXPECT_FALSE(prototype);
    // The template must notice that its kept prototype has died with the scene and run the builder
    // again, not hand out the dead object.
    SceneObject* rebuilt = soldier->Prototype();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(&rebuilt->GetScene(), &second);
    EXPECT_FALSE(rebuilt->ActiveInHierarchy());
    EXPECT_TRUE(log.calls.empty());
}

struct BadBuilderCase {
    const char* name;
    engine::TemplateBuilder builder;
    // Text that the error line must contain: the exception's message, or the name of the call the
    // builder should have used.
    const char* logged;
};

TEST_F(ObjectTemplateTest, FailingBuilderAnswersNullLogsOnceAndLeavesNothingLive) {
    const BadBuilderCase cases[] = {
        {"throws",
         [](TemplateContext& context) -> SceneObject& {
             // A root with a component exists before the throw, so there is a half-built tree to
             // clear away.
             SceneObject& root = context.CreateRoot("Half");
             root.AddComponent<Unit>();
             throw std::runtime_error("no sprite for the unit");
         },
         "no sprite for the unit"},
        {"root outside",
         [](TemplateContext&) -> SceneObject& { return SceneObject::Create("Stray", nullptr, false); },
         "TemplateContext::CreateRoot"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Assets::RegisterTemplate(std::string("bad/") + item.name, item.builder);
        auto task = Assets::LoadAsync<ObjectTemplate>(std::string("bad/") + item.name);
        auto bad = task.Result();
        // Starts after the load, so only the Instantiate and Prototype calls are counted. Each
        // logs its own failure, which makes two.
        engine::LogCapture capture;
        EXPECT_EQ(bad->Instantiate(), nullptr);
        EXPECT_EQ(bad->Prototype(), nullptr);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, item.logged), 2u);
        EXPECT_EQ(capture.Entries().size(), 2u);
        // A Unit left behind by the half-built tree would log from its hooks during this frame.
        Step();
        EXPECT_TRUE(log.calls.empty());
    }
}

// A unit whose look comes through the template: the builder asks for it on every build.
struct Look : engine::Component {
    std::shared_ptr<const engine::TextAsset> art;
};

TEST_F(ObjectTemplateTest, AssetsLoadedThroughTheContextLoadOncePerTemplateAndGoWithIt) {
    // Counts runs of the art factory, which tells a real load from an answer out of the template's
    // held assets.
    int draws = 0;
    Assets::RegisterCode("art/glow", "text", [&draws] {
        ++draws;
        return std::make_shared<engine::TextAsset>("glow");
    });
    Assets::RegisterTemplate("units/glowing", [](TemplateContext& context) -> SceneObject& {
        SceneObject& root = context.CreateRoot("Glowing");
        root.AddComponent<Look>().art = context.LoadAsset<engine::TextAsset>("art/glow");
        context.LoadAsset<engine::TextAsset>("art/glow"); // a second ask in one build takes no handle
        return root;
    });
    auto glowing = Assets::WaitForCompletion<ObjectTemplate>("units/glowing").Value();
    ASSERT_NE(glowing->Prototype(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SceneObject* instance = glowing->Instantiate();
        ASSERT_NE(instance, nullptr);
        ASSERT_NE(instance->GetComponent<Look>()->art, nullptr);
        EXPECT_EQ(instance->GetComponent<Look>()->art->Text(), "glow");
        // Destroying the instance drops its pointer to the art, yet the handle count below must
        // stay at 1.
        SceneObject::Destroy(*instance);
        Step();
        EXPECT_EQ(Assets::HandleCount("art/glow"), 1) << "held by the template, not by the instance";
    }
    // One prototype and three instances were asked for, but the factory ran once.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(glowing->HeldAssetCount(), 1u);
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 0) << "the template still uses it";

    std::weak_ptr<ObjectTemplate> weak = glowing;
    // The order matters: the art must survive this reset and go only with the release below, which
    // removes the last owner of the template.
    glowing.reset();
    EXPECT_TRUE(Assets::IsLoaded("art/glow")) << "the catalogue still holds the template";
    EXPECT_TRUE(Assets::Release("units/glowing"));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Assets::HandleCount("art/glow"), 0);
    EXPECT_FALSE(Assets::IsLoaded("art/glow"));

    // A template made anew loads it anew, once.
    auto again = Assets::WaitForCompletion<ObjectTemplate>("units/glowing").Value();
    SceneObject::Destroy(*again->Instantiate());
    SceneObject::Destroy(*again->Instantiate());
    // The count goes from 1 to 2, not 3: the new template loads its art once for both instances.
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Assets::HandleCount("art/glow"), 1);
}

// A template that outlives the catalogue's load of its art (released behind its back, or a reset)
// gives back nothing it no longer holds, quietly, and leaves a newer load alone.
TEST_F(ObjectTemplateTest, ATemplateGoingAfterItsArtWasForgottenLeavesTheNewerLoadAlone) {
    Assets::RegisterCode("art/glow", "text", [] { return std::make_shared<engine::TextAsset>("glow"); });
    Assets::RegisterTemplate("units/glowing", [](TemplateContext& context) -> SceneObject& {
        SceneObject& root = context.CreateRoot("Glowing");
        root.AddComponent<Look>().art = context.LoadAsset<engine::TextAsset>("art/glow");
        return root;
    });
    auto glowing = Assets::WaitForCompletion<ObjectTemplate>("units/glowing").Value();
    SceneObject::Destroy(*glowing->Instantiate());
    // This takes the only handle, so the catalogue forgets the art while the template still
    // believes it holds it. The load on the next line is a separate one with its own handle.
    ASSERT_TRUE(Assets::Release("art/glow")); // the template's handle, given back by someone else
    auto newer = Assets::WaitForCompletion<engine::TextAsset>("art/glow").Value();
    engine::LogCapture capture;
    glowing.reset();
    // Ending the template must not release by address alone. That would take the newer load's
    // handle and drop its count from 1 to 0.
    EXPECT_TRUE(Assets::Release("units/glowing"));
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_EQ(Assets::HandleCount("art/glow"), 1) << "the newer load keeps its handle";
    EXPECT_TRUE(Assets::Holds(*newer));
}

TEST_F(ObjectTemplateTest, FailedContextLoadAnswersNullLogsAndIsAskedAgainNextBuild) {
    Assets::RegisterCode("data/config", "json", [] { return std::make_shared<engine::TextAsset>("{}"); });
    const char* const addresses[] = {"art/missing", "data/config"}; // absent; a text, not a look
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        const std::string templateAddress = std::string("units/needs_") + address;
        // The address is captured by value; it points to a string literal, so it stays valid
        // whenever the builder runs.
        Assets::RegisterTemplate(templateAddress, [address](TemplateContext& context) -> SceneObject& {
            SceneObject& root = context.CreateRoot("Needy");
            // Asked for as a template: the text is the wrong type.
            root.AddComponent<Stats>().power = context.LoadAsset<ObjectTemplate>(address) ? 1 : 0;
            return root;
        });
        auto needy = Assets::WaitForCompletion<ObjectTemplate>(templateAddress).Value();
        engine::LogCapture capture;
        for (int i = 0; i < 2; ++i) {
            SceneObject* instance = needy->Instantiate();
            ASSERT_NE(instance, nullptr) << "the builder carries on without the asset";
            EXPECT_EQ(instance->GetComponent<Stats>()->power, 0);
        }
        // Two instances give two errors, so a failed load is not remembered as an answer.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, address), 2u) << "each build asks again";
        // Nothing may stay held after a failure, also in the wrong-type case, where the address
        // exists but cannot serve as a template.
        EXPECT_EQ(needy->HeldAssetCount(), 0u);
        EXPECT_EQ(Assets::HandleCount(address), 0);
    }
}

} // namespace
