/*
 * Checks the replaceable frame timing source, the process-backed one behind it, and a frame loop
 * run without pacing. Times are reported first and become readable only after a capture, so the
 * order of report, capture and read matters throughout. The source pointer and the target frame
 * rate are static state shared by the tests in this process.
 */
#include "engine/platform/FrameTimings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/ProcessFrameTimingSource.h"

namespace {

// Returns fixed, distinct numbers, so a value read through the static accessor can be traced to
// this object.
struct FakeTimings : engine::IFrameTimingSource {
    void CaptureFrameTimings() override { ++captures; }
    double CpuFrameTimeMs() const override { return 12.5; }
    double GpuFrameTimeMs() const override { return 3.25; }
    std::uint64_t TotalAllocatedMemory() const override { return 1000; }
    std::uint64_t TotalReservedMemory() const override { return 4000; }
    std::uint64_t TotalUnusedReservedMemory() const override { return 3000; }
    int captures = 0;
};

TEST(FrameTimings, TestsCanReplaceTheSourceAndRestoreTheProcessOne) {
    FakeTimings fake;
    engine::FrameTimings::SetSource(&fake);
    engine::FrameTimings::Source().CaptureFrameTimings();
    EXPECT_EQ(fake.captures, 1);
    EXPECT_EQ(engine::FrameTimings::Source().CpuFrameTimeMs(), 12.5);
    // Null selects the process source again; this must happen before the fake leaves scope, as the
    // static accessor was given its bare address.
    engine::FrameTimings::SetSource(nullptr);
    EXPECT_EQ(&engine::FrameTimings::Source(), &engine::FrameTimings::ProcessSource());
}

TEST(FrameTimings, CaptureLatchesTheReportedTimesAndReadsTheAllocator) {
    engine::FrameTimings::ReportCpuFrameTime(16.0);
    engine::FrameTimings::ReportGpuFrameTime(4.0);
    auto& source = engine::FrameTimings::Source();
    // Holds only while nothing has captured on the process source; the test above captures on its
    // fake instead.
    EXPECT_EQ(source.CpuFrameTimeMs(), 0.0); // nothing latched yet
    source.CaptureFrameTimings();
    engine::FrameTimings::ReportCpuFrameTime(20.0);
    // Still 16 because the 20 was reported after the capture.
    EXPECT_EQ(source.CpuFrameTimeMs(), 16.0);
    EXPECT_EQ(source.GpuFrameTimeMs(), 4.0);
    const std::uint64_t before = source.TotalAllocatedMemory();
    EXPECT_GT(before, 0u);
    EXPECT_GE(source.TotalReservedMemory(), source.TotalUnusedReservedMemory());
    // Filling the block writes to its pages, so it counts as resident memory and not just as
    // allocated.
    auto block = std::make_unique<std::vector<char>>(64u << 20, 'x'); // 64 MiB, touched
    source.CaptureFrameTimings();
    // The bound is 60 MiB for a 64 MiB block, which leaves 4 MiB for other allocations being freed
    // in between.
    EXPECT_GE(source.TotalAllocatedMemory(), before + (60u << 20));
    EXPECT_GT(engine::FrameTimings::ProcessSource().ResidentMemory(), 60u << 20);
}

TEST(FrameTimings, FixedDeltaRunIgnoresTheTargetFrameRate) {
    EXPECT_EQ(engine::FrameTimings::TargetFrameRate(), 60);
    // 30 frames at 1 per second would take about 30 s, far over the 5 s limit below.
    engine::FrameTimings::SetTargetFrameRate(1); // paced, this would take half a minute
    engine::Engine engine;
    engine::LoopOptions options;
    options.frames = 30;
    options.fixedDelta = true;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(engine::AppHost::Run(engine, options), 30);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    engine::FrameTimings::Source().CaptureFrameTimings();
    EXPECT_GT(engine::FrameTimings::Source().CpuFrameTimeMs(), 0.0);
}

} // namespace
