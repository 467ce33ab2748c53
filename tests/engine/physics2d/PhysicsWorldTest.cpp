#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider2D;
using engine::Component;
using engine::SceneObject;
using Log = std::vector<std::string>;

// Writes "<own object> <hook> <other object>" for every trigger hook, "(gone)" when the other
// collider is destroyed, then runs the optional reaction.
class TriggerRecorder : public Component {
public:
    explicit TriggerRecorder(Log& log) : log_(log) {}
    std::function<void(const std::string& hook, Component& other)> react;

protected:
    void OnTriggerEnter(Component& other) override { Record("enter", other); }
    void OnTriggerStay(Component& other) override { Record("stay", other); }
    void OnTriggerExit(Component& other) override { Record("exit", other); }

private:
    void Record(const std::string& hook, Component& other) {
        log_.push_back(GetSceneObject().Name() + " " + hook + " " + other.GetSceneObject().Name() +
                       (other.IsDestroyed() ? " (gone)" : ""));
        if (react) {
            react(hook, other);
        }
    }
    Log& log_;
};

class Filler : public Component {};

class PhysicsWorldTest : public enginetest::EngineFixture {
protected:
    SceneObject& Box(const std::string& name, float x, bool trigger, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition({x, 0.0f, 0.0f});
        object.AddComponent<BoxCollider2D>().SetIsTrigger(trigger);
        object.AddComponent<TriggerRecorder>(log);
        return object;
    }
    static BoxCollider2D& ColliderOf(SceneObject& object) { return *object.GetComponent<BoxCollider2D>(); }
    static TriggerRecorder& RecorderOf(SceneObject& object) {
        return *object.GetComponent<TriggerRecorder>();
    }
    Log Take() { return std::exchange(log, {}); }
    // Runs 1/60 s frames (at most one 20 ms step each) until a frame has run a physics step.
    void FixedStep(int count = 1) {
        for (int i = 0; i < count; ++i) {
            do {
                Step();
            } while (GetEngine().FixedStepsLastFrame() == 0);
        }
    }

    Log log;
};

// Reading of the frame rules used throughout: the first step of an overlap reports enter, then
// stay; every step of the overlap reports stay; the first step without it reports exit.
TEST_F(PhysicsWorldTest, EachPhysicsStepOfAnOverlapReportsStayAndTheFirstAlsoEnter) {
    Box("A", 0.0f, true);
    Box("B", 0.5f, false);
    engine::Time::SetTimeScale(3.0f); // 3/64 s of scaled time: two 20 ms steps in the first frame
    Step(kFrame64);
    ASSERT_EQ(GetEngine().FixedStepsLastFrame(), 2);
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A", "A stay B", "B stay A"}));

    engine::Time::SetTimeScale(1.0f);
    Step(kFrame64); // 15.625 ms + 6.875 ms left over: one step
    ASSERT_EQ(GetEngine().FixedStepsLastFrame(), 1);
    EXPECT_EQ(Take(), (Log{"A stay B", "B stay A"}));
}

