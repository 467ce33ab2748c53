#pragma once
// The frame-timing source the game reads (IFrameTimingSource), replaceable by tests, and the
// points where the engine reports its own measurements: the app loop reports each frame's CPU
// time, the render system its drawing time. Also the target frame rate the app loop paces the
// real clock to (never a fixed-delta run). Process-wide, reset through engine::TestReset.
#include "engine/platform/IFrameTimingSource.h"

namespace engine {

class ProcessFrameTimingSource;

class FrameTimings {
public:
    static constexpr int kDefaultTargetFrameRate = 60;

    // The set source, or the process's own counters. SetSource(nullptr) restores the latter; the
    // caller keeps ownership and keeps it alive while set.
    static IFrameTimingSource& Source();
    static void SetSource(IFrameTimingSource* source);
    static ProcessFrameTimingSource& ProcessSource();

    static void ReportCpuFrameTime(double milliseconds);
    static void ReportGpuFrameTime(double milliseconds);

    // Frames per second the real-clock loop aims at; zero or below: as fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
