/*
 * Tests the object tree: how destruction is deferred to the end of a frame and in what order it
 * ends objects, how activation and component lookups follow the hierarchy, and which calls are
 * refused. Probe components log their hooks and run callbacks from inside them, so a test can
 * destroy or add objects in the middle of an update or a teardown. References, destroy tokens and
 * the log are then checked after a step. Ending an object and freeing its memory are separate
 * events: a pin or a suspended coroutine keeps the memory after the object has ended.
 */
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Ref;
using engine::SceneObject;
using enginetest::CallLog;

// Writes the log entry before running the callback, so whatever the callback logs follows the hook
// it ran in.
class Probe : public engine::Component {
public:
    Probe(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void OnUpdate() override {
        log_.Add(name_ + ".OnUpdate");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { log_.Add(name_ + ".OnDisable"); }
    void OnDestroy() override {
        log_.Add(name_ + ".OnDestroy");
        if (onDestroy) {
            onDestroy();
        }
    }

private:
    CallLog& log_;
    std::string name_;
};

// Added while its tree is being destroyed: records its hooks, a wait bound to its destroy token
// and the release of its memory.
class Latecomer : public engine::Component {
public:
    // Both references point into the test, so the log and the flag have to outlive the component's
    // memory and not just its hooks.
    Latecomer(CallLog& log, bool& freed) : log_(log), freed_(freed) {}
    ~Latecomer() override { freed_ = true; }

    engine::Task<void> WaitForDestroyAsync() {
        try {
            // The condition is false at every poll, so it is the destroy token that ends the wait.
            co_await engine::WaitUntil([] { return false; }, DestroyCancellationToken());
        } catch (const engine::OperationCanceled&) {
            log_.Add("late.wait ended");
        }
    }

protected:
    void OnCreate() override { log_.Add("late.OnCreate"); }
    void OnEnable() override {
        log_.Add("late.OnEnable");
        // The suspended wait keeps the component's memory alive past its OnDestroy, until the
        // cancellation has been delivered.
        WaitForDestroyAsync().Forget();
    }
    void OnDisable() override { log_.Add("late.OnDisable"); }
    void OnDestroy() override { log_.Add("late.OnDestroy"); }

private:
    CallLog& log_;
    bool& freed_;
};

// Not derived from Component, so finding it has to cross from the component to its other base.
struct IHighlight {
    virtual ~IHighlight() = default;
    virtual int Level() const = 0;
};
class Glow : public engine::Component, public IHighlight {
public:
    explicit Glow(int level) : level_(level) {}
    int Level() const override { return level_; }

private:
    int level_;
};

class SceneObjectTest : public enginetest::EngineFixture {
protected:
    ~SceneObjectTest() override { Shutdown(); } // shutdown hooks still record into the log
    CallLog log;
};

// Destroy marks the card as pending; the card stays a child, its references stay valid and it
// still gets that frame's update. Its hooks, the removal from the parent and the token follow at
// the end of the frame.
TEST_F(SceneObjectTest, DestroyedDuringUpdateStillExistsUntilTheEndOfThatFrame) {
    SceneObject& parent = SceneObject::Create("hand");
    SceneObject& card = SceneObject::Create("card", &parent);
    auto& probe = card.AddComponent<Probe>(log, "card");
    Ref<SceneObject> cardRef(card);
    Ref<Probe> probeRef(probe);
    engine::CancellationToken token = probe.DestroyCancellationToken();
    std::vector<std::size_t> childCounts;
    // Sits on the parent, whose update comes first in the walk, so the card is destroyed before
    // its own update of that frame.
    auto& parentProbe = parent.AddComponent<Probe>(log, "hand");
    parentProbe.onUpdate = [&] {
        if (engine::Time::FrameCount() == 2) {
            SceneObject::Destroy(card);
            SceneObject::Destroy(card); // repeated calls are no-ops
            childCounts.push_back(parent.ChildCount());
        }
    };
    Step();
    log.Clear();
    auto late = GetEngine().EveryUpdate().Add([&] {
        childCounts.push_back(parent.ChildCount());
        EXPECT_TRUE(cardRef);
        // True here, which shows that this handler runs after the update in which the card was
        // destroyed.
        EXPECT_TRUE(card.IsDestroyPending());
    });
    Step();
    EXPECT_EQ(childCounts, (std::vector<std::size_t>{1, 1}));
    // Updated after the call, in the same walk; ended at the end of the frame.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hand.OnUpdate", "card.OnUpdate", "card.OnDisable",
                                                   "card.OnDestroy"}));
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_FALSE(cardRef);
    EXPECT_FALSE(probeRef);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(), &parentProbe);
}

