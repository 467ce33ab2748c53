/*
 * Checks the order in which component hooks run against the calls and frames that trigger them,
 * and what happens to a component's coroutines when it is destroyed, deactivated or told to stop.
 * A test component appends its hooks and coroutine events to a call log, each entry prefixed with
 * the component's name, and the tests step the engine frame by frame and compare the log. A
 * forgotten task is resumed and catches its cancellation, while a started routine has its
 * suspended frame destroyed, so that its locals unwind but no catch runs.
 */
#include "engine/scene/Lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;
using engine::Task;
using engine::Time;
using enginetest::CallLog;

class Hooks : public engine::Component {
public:
    Hooks(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Record(const std::string& what) { log_.Add(name_ + "." + what); }
    std::function<void()> onUpdate;
    bool throwInUpdate = false;

    // Awaits the destroy token; the catch logs with this component as context.
    Task<void> WaitForDestroyAsync() {
        try {
            // Cancellation throws out of this await, so the next line is reached only if the delay
            // runs out in full.
            co_await engine::Delay(30.0f, DestroyCancellationToken());
            Record("delay ended");
        } catch (const engine::OperationCanceled&) {
            Record("caught in frame " + std::to_string(Time::FrameCount()));
            engine::Log::Warning("wait ended by destruction of " + GetSceneObject().Name(), this);
        }
    }

    // A routine: records its unwinding, and a catch that must never run when it is stopped.
    Task<void> TickAsync(int frames) {
        // Declared outside the try block and before any suspension, so it logs both when the
        // routine finishes and when its suspended frame is destroyed.
        Unwind unwind{log_, name_ + ".routine unwound"};
        try {
            for (int i = 0; i < frames; ++i) {
                co_await engine::NextFrame();
                Record("tick " + std::to_string(Time::FrameCount()));
            }
        } catch (...) {
            Record("routine catch");
        }
    }

    // A routine that deactivates its own object: the frame goes once this resumption returns.
    Task<void> HideSelfAsync() {
        Unwind unwind{log_, name_ + ".routine unwound"};
        co_await engine::NextFrame();
        GetSceneObject().SetActive(false);
        Record("after SetActive(false)");
        co_await engine::NextFrame();
        Record("resumed after hiding");
    }

    // Throws after a suspension, so the error surfaces during a later frame step and not inside
    // the call that starts the routine.
    Task<void> FailAsync() {
        co_await engine::NextFrame();
        throw engine::Error("the routine broke");
    }

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnStart() override { Record("OnStart"); }
    void OnUpdate() override {
        if (throwInUpdate) {
            throw engine::Error("update failed");
        }
        Record("OnUpdate");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // Logs when its scope ends, however it ends: by return, by exception or by destruction of the
    // coroutine frame. The text is its own copy; the log is a reference and must still exist then.
    struct Unwind {
        CallLog& log;
        std::string text;
        ~Unwind() { log.Add(text); }
    };
    CallLog& log_;
    std::string name_;
};

// The log is a member here, so it is already gone when the base destructor runs. The engine
// therefore has to be shut down in this class's destructor body, while the log still exists.
class ComponentLifecycle : public enginetest::EngineFixture {
protected:
    ~ComponentLifecycle() override { Shutdown(); } // shutdown hooks still record into the log
    CallLog log;
};

// OnCreate and OnEnable run inside AddComponent; OnStart waits for the first step and precedes the
// first update. Toggling the component calls OnDisable and OnEnable at once and does not repeat
// OnStart. Destroy adds nothing to the log until the next step.
TEST_F(ComponentLifecycle, HooksRunInsideTheCallsThatCauseThem) {
    SceneObject& object = SceneObject::Create("card");
    auto& hooks = object.AddComponent<Hooks>(log, "A");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A.OnCreate", "A.OnEnable"}));
    Step();
    hooks.SetEnabled(false);
    hooks.SetEnabled(true);
    Step();
    SceneObject::Destroy(object);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A.OnCreate", "A.OnEnable", "A.OnStart", "A.OnUpdate",
                                                   "A.OnDisable", "A.OnEnable", "A.OnUpdate"}));
    Step();
    // Seven entries so far, plus one update, one disable and one destroy from the frame that
    // carries out the destruction.
    EXPECT_EQ(log.calls.size(), 10u);
    EXPECT_EQ(log.calls[7], "A.OnUpdate") << "still updated in the frame it was destroyed in";
    EXPECT_EQ(log.calls[8], "A.OnDisable");
    EXPECT_EQ(log.calls[9], "A.OnDestroy");
}

TEST_F(ComponentLifecycle, CreatedInactiveMeansCreatedAtFirstActivationOnly) {
    SceneObject& parent = SceneObject::Create("parent", nullptr, false);
    // The child is active itself but inactive in the hierarchy, so neither object's component gets
    // a hook yet.
    SceneObject& child = SceneObject::Create("child", &parent);
    parent.AddComponent<Hooks>(log, "P");
    auto& childHooks = child.AddComponent<Hooks>(log, "C");
    Step();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true); // pre-order: the parent's components, then the child's
    EXPECT_EQ(log.calls, (std::vector<std::string>{"P.OnCreate", "P.OnEnable", "C.OnCreate", "C.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // Four entries from the first activation, then two OnDisable and two OnEnable: 4 + 2 + 2 = 8.
    EXPECT_EQ(log.calls.size(), 8u) << "OnCreate runs once";
    EXPECT_EQ(log.calls.back(), "C.OnEnable");
    EXPECT_TRUE(childHooks.IsActiveAndEnabled());
}

TEST_F(ComponentLifecycle, OnDestroyOnlyIfOnCreateRanButTheTokenAlwaysFires) {
    SceneObject& never = SceneObject::Create("never shown", nullptr, false);
    auto& hooks = never.AddComponent<Hooks>(log, "N");
    engine::CancellationToken token = hooks.DestroyCancellationToken();
    engine::Ref<Hooks> ref(hooks);
    SceneObject::Destroy(never);
    Step();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(ref);
}

TEST_F(ComponentLifecycle, AHookThatThrowsIsLoggedWithContextAndTheWalkGoesOn) {
    LogCapture capture;
    SceneObject& first = SceneObject::Create("first");
    first.AddComponent<Hooks>(log, "A").throwInUpdate = true;
    SceneObject::Create("second").AddComponent<Hooks>(log, "B");
    Steps(2);
    // One error for each of the two frames: throwing does not stop the component from being
    // updated again.
    EXPECT_EQ(capture.Count(LogLevel::Error, "unhandled error in OnUpdate: update failed"), 2u);
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_NE(capture.Entries()[0].context.find("'first'"), std::string::npos);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "B.OnUpdate"), 2);
}