TEST_F(PhysicsWorldTest, EveryWayOfEndingAContactGivesOneExitToBothSidesAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& a, SceneObject& b)> end;
    };
    const std::vector<Case> cases = {
        {"moved apart",
         [](SceneObject&, SceneObject& b) {
             b.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
         }},
        {"collider disabled", [](SceneObject&, SceneObject& b) { ColliderOf(b).SetEnabled(false); }},
        {"object deactivated", [](SceneObject&, SceneObject& b) { b.SetActive(false); }},
        {"body not simulated",
         [](SceneObject&, SceneObject& b) { b.GetComponent<engine::Rigidbody2D>()->SetSimulated(false); }},
        {"trigger turned solid", [](SceneObject& a, SceneObject&) { ColliderOf(a).SetIsTrigger(false); }},
        {"layers set apart",
         [](SceneObject&, SceneObject& b) {
             b.SetLayer(9);
             engine::Layers::SetCollide(0, 9, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Layers::SetCollide(0, 9, true);
        SceneObject& a = Box("A", 0.0f, true);
        SceneObject& b = Box("B", 0.5f, false);
        b.AddComponent<engine::Rigidbody2D>();
        FixedStep();
        Take();
        c.end(a, b);
        EXPECT_TRUE(log.empty()); // not inside the call
        FixedStep();
        EXPECT_EQ(Take(), (Log{"A exit B", "B exit A"}));
        FixedStep(3);
        EXPECT_TRUE(Take().empty());
        SceneObject::Destroy(a);
        SceneObject::Destroy(b);
        FixedStep();
        Take();
    }
}

TEST_F(PhysicsWorldTest, ADestroyedObjectReportsUntilTheEndOfItsFrameAndOnlyTheSurvivorHearsTheExit) {
    Box("A", 0.0f, true);
    SceneObject& b = Box("B", 0.5f, false);
    engine::Time::SetTimeScale(3.0f);
    Step(kFrame64); // two steps: 46.875 ms, 6.875 ms left
    Take();
    // Destroyed inside the first step's report: the second step of the frame still sees it.
    RecorderOf(b).react = [&](const std::string& hook, Component&) {
        if (hook == "stay") {
            SceneObject::Destroy(b);
        }
    };
    Step(kFrame64); // 53.75 ms: two steps again
    ASSERT_EQ(GetEngine().FixedStepsLastFrame(), 2);
    EXPECT_EQ(Take(), (Log{"A stay B", "B stay A", "A stay B", "B stay A"}));
    Step(kFrame64);
    EXPECT_EQ(Take(), (Log{"A exit B (gone)"}));
    Steps(3, kFrame64);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(engine::PhysicsWorld::Instance().ContactCount(), 0u);
}

// An attack A over two damageables destroys itself at its first stay. By default it goes on
// reporting in the frame's second step and hits both; set to stop at the destroy request it hits
// once, and its contact ends as a disabled collider's would: an exit at the next step, to both
// sides while A still exists, to the survivor only once it is gone.
TEST_F(PhysicsWorldTest, AColliderSetToStopAtItsDestroyRequestReportsNoMoreFromTheCallOn) {
    struct Case {
        const char* name;
        bool stops;
        bool destroyParent; // the request reaches A through its parent
        bool twoStepsAFrame;
        Log frame;     // the frame of the destroy request
        Log nextFrame; // after A's end of frame
    };
    const Case cases[] = {
        {"reporting on by default",
         false,
         false,
         true,
         {"A enter B", "B enter A", "A stay B", "B stay A", "A enter C", "C enter A", "A stay C", "C stay A",
          "A stay B", "B stay A", "A stay C", "C stay A"},
         {"B exit A (gone)", "C exit A (gone)"}},
        {"stopped, second step in the frame",
         true,
         false,
         true,
         {"A enter B", "B enter A", "A stay B", "B stay A", "A exit B", "B exit A"},
         {}},
        {"stopped through the parent",
         true,
         true,
         true,
         {"A enter B", "B enter A", "A stay B", "B stay A", "A exit B", "B exit A"},
         {}},
        {"stopped, next step in a later frame",
         true,
         false,
         false,
         {"A enter B", "B enter A", "A stay B", "B stay A"},
         {"B exit A (gone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = SceneObject::Create("parent");
        SceneObject& a = Box("A", 0.0f, true, &parent);
        ColliderOf(a).SetStopsReportingOnDestroy(c.stops);
        const engine::Ref<SceneObject> aLive(a);
        Box("B", 0.5f, false);
        Box("C", -0.5f, false);
        RecorderOf(a).react = [&](const std::string& hook, Component&) {
            if (hook == "stay") {
                SceneObject::Destroy(c.destroyParent ? parent : a);
            }
        };
        if (c.twoStepsAFrame) {
            engine::Time::SetTimeScale(3.0f);
            Step(kFrame64);
            ASSERT_EQ(GetEngine().FixedStepsLastFrame(), 2);
        } else {
            FixedStep();
            ASSERT_EQ(GetEngine().FixedStepsLastFrame(), 1);
        }
        EXPECT_EQ(Take(), c.frame);
        EXPECT_FALSE(aLive);
        FixedStep(2);
        EXPECT_EQ(Take(), c.nextFrame);
        EXPECT_EQ(engine::PhysicsWorld::Instance().ContactCount(), 0u);
        engine::Time::SetTimeScale(1.0f);
        for (SceneObject* root : GetEngine().ActiveScene().Roots()) {
            SceneObject::Destroy(*root);
        }
        Step();
        Take();
    }
}

// The box turns with its parent: a thin upright trigger laid flat reaches B, at 45 degrees it
// passes by it. The sweep on x must use the turned box's span to find the pair at all.
TEST_F(PhysicsWorldTest, ATurningBoxMeetsWhatItsTurnedShapeReaches) {
    SceneObject& spinner = SceneObject::Create("spinner");
    SceneObject& a = Box("A", 0.0f, true, &spinner);
    ColliderOf(a).SetSize({0.2f, 4.0f});
    SceneObject& b = Box("B", 1.5f, false);
    ColliderOf(b).SetSize({0.2f, 0.2f});
    FixedStep();
    EXPECT_TRUE(Take().empty());
    spinner.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A"}));
    spinner.GetTransform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A exit B", "B exit A"}));
    spinner.GetTransform().SetEulerAngles({0.0f, 0.0f, 270.0f});
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A"}));
}

// The same along y, where the step skips pairs whose y spans lie apart: a flat trigger passes under
// B, stood up it reaches B, and shapes that only touch along y still meet.
TEST_F(PhysicsWorldTest, AShapeMeetsWhatItReachesUpOrDownAndTouchingCounts) {
    SceneObject& spinner = SceneObject::Create("spinner");
    SceneObject& a = Box("A", 0.0f, true, &spinner);
    ColliderOf(a).SetSize({4.0f, 0.2f});
    SceneObject& b = Box("B", 0.0f, false);
    b.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    ColliderOf(b).SetSize({0.2f, 0.2f});
    FixedStep();
    EXPECT_TRUE(Take().empty());
    spinner.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A"}));
    spinner.GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A exit B", "B exit A"}));

    SceneObject::Destroy(spinner);
    SceneObject::Destroy(b);
    FixedStep();
    Take();
    Box("low", 0.0f, true);
    SceneObject& high = Box("high", 0.25f, false);
    high.GetTransform().SetPosition({0.25f, 1.0f, 0.0f}); // unit boxes: edges at y 0.5 meet
    SceneObject& circle = SceneObject::Create("circle");
    circle.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    circle.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    circle.AddComponent<TriggerRecorder>(log);
    FixedStep();
    EXPECT_EQ(Take(), (Log{"low enter high", "high enter low", "low stay high", "high stay low",
                           "low enter circle", "circle enter low", "low stay circle", "circle stay low"}));
}

TEST_F(PhysicsWorldTest, PairsGoInSerialOrderWhateverTheirPlaceOnTheXAxis) {
    // Created first but rightmost, so an order taken from the sweep on x would differ.
    Box("first", 0.6f, true);
    Box("second", 0.0f, true);
    Box("third", 0.3f, true);
    FixedStep();
    EXPECT_EQ(Take(),
              (Log{"first enter second", "second enter first", "first stay second", "second stay first",
                   "first enter third", "third enter first", "first stay third", "third stay first",
                   "second enter third", "third enter second", "second stay third", "third stay second"}));
}

TEST_F(PhysicsWorldTest, PairsThatMayNotTouchNeverReport) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const std::vector<Case> cases = {
        {"neither is a trigger",
         [this] {
             Box("A", 0.0f, false);
             Box("B", 0.5f, false);
         }},
        {"their layers do not meet",
         [this] {
             engine::Layers::SetCollide(8, 9, false);
             Box("A", 0.0f, true).SetLayer(8);
             Box("B", 0.5f, false).SetLayer(9);
         }},
        {"one object", [this] { Box("A", 0.0f, true).AddComponent<engine::CircleCollider2D>(); }},
        {"one body",
         [this] {
             SceneObject& a = Box("A", 0.0f, true);
             a.AddComponent<engine::Rigidbody2D>();
             Box("B", 0.5f, false, &a);
         }},
        {"shapes apart",
         [this] {
             Box("A", 0.0f, true);
             Box("B", 1.01f, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        FixedStep(3);
        EXPECT_TRUE(Take().empty());
        for (SceneObject* root : GetEngine().ActiveScene().Roots()) {
            SceneObject::Destroy(*root);
        }
        Step();
    }
    // The same layers meet once the matrix allows them.
    engine::Layers::SetCollide(8, 9, true);
    Box("A", 0.0f, true).SetLayer(8);
    Box("B", 0.5f, false).SetLayer(9);
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A"}));
}

// The shipped matrix: each side's attacks meet only the other side's damageables, and a dragged
// list cell's trigger meets only other cells' colliders. Checked through real contacts.
TEST_F(PhysicsWorldTest, TheShippedLayerMatrixLetsOnlyTheGameSidesAndDragCellsMeet) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    engine::Layers::Apply(engine::EngineSettings::Load());
    struct Case {
        const char* trigger; // the layer of the trigger collider
        const char* other;
        bool meet;
    };
    const Case cases[] = {
        {"PlayerAttack", "Enemy", true},
        {"EnemyAttack", "Player", true},
        {"DragObject", "DragObject", true},
        {"PlayerAttack", "Player", false},
        {"EnemyAttack", "Enemy", false},
        {"PlayerAttack", "EnemyAttack", false},
        {"PlayerAttack", "PlayerAttack", false},
        {"EnemyAttack", "EnemyAttack", false},
        {"Player", "Enemy", false},
        {"DragObject", "Default", false},
        {"DragObject", "UI", false},
        {"DragObject", "Enemy", false},
        {"DragObject", "PlayerAttack", false},
        {"PlayerAttack", "Default", false},
        {"EnemyAttack", "UI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " with " + c.other);
        const int triggerLayer = engine::Layers::NameToLayer(c.trigger);
        const int otherLayer = engine::Layers::NameToLayer(c.other);
        ASSERT_GE(triggerLayer, 0);
        ASSERT_GE(otherLayer, 0);
        Box("A", 0.0f, true).SetLayer(triggerLayer);
        Box("B", 0.5f, false).SetLayer(otherLayer);
        FixedStep();
        EXPECT_EQ(Take(), c.meet ? (Log{"A enter B", "B enter A", "A stay B", "B stay A"}) : Log{});
        for (SceneObject* root : GetEngine().ActiveScene().Roots()) {
            SceneObject::Destroy(*root);
        }
        Step();
        Take();
    }
}

// The components that hear a report are those on the object when it starts: one added by a hook
// hears the next report on, and the walk goes on over the others.
TEST_F(PhysicsWorldTest, AComponentAddedByAReportHearsFromTheNextReportOn) {
    SceneObject& a = Box("A", 0.0f, true);
    Box("B", 0.5f, false);
    RecorderOf(a).react = [&](const std::string& hook, Component&) {
        if (hook == "enter") {
            for (int i = 0; i < 8; ++i) { // enough to move the component list
                a.AddComponent<Filler>();
            }
            a.AddComponent<TriggerRecorder>(log);
        }
    };
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "A stay B", "B stay A"}));
}

TEST_F(PhysicsWorldTest, AReportMayDisableAndDestroyOthersSafely) {
    SceneObject& a = Box("A", 0.0f, true);
    SceneObject& b = Box("B", 0.5f, false);
    SceneObject& c = Box("C", -0.5f, false);
    // A's enter with B destroys B and switches C's collider off before the pair (A, C) is reached.
    RecorderOf(a).react = [&](const std::string& hook, Component& other) {
        if (hook == "enter" && &other.GetSceneObject() == &b) {
            SceneObject::Destroy(b);
            ColliderOf(c).SetEnabled(false);
            ColliderOf(a).SetEnabled(false);
            ColliderOf(a).SetEnabled(true);
        }
    };
    FixedStep();
    // B awaits destruction and still reports; the pair (A, C) never entered, so it owes no exit.
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A", "A stay B", "B stay A"}));
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A exit B (gone)"}));
    ColliderOf(c).SetEnabled(true);
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter C", "C enter A", "A stay C", "C stay A"}));
}

TEST_F(PhysicsWorldTest, ASelfDisablingReceiverEndsTheStayAndGetsItsExitAtTheNextStep) {
    SceneObject& a = Box("A", 0.0f, true);
    Box("B", 0.5f, false);
    RecorderOf(a).react = [&](const std::string& hook, Component&) {
        if (hook == "enter") {
            ColliderOf(a).SetEnabled(false);
        }
    };
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A enter B", "B enter A"}));
    FixedStep();
    EXPECT_EQ(Take(), (Log{"A exit B", "B exit A"}));
}

TEST_F(PhysicsWorldTest, ARecreatedEngineGetsReportsWithoutAReset) {
    Box("A", 0.0f, true);
    Box("B", 0.5f, false);
    FixedStep();
    Take();
    Shutdown();
    engine_ = std::make_unique<engine::Engine>();
    Box("C", 0.0f, true);
    Box("D", 0.5f, false);
    FixedStep();
    EXPECT_EQ(Take(), (Log{"C enter D", "D enter C", "C stay D", "D stay C"}));
}

} // namespace