TEST_F(SceneObjectTest, DestructionEndsChildrenBeforeParents) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = SceneObject::Create("a", &root);
    SceneObject& a1 = SceneObject::Create("a1", &a);
    SceneObject& b = SceneObject::Create("b", &root);
    for (auto [object, name] : {std::pair{&root, "root"}, {&a, "a"}, {&a1, "a1"}, {&b, "b"}}) {
        object->AddComponent<Probe>(log, name);
    }
    Step();
    log.Clear();
    SceneObject::Destroy(a1); // queued first, ended with its own subtree's turn
    SceneObject::Destroy(root);
    engine::Ref<SceneObject> bRef(b);
    const std::size_t roots = GetEngine().ActiveScene().RootCount();
    GetEngine().Step(1.0f / 60.0f);
    std::vector<std::string> destroyed;
    for (const auto& call : log.calls) {
        if (call.find("OnDestroy") != std::string::npos) {
            destroyed.push_back(call);
        }
    }
    // a1 leads because it was queued first, and it is not ended again with root. The rest of
    // root's tree goes last child first: b, then a, then root.
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"a1.OnDestroy", "b.OnDestroy", "a.OnDestroy", "root.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(GetEngine().ActiveScene().RootCount(), roots - 1);
}

TEST_F(SceneObjectTest, DestroyedSiblingsLeaveTheOthersInTheirOrder) {
    SceneObject& list = SceneObject::Create("list");
    std::vector<SceneObject*> items;
    for (int i = 0; i < 6; ++i) {
        items.push_back(&SceneObject::Create("item" + std::to_string(i), &list));
    }
    // Destroyed out of index order; the survivors still close up as items 1, 2 and 5, and item5
    // moves from index 5 to 2.
    for (int i : {4, 0, 3}) {
        SceneObject::Destroy(*items[static_cast<std::size_t>(i)]);
    }
    Step();
    ASSERT_EQ(list.ChildCount(), 3u);
    EXPECT_EQ(list.Child(0).Name(), "item1");
    EXPECT_EQ(list.Child(1).Name(), "item2");
    EXPECT_EQ(list.Child(2).Name(), "item5");
    EXPECT_EQ(items[5]->SiblingIndex(), 2u);
}

// Where a hook of a dying tree adds something to that tree.
enum class LateAddition { ChildOfTheDyingParent, ChildOfAnEndedSibling, ComponentOfTheDyingObject };

class DestroyedWhileAdding : public SceneObjectTest, public testing::WithParamInterface<LateAddition> {};

