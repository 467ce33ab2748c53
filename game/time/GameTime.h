#pragma once
// The game's one writer of the engine's time scale, and its view of the frame clock. The battle
// speed, pauses and normal-speed holds each keep their own value; every change recomputes the
// engine scale from all three (a pause wins, a hold forces 1, else the battle speed), so nobody else
// ever writes engine::Time's scale. Static, process-wide, main thread only; reset between tests.
#include <cstdint>

namespace Orrin::Game {

class GameTime {
public:
    GameTime() = delete;

    // Pauses nest: each SetPaused(true) needs its SetPaused(false); extra unpauses are absorbed.
    static bool IsPaused();
    static void SetPaused(bool pause);
    static void ResetPause();

    // The battle speed. A NaN is ignored and a negative speed taken as 0, each with one log line.
    static void SetTimeScale(float scale);

    // Windows that must run at normal speed hold it while shown. Holds nest without bound; a
    // release floors the count at 0 and caps what is left at 99.
    static void HoldNormalSpeed();
    static void ReleaseNormalSpeed();
    static void ResetNormalSpeedHold();

    // Writes the engine scale directly, bypassing the counters, until the next change recomputes
    // it. A NaN is ignored and a negative scale taken as 0, each with one log line.
    static void SetEngineTimeScale(float scale);

    // The frame clock; the scaled deltas are multiplied by Speed().
    static float Speed();
    static float DeltaTime();
    static float FixedDeltaTime();
    static float UnscaledDeltaTime();
    static float FixedUnscaledDeltaTime();
    static float ElapsedTime();
    static float UnscaledElapsedTime();
    static float RealElapsedTime();
    static int FrameCount();
    static int DrawnFrameCount();

private:
    static void ApplyTimeScale();
};

} // namespace Orrin::Game
