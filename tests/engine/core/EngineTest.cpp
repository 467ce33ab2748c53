/*
 * Drives the engine through single frames and checks what happens at their edges: work posted by
 * another thread, a nested Step, a second Engine, a changed time scale, shutdown with coroutines
 * still waiting, and scene unloading. The probe components append to a list owned by the test, and
 * comparing the whole list checks order as well as count.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;
using engine::Task;
using engine::Time;

class EngineTest : public enginetest::EngineFixture {};

// Logs its update hooks with the frame number. `onUpdate` runs after the record, so the entry
// remains even when the callback throws.
class UpdateProbe : public engine::Component {
public:
    explicit UpdateProbe(std::vector<std::string>& calls) : calls_(calls) {}
    std::function<void()> onUpdate;

protected:
    void OnUpdate() override {
        calls_.push_back("OnUpdate " + std::to_string(Time::FrameCount()));
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnLateUpdate() override { calls_.push_back("OnLateUpdate " + std::to_string(Time::FrameCount())); }

private:
    std::vector<std::string>& calls_;
};

TEST_F(EngineTest, WorkerHandOffRunsOnTheMainThreadAtTheStartOfTheNextFrame) {
    std::vector<std::string> calls;
    SceneObject::Create("probe").AddComponent<UpdateProbe>(calls);
    // Gets the probe started and uses up frame 1, so that the list cleared below receives only the
    // frame under test.
    Step();
    calls.clear();

    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int result = 0;
    std::thread worker([&] {
        const int computed = 6 * 7; // the worker's own result
        // `computed` is captured by copy because it lives in the worker's function, which has
        // returned by the time this runs. The other captures are locals of the test and outlive
        // the next step.
        GetEngine().PostToMainThread([&, computed] {
            ranOn = std::this_thread::get_id();
            result = computed;
            calls.push_back("hand-off " + std::to_string(Time::FrameCount()));
        });
    });
    // Joining first guarantees that the hand-off is posted before the step, and that reading
    // `result` does not race with the worker.
    worker.join();
    EXPECT_EQ(result, 0) << "nothing runs before the next frame";

    Step();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, mainThread);
    // Step 1 runs before the frame's time advances and before the update walk.
    EXPECT_EQ(calls, (std::vector<std::string>{"hand-off 1", "OnUpdate 2", "OnLateUpdate 2"}));
}

TEST_F(EngineTest, StepIsNotReentrant) {
    LogCapture capture;
    std::vector<std::string> calls;
    auto& probe = SceneObject::Create("probe").AddComponent<UpdateProbe>(calls);
    probe.onUpdate = [&] { GetEngine().Step(kFrame60); };
    Step();
    // The rejected inner call must not advance the count; only the outer step does.
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_GE(capture.Count(LogLevel::Error, "Engine::Step is not re-entrant"), 1u);
    // The hook boundary logged it and the frame went on.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnUpdate 1", "OnLateUpdate 1"}));
    // The next plain step shows that the guard was released after the failed call.
    probe.onUpdate = nullptr;
    Step();
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(EngineTest, OnlyOneEngineAtATime) {
    LogCapture capture;
    EXPECT_THROW(engine::Engine second, engine::AssertionFailure);
    EXPECT_EQ(capture.Count(LogLevel::Error, "only one Engine may exist at a time"), 1u);
}

TEST_F(EngineTest, TimeScaleWrittenDuringAFrameTakesEffectTheNextFrame) {
    std::vector<std::string> calls;
    std::vector<float> deltas;
    auto& probe = SceneObject::Create("probe").AddComponent<UpdateProbe>(calls);
    probe.onUpdate = [&] {
        Time::SetTimeScale(2.0f);
        deltas.push_back(Time::DeltaTime());
    };
    Steps(3, kFrame64);
    // Frame 1 still has the old delta although the scale was set during it; frames 2 and 3 are
    // doubled.
    EXPECT_EQ(deltas, (std::vector<float>{kFrame64, kFrame64 * 2.0f, kFrame64 * 2.0f}));
    EXPECT_EQ(Time::UnscaledDeltaTime(), kFrame64);
    // Scaled time adds up to 1 + 2 + 2 = 5 units of 1/64 s, which floats hold exactly, so plain
    // equality works.
    EXPECT_EQ(Time::TimeSinceStart(), kFrame64 * 5.0f);
}

// Shutdown: scenes end (OnDestroy, destroy tokens), the pending cancellations are delivered once
// (catch blocks run), then what still waits is destroyed (locals unwind, no catch) and all is freed.
class Holder : public engine::Component {
public:
    explicit Holder(std::vector<std::string>& calls) : calls_(calls) {}
    // `name` is taken by value so that the coroutine frame owns it; a reference could dangle once
    // the caller's argument is gone.
    Task<void> WaitForDestroyAsync(std::string name) {
        // Declared outside the try block, so it is destroyed when the whole frame ends, after any
        // catch block has written its entry.
        Unwind unwind{calls_, name + " unwound"};
        try {
            co_await engine::Delay(100.0f, DestroyCancellationToken());
        } catch (const engine::OperationCanceled&) {
            calls_.push_back(name + " caught");
        }
        co_await engine::NextFrame(); // still waiting when the frames go
        calls_.push_back(name + " resumed after shutdown");
    }
    Task<void> WaitUntouchedAsync(std::string name) {
        Unwind unwind{calls_, name + " unwound"};
        try {
            // Waits without a token, so destroying the component does not cancel it and the catch
            // block stays unused at shutdown.
            co_await engine::Delay(100.0f);
        } catch (const engine::OperationCanceled&) {
            calls_.push_back(name + " caught");
        }
    }
    Task<void> pending; // a member task, freed with the component

protected:
    void OnDestroy() override { calls_.push_back("OnDestroy"); }

private:
    // Writes its text on destruction, which makes it visible that a suspended frame was destroyed
    // without being resumed.
    struct Unwind {
        std::vector<std::string>& calls;
        std::string text;
        ~Unwind() { calls.push_back(text); }
    };
    std::vector<std::string>& calls_;
};

TEST_F(EngineTest, ShutdownDeliversPendingCancellationsOnceThenDestroysFramesAndFreesAll) {
    std::vector<std::string> calls;
    auto& holder = SceneObject::Create("holder").AddComponent<Holder>(calls);
    holder.WaitForDestroyAsync("bound").Forget();
    holder.WaitUntouchedAsync("free").Forget();
    holder.pending = holder.WaitUntouchedAsync("member");
    Step();

    // Called here while `calls` is still alive, since OnDestroy, the catch block and the unwinding
    // all write to it.
    Shutdown();
    // "bound" is canceled through its token, catches, waits again and is then destroyed. "free"
    // and "member" have no token and only unwind.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDestroy", "bound caught", "bound unwound", "free unwound",
                                               "member unwound"}));
    EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
    EXPECT_EQ(engine::detail::BuriedCount(), 0u);
    EXPECT_FALSE(engine::Engine::Exists());
}

TEST_F(EngineTest, UnloadIsDeferredToTheEndOfTheFrameAndTheLastSceneStays) {
    LogCapture capture;
    engine::Scene& extra = GetEngine().CreateScene("Extra");
    GetEngine().SetActiveScene(extra);
    SceneObject& object = SceneObject::Create("in extra");
    // Turns false once the object is destroyed, which lets the test see when the unload really
    // happens.
    engine::Ref<SceneObject> ref(object);
    std::vector<std::string> unloading;
    auto sub = GetEngine().SceneUnloading().Add([&](engine::Scene& scene) {
        // Reads `ref` during the event to show that the scene's objects still exist when listeners
        // are told.
        unloading.push_back(scene.Name() + (ref ? " with objects" : " empty"));
    });
    GetEngine().UnloadScene(extra);
    EXPECT_TRUE(ref) << "deferred";
    // The scene is no longer found by name and no longer active right away, although its objects
    // live until the frame ends.
    EXPECT_EQ(GetEngine().FindScene("Extra"), nullptr);
    EXPECT_EQ(&GetEngine().ActiveScene(), GetEngine().LoadedScenes().front());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(unloading, (std::vector<std::string>{"Extra with objects"}));
    EXPECT_EQ(GetEngine().LoadedScenes().size(), 1u);

    // Only one scene is left now, so the request is refused with an error.
    GetEngine().UnloadScene(GetEngine().ActiveScene());
    EXPECT_EQ(capture.Count(LogLevel::Error, "the last loaded scene cannot be unloaded"), 1u);
}

} // namespace