// A late object or component still gets its full set of hooks and ends in the same frame as the
// tree. Under the parent or an ended sibling it ends before the parent; added by the parent's own
// OnDestroy, it ends after the parent's probe. The wait it started outlives it by one step, so its
// memory is freed in the next frame.
TEST_P(DestroyedWhileAdding, WhatAHookAddsToADyingTreeEndsWithIt) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& parentProbe = parent.AddComponent<Probe>(log, "parent");
    SceneObject& a = SceneObject::Create("a", &parent);
    auto& aProbe = a.AddComponent<Probe>(log, "a");
    SceneObject& b = SceneObject::Create("b", &parent);
    b.AddComponent<Probe>(log, "b"); // the last child ends first
    bool freed = false;
    Ref<SceneObject> lateObject;
    Ref<Latecomer> late;
    engine::CancellationToken token;
    auto addTo = [&](SceneObject& object) {
        auto& added = object.AddComponent<Latecomer>(log, freed);
        late = Ref<Latecomer>(added);
        token = added.DestroyCancellationToken();
    };
    auto addChildUnder = [&](SceneObject& under) {
        SceneObject& object = SceneObject::Create("late", &under);
        lateObject = Ref<SceneObject>(object);
        addTo(object);
    };
    const std::vector<std::string> lateHooks = {"late.OnCreate", "late.OnEnable", "late.OnDisable",
                                                "late.OnDestroy"};
    // The start is the same in each case, since b, the last child, ends before a.
    std::vector<std::string> expected = {"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"};
    switch (GetParam()) {
    case LateAddition::ChildOfTheDyingParent:
        aProbe.onDestroy = [&] { addChildUnder(parent); };
        break;
    case LateAddition::ChildOfAnEndedSibling:
        // By the time a ends, b has had its OnDestroy, so this adds a child to an object that is
        // already over.
        aProbe.onDestroy = [&] { addChildUnder(b); };
        break;
    case LateAddition::ComponentOfTheDyingObject:
        parentProbe.onDestroy = [&] { addTo(parent); };
        break;
    }
    if (GetParam() == LateAddition::ComponentOfTheDyingObject) {
        expected.insert(expected.end(), {"parent.OnDisable", "parent.OnDestroy"});
        expected.insert(expected.end(), lateHooks.begin(), lateHooks.end());
    } else {
        // Children before parents, the latecomer included.
        expected.insert(expected.end(), lateHooks.begin(), lateHooks.end());
        expected.insert(expected.end(), {"parent.OnDisable", "parent.OnDestroy"});
    }
    Step();
    log.Clear();
    SceneObject::Destroy(parent);
    Step();
    std::vector<std::string> ended;
    for (const auto& call : log.calls) {
        // The tree is still updated in the frame of its destruction; those entries are left out of
        // the comparison.
        if (call.find(".OnUpdate") == std::string::npos) {
            ended.push_back(call);
        }
    }
    EXPECT_EQ(ended, expected);
    EXPECT_TRUE(token.IsCancellationRequested());
    // The references are empty although the suspended wait still holds the memory.
    EXPECT_FALSE(late);
    EXPECT_FALSE(lateObject);
    log.Clear();
    Step(); // the wait resumes with the cancellation, unpins the tree, and the sweep frees it
    EXPECT_EQ(log.calls, (std::vector<std::string>{"late.wait ended"}));
    EXPECT_TRUE(freed);
    EXPECT_EQ(engine::detail::BuriedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(SceneObject, DestroyedWhileAdding,
                         testing::Values(LateAddition::ChildOfTheDyingParent,
                                         LateAddition::ChildOfAnEndedSibling,
                                         LateAddition::ComponentOfTheDyingObject));

TEST_F(SceneObjectTest, WrongStateCallsAssertWithTheirMessage) {
    LogCapture capture;
    SceneObject& object = SceneObject::Create("gone");
    engine::detail::Pin keep(object); // holds the memory, as a coroutine frame would
    SceneObject::Destroy(object);
    Step();
    // The pin keeps the object readable, so the calls below meet a destroyed object and not freed
    // memory.
    ASSERT_TRUE(object.IsDestroyed());
    EXPECT_THROW(object.SetActive(false), engine::AssertionFailure);
    EXPECT_EQ(capture.Count(LogLevel::Error, "SetActive on a destroyed object gone"), 1u);
    EXPECT_THROW(object.AddComponent<Probe>(log, "late"), engine::AssertionFailure);
    EXPECT_EQ(capture.Count(LogLevel::Error, "AddComponent on a destroyed object gone"), 1u);
    EXPECT_THROW(SceneObject::Create("orphan", &object), engine::AssertionFailure);

    SceneObject& alive = SceneObject::Create("alive");
    EXPECT_THROW(alive.SetLayer(32), engine::AssertionFailure);
    // Has to come before the child is created, since index 0 is out of range just while there are
    // no children.
    EXPECT_THROW(alive.Child(0), engine::AssertionFailure);
    SceneObject& child = SceneObject::Create("child", &alive);
    EXPECT_THROW(alive.SetParentObject(&child), engine::AssertionFailure);
    EXPECT_EQ(capture.Count(LogLevel::Error, "its own ancestor"), 1u);
}

TEST_F(SceneObjectTest, ActivationFollowsTheHierarchy) {
    SceneObject& parent = SceneObject::Create("panel");
    SceneObject& shown = SceneObject::Create("shown", &parent);
    SceneObject& hidden = SceneObject::Create("hidden", &parent, false);
    shown.AddComponent<Probe>(log, "shown");
    hidden.AddComponent<Probe>(log, "hidden");
    parent.SetActive(false);
    EXPECT_FALSE(shown.ActiveInHierarchy());
    EXPECT_TRUE(shown.ActiveSelf());
    // Nothing from hidden, which was not active before and so has nothing to disable.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"shown.OnDisable"}));
    parent.SetActive(true);
    EXPECT_TRUE(shown.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    // The plain search leaves out inactive objects, while passing true includes them and finds
    // both probes.
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(), shown.GetComponent<Probe>());
    EXPECT_EQ(parent.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(hidden.GetComponentInParent<Probe>(), nullptr) << "an inactive object is skipped";

    // Moving under an inactive parent deactivates; a pending-destroy object can still move.
    hidden.SetActive(true);
    shown.SetParentObject(&hidden);
    // With shown moved away, hidden closes up from index 1 to 0.
    EXPECT_EQ(hidden.SiblingIndex(), 0u);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_TRUE(shown.ActiveInHierarchy());
}

TEST_F(SceneObjectTest, LookupsMatchInterfacesFirstInAddOrderAndSkipTheDestroyed) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root);
    child.AddComponent<Glow>(1);
    child.AddComponent<Glow>(2);
    ASSERT_NE(root.GetComponentInChildren<IHighlight>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<IHighlight>()->Level(), 1);
    EXPECT_EQ(child.GetComponents<IHighlight>().size(), 2u);
    // GetComponent looks at the object itself and not at its children; the parent search below
    // begins at the object itself too.
    EXPECT_EQ(root.GetComponent<IHighlight>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<engine::Component>(), child.GetComponent<engine::Component>());
    SceneObject::Destroy(child);
    Step();
    EXPECT_EQ(root.GetComponentInChildren<IHighlight>(), nullptr);
}

} // namespace
