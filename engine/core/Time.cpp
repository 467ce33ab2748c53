/*
 * Keeps one shared record of frame time, which the getters read and the private methods advance.
 * BeginFrame takes up the pending scale, sets the deltas and adds them to the running totals.
 * BeginFixedStep then swaps in the step as the reported delta, and EndFixedStep puts the frame's
 * own delta back.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/TestReset.h"

namespace engine {

namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // The frame's own scaled delta, kept because BeginFixedStep overwrites deltaTime.
    float frameScaledDelta = 0.0f;
    float timeScale = 1.0f;
    float pendingScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::uint64_t timeScaleWrites = 0;
    std::int64_t frameCount = 0;
    double scaledSinceStart = 0.0;
    std::int64_t unscaledNanoseconds = 0;
    bool inFixedStep = false;
};
TimeState state;
TestResetEntry resetEntry{"engine::Time", [] { state = TimeState{}; }};
} // namespace

float Time::DeltaTime() {
    return state.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
// Reads back the last value set, even while DeltaTime still follows the scale BeginFrame took.
float Time::TimeScale() {
    return state.pendingScale;
}
void Time::SetTimeScale(float scale) {
    // The comparison is false for NaN as well, so NaN is stored as 0.
    state.pendingScale = scale > 0.0f ? scale : 0.0f;
    ++state.timeScaleWrites;
}
std::uint64_t Time::TimeScaleWriteCount() {
    return state.timeScaleWrites;
}
float Time::FixedDeltaTime() {
    return state.fixedDeltaTime;
}
float Time::FixedUnscaledDeltaTime() {
    // A step of 0.02 at scale 0.5 gives 0.04; the test avoids dividing by 0.
    return state.timeScale > 0.0f ? state.fixedDeltaTime / state.timeScale : state.fixedDeltaTime;
}
std::int64_t Time::FrameCount() {
    return state.frameCount;
}
float Time::TimeSinceStart() {
    return static_cast<float>(state.scaledSinceStart);
}
double Time::TimeSinceStartAsDouble() {
    return state.scaledSinceStart;
}
float Time::UnscaledTimeSinceStart() {
    return static_cast<float>(state.unscaledNanoseconds / 1e9);
}
float Time::RealtimeSinceStartup() {
    return UnscaledTimeSinceStart();
}
bool Time::InFixedStep() {
    return state.inFixedStep;
}

void Time::BeginFrame(float unscaledDelta) {
    state.timeScale = state.pendingScale;
    state.unscaledDeltaTime = unscaledDelta;
    state.deltaTime = unscaledDelta * state.timeScale;
    state.frameScaledDelta = state.deltaTime;
    ++state.frameCount;
    state.scaledSinceStart += state.deltaTime;
    // Rounded to whole nanoseconds per frame, then summed exactly: 0.5 adds 500000000.
    state.unscaledNanoseconds +=
        static_cast<std::int64_t>(std::llround(static_cast<double>(unscaledDelta) * 1e9));
}

void Time::BeginFixedStep(float step) {
    state.inFixedStep = true;
    state.deltaTime = step;
}

void Time::EndFixedStep() {
    state.inFixedStep = false;
    state.deltaTime = state.frameScaledDelta;
}

void Time::SetFixedDeltaTime(float step) {
    state.fixedDeltaTime = step;
}

void Time::Reset() {
    state = TimeState{};
}

} // namespace engine