// The frame pins the component (and the object tree that owns it), so the catch runs on valid
// memory at the next update walk; the sanitizer build checks it.
TEST_F(ComponentLifecycle, DestroyedComponentsSuspendedCoroutineCatchesAtTheNextUpdate) {
    LogCapture capture;
    SceneObject& object = SceneObject::Create("waiter");
    auto& hooks = object.AddComponent<Hooks>(log, "W");
    hooks.WaitForDestroyAsync().Forget();
    Step();
    SceneObject::Destroy(object);
    Step(); // frame 2: destroyed at its end, the token fires
    EXPECT_EQ(engine::detail::BuriedCount(), 1u) << "the pinned tree waits in the graveyard";
    log.Clear();
    Step(); // frame 3
    EXPECT_EQ(log.calls, (std::vector<std::string>{"W.caught in frame 3"}));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "wait ended by destruction of waiter"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << "a cancellation after Forget is silent";
    EXPECT_EQ(engine::detail::BuriedCount(), 0u) << "unpinned and swept at the end of frame 3";
}

enum class StopBy { StopRoutine, Deactivation, Destruction };

class RoutineStop : public ComponentLifecycle, public testing::WithParamInterface<StopBy> {};

TEST_P(RoutineStop, DestroysTheFrameSoLocalsUnwindAndNoCatchRuns) {
    SceneObject& object = SceneObject::Create("ticker");
    auto& hooks = object.AddComponent<Hooks>(log, "T");
    // Ten ticks are more than the frames stepped below, so the routine cannot end by finishing its
    // loop.
    const std::uint64_t routine = hooks.StartRoutine(hooks.TickAsync(10));
    EXPECT_EQ(hooks.RunningRoutineCount(), 1u);
    Step();
    log.Clear();
    if (GetParam() == StopBy::StopRoutine) {
        hooks.StopRoutine(routine);
    } else if (GetParam() == StopBy::Deactivation) {
        object.SetActive(false);
    } else {
        SceneObject::Destroy(object);
        Step(); // the routine runs on in the frame of the call, then ends with the object
    }
    // For the first two ways of stopping no frame is stepped after the call, so the unwinding must
    // have happened inside it.
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "T.routine unwound"), log.calls.end());
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "T.routine catch"), 0);
    EXPECT_EQ(engine::detail::FrameScheduler::Current().PendingCount(), 0u);
    EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
    if (GetParam() != StopBy::Destruction) {
        EXPECT_EQ(hooks.RunningRoutineCount(), 0u);
        object.SetActive(true);
        // An index and not an iterator, since entries added by the next steps may reallocate the
        // vector.
        const std::size_t before = log.calls.size();
        Steps(2);
        EXPECT_EQ(std::count_if(log.calls.begin() + static_cast<std::ptrdiff_t>(before), log.calls.end(),
                                [](const std::string& call) { return call.rfind("T.tick", 0) == 0; }),
                  0)
            << "never resumes";
    }
}

INSTANTIATE_TEST_SUITE_P(Component, RoutineStop,
                         testing::Values(StopBy::StopRoutine, StopBy::Deactivation, StopBy::Destruction));

// The routine resumes after OnStart but before the first update, so hiding the object leaves no
// OnUpdate in the log. OnDisable runs inside SetActive, yet the running frame cannot be destroyed
// under itself: it goes on to its next await and is unwound from there, without logging the last
// record.
TEST_F(ComponentLifecycle, RoutineThatDeactivatesItsOwnObjectEndsWhenItsResumptionReturns) {
    SceneObject& object = SceneObject::Create("popup");
    auto& hooks = object.AddComponent<Hooks>(log, "P");
    hooks.StartRoutine(hooks.HideSelfAsync());
    log.Clear();
    Steps(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"P.OnStart", "P.OnDisable", "P.after SetActive(false)",
                                                   "P.routine unwound"}));
    EXPECT_EQ(hooks.RunningRoutineCount(), 0u);
    EXPECT_EQ(engine::detail::FrameScheduler::Current().PendingCount(), 0u);
}

TEST_F(ComponentLifecycle, RoutineFailureIsLoggedAsAnUnhandledErrorOfTheRoutine) {
    LogCapture capture;
    SceneObject& object = SceneObject::Create("failing");
    auto& hooks = object.AddComponent<Hooks>(log, "F");
    hooks.StartRoutine(hooks.FailAsync());
    Step();
    EXPECT_EQ(capture.Count(LogLevel::Error, "unhandled error in routine: the routine broke"), 1u);
    EXPECT_EQ(hooks.RunningRoutineCount(), 0u);
}

} // namespace
