#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Task;
using engine::Time;
using enginetest::CallLog;

// 0.02f is one fixed step to the nanosecond, so every frame below has exactly one.
constexpr float kOneStepFrame = 0.02f;

// Records each hook as "<frame> <name>.<hook>"; `onX` runs after the record.
class Recorder : public engine::Component {
public:
    Recorder(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Record(const std::string& what) {
        log_.Add(std::to_string(Time::FrameCount()) + " " + name_ + "." + what);
    }
    // A member coroutine: one continuation after the next frame begins.
    Task<void> NextFrameAsync() {
        co_await engine::NextFrame();
        Record("NextFrame");
    }
    std::function<void()> onStart, onFixedUpdate, onUpdate;

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnStart() override {
        Record("OnStart");
        if (onStart) {
            onStart();
        }
    }
    void OnFixedUpdate() override {
        Record("OnFixedUpdate");
        if (onFixedUpdate) {
            onFixedUpdate();
        }
    }
    void OnUpdate() override {
        Record("OnUpdate");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnLateUpdate() override { Record("OnLateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    CallLog& log_;
    std::string name_;
};

enum class SpawnIn { Update, FixedUpdate, Start, UpdateInactive };

struct OrderCase {
    const char* name;
    SpawnIn spawnIn;
    std::vector<std::string> expected;
};

class FrameOrder : public enginetest::EngineFixture, public testing::WithParamInterface<OrderCase> {
protected:
    ~FrameOrder() override { Shutdown(); } // shutdown hooks still record into the log
    CallLog log;
};

// A spawner S makes B (with a NextFrame continuation) at one point of frame 1; three frames are
// recorded. The inactive case makes B inactive in frame 1 and activates it in frame 2.
TEST_P(FrameOrder, SpawnedObjectJoinsTheFrameAtTheDocumentedPoints) {
    const OrderCase& c = GetParam();
    SceneObject& spawner = SceneObject::Create("S");
    auto& s = spawner.AddComponent<Recorder>(log, "S");
    SceneObject* spawned = nullptr;
    auto spawn = [&] {
        if (Time::FrameCount() != 1 || spawned) {
            return;
        }
        const bool active = c.spawnIn != SpawnIn::UpdateInactive;
        spawned = &SceneObject::Create("B", nullptr, active);
        auto& b = spawned->AddComponent<Recorder>(log, "B");
        if (active) {
            b.NextFrameAsync().Forget();
        }
    };
    if (c.spawnIn == SpawnIn::Update || c.spawnIn == SpawnIn::UpdateInactive) {
        s.onUpdate = [&] {
            spawn();
            if (Time::FrameCount() == 2 && c.spawnIn == SpawnIn::UpdateInactive) {
                spawned->SetActive(true);
            }
        };
    } else if (c.spawnIn == SpawnIn::FixedUpdate) {
        s.onFixedUpdate = spawn;
    } else {
        s.onStart = spawn;
    }
    log.Clear(); // S's own creation is not part of the table
    Steps(3, kOneStepFrame);
    EXPECT_EQ(log.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FrameOrder,
    testing::Values(
        OrderCase{"InUpdate",
                  SpawnIn::Update,
                  {"1 S.OnStart", "1 S.OnFixedUpdate", "1 S.OnUpdate", "1 B.OnCreate", "1 B.OnEnable",
                   "1 S.OnLateUpdate",
                   // The next frame's first start pass, then the continuation before OnUpdate.
                   "2 B.OnStart", "2 S.OnFixedUpdate", "2 B.OnFixedUpdate", "2 B.NextFrame", "2 S.OnUpdate",
                   "2 B.OnUpdate", "2 S.OnLateUpdate", "2 B.OnLateUpdate", "3 S.OnFixedUpdate",
                   "3 B.OnFixedUpdate", "3 S.OnUpdate", "3 B.OnUpdate", "3 S.OnLateUpdate",
                   "3 B.OnLateUpdate"}},
        OrderCase{"InFixedUpdate",
                  SpawnIn::FixedUpdate,
                  {"1 S.OnStart", "1 S.OnFixedUpdate", "1 B.OnCreate", "1 B.OnEnable",
                   // The same frame's second start pass, so B updates in frame 1 already.
                   "1 B.OnStart", "1 S.OnUpdate", "1 B.OnUpdate", "1 S.OnLateUpdate", "1 B.OnLateUpdate",
                   "2 S.OnFixedUpdate", "2 B.OnFixedUpdate", "2 B.NextFrame", "2 S.OnUpdate", "2 B.OnUpdate",
                   "2 S.OnLateUpdate", "2 B.OnLateUpdate", "3 S.OnFixedUpdate", "3 B.OnFixedUpdate",
                   "3 S.OnUpdate", "3 B.OnUpdate", "3 S.OnLateUpdate", "3 B.OnLateUpdate"}},
        OrderCase{"InStart",
                  SpawnIn::Start,
                  {"1 S.OnStart", "1 B.OnCreate", "1 B.OnEnable",
                   // The pass loops until nothing new is pending.
                   "1 B.OnStart", "1 S.OnFixedUpdate", "1 B.OnFixedUpdate", "1 S.OnUpdate", "1 B.OnUpdate",
                   "1 S.OnLateUpdate", "1 B.OnLateUpdate", "2 S.OnFixedUpdate", "2 B.OnFixedUpdate",
                   "2 B.NextFrame", "2 S.OnUpdate", "2 B.OnUpdate", "2 S.OnLateUpdate", "2 B.OnLateUpdate",
                   "3 S.OnFixedUpdate", "3 B.OnFixedUpdate", "3 S.OnUpdate", "3 B.OnUpdate",
                   "3 S.OnLateUpdate", "3 B.OnLateUpdate"}},
        OrderCase{"InactiveUntilActivated",
                  SpawnIn::UpdateInactive,
                  {"1 S.OnStart", "1 S.OnFixedUpdate", "1 S.OnUpdate", "1 S.OnLateUpdate",
                   "2 S.OnFixedUpdate",
                   // Created only when first activated, inside SetActive.
                   "2 S.OnUpdate", "2 B.OnCreate", "2 B.OnEnable", "2 S.OnLateUpdate", "3 B.OnStart",
                   "3 S.OnFixedUpdate", "3 B.OnFixedUpdate", "3 S.OnUpdate", "3 B.OnUpdate",
                   "3 S.OnLateUpdate", "3 B.OnLateUpdate"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

struct FixedCase {
    float scale;
    std::vector<int> expected; // fixed steps in frames 1, 2, ... at 1/60 s
};

class FixedSteps : public enginetest::EngineFixture, public testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, ComeFromANanosecondAccumulatorOfScaledTime) {
    const FixedCase& c = GetParam();
    Time::SetTimeScale(c.scale);
    std::vector<int> steps;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        Step(kFrame60);
        steps.push_back(GetEngine().FixedStepsLastFrame());
    }
    EXPECT_EQ(steps, c.expected);
}

std::vector<int> OnesThenTwo(int ones) {
    std::vector<int> pattern(static_cast<std::size_t>(ones), 1);
    pattern.push_back(2);
    return pattern;
}

INSTANTIATE_TEST_SUITE_P(Engine, FixedSteps,
                         testing::Values(
                             // 16,666,668 ns a frame: the first frame falls short of a step.
                             FixedCase{1.0f, {0, 1, 1, 1, 1, 1, 0, 1}},
                             // 20,833,334 ns a frame: the surplus makes a second step in the 24th frame.
                             FixedCase{1.25f, OnesThenTwo(23)},
                             // 25,000,000 ns a frame.
                             FixedCase{1.5f, {1, 1, 1, 2, 1, 1, 1, 2}}, FixedCase{0.0f, {0, 0, 0}}));

class FixedStepFrame : public enginetest::EngineFixture {};

TEST_F(FixedStepFrame, AtMostEightStepsAndTheExcessIsDropped) {
    Step(0.5f); // 25 steps' worth
    EXPECT_EQ(GetEngine().FixedStepsLastFrame(), 8);
    Step(kOneStepFrame);
    EXPECT_EQ(GetEngine().FixedStepsLastFrame(), 1);
}

class DeltaProbe : public engine::Component {
public:
    std::vector<float> fixedDeltas;
    float updateDelta = -1.0f;

protected:
    void OnFixedUpdate() override {
        fixedDeltas.push_back(Time::DeltaTime());
        EXPECT_TRUE(Time::InFixedStep());
    }
    void OnUpdate() override { updateDelta = Time::DeltaTime(); }
};

TEST_F(FixedStepFrame, DeltaTimeIsTheStepInsideAFixedStepAndTheScaledDeltaOutside) {
    auto& probe = SceneObject::Create("probe").AddComponent<DeltaProbe>();
    Time::SetTimeScale(1.5f);
    Step(); // the start pass
    Steps(3);
    EXPECT_EQ(probe.fixedDeltas, (std::vector<float>(5, Time::FixedDeltaTime())));
    EXPECT_EQ(probe.updateDelta, kFrame60 * 1.5f);
}

} // namespace
