#pragma once
// The frame's time, fixed for the whole frame at step 2 of Engine::Step. The scale is read once
// there: a SetTimeScale during a frame takes effect the next frame. Sums since start are kept in
// int64 nanoseconds (unscaled) and double (scaled) and exposed as float. In fixed-delta runs "real
// time" is the sum of unscaled deltas; only the app's own clock reads the wall clock.
#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();         // scaled; inside a fixed step: the fixed step
    static float UnscaledDeltaTime(); // the frame's delta as given to Step
    static float TimeScale();
    static void SetTimeScale(float scale); // negative values are clamped to 0
    // How many SetTimeScale calls there have been since the engine started, equal values included
    // (so a test can tell who writes the scale, and how often).
    static std::uint64_t TimeScaleWriteCount();
    static float FixedDeltaTime();
    // The unscaled time one fixed step stands for at this frame's scale (the step itself at scale 0,
    // where no fixed step runs).
    static float FixedUnscaledDeltaTime();
    static std::int64_t FrameCount(); // 0 before the first frame; the current frame's number
    static float TimeSinceStart();    // scaled time at the start of this frame
    static double TimeSinceStartAsDouble();
    static float UnscaledTimeSinceStart();
    static float RealtimeSinceStartup();
    static bool InFixedStep();

private:
    friend class Engine;
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep(float step);
    static void EndFixedStep();
    static void SetFixedDeltaTime(float step);
    static void Reset();
};

} // namespace engine
