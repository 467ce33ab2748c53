/*
 * Feeds the performance monitor scripted frame times and byte counts, then checks the history,
 * averages, memory figures and log text it derives from them. Control runs from a test's Step
 * through the engine frame to the monitor, which captures from whichever source is set and stores
 * one sample when timings are available. The source is process-wide state, so a test installs its
 * fake before stepping and the fixture removes it afterwards. One test uses the process's own
 * source instead of a fake.
 */
#include "framework/analytics/PerformanceMonitor.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/FrameTimings.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;

// Delivers the queued CPU times one per capture (GPU = CPU / 2), or nothing when `delivers` is off.
class FakeTimings final : public engine::IFrameTimingSource {
public:
    std::deque<double> cpu;
    bool delivers = true;
    int captures = 0;
    // Keeps the last value taken from the queue, so a capture with an empty queue reports the
    // previous frame time again instead of failing.
    double current = 0.0;

    void CaptureFrameTimings() override {
        ++captures;
        if (!cpu.empty()) {
            current = cpu.front();
            cpu.pop_front();
        }
    }
    bool HasFrameTimings() const override { return delivers; }
    double CpuFrameTimeMs() const override { return current; }
    double GpuFrameTimeMs() const override { return current / 2.0; }
    // This comes to 3671016 bytes, or 3584 whole kilobytes with 1000 bytes left over.
    std::uint64_t TotalAllocatedMemory() const override { return 3u * 1024u * 1024u + 512u * 1024u + 1000u; }
    std::uint64_t TotalReservedMemory() const override { return 8u * 1024u * 1024u; }
    std::uint64_t TotalUnusedReservedMemory() const override { return 1024u * 1024u + 1023u; }
};

class PerformanceMonitorTest : public enginetest::EngineFixture {
protected:
    PerformanceMonitorTest() {
        context = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
        monitor = &engine::SceneObject::Create("PerformanceMonitor").AddComponent<Fw::PerformanceMonitor>();
        monitor->Initialize(*context);
    }
    // The source is registered by address and the fakes are locals of the test bodies, so the
    // registration has to be dropped before another test runs a frame.
    ~PerformanceMonitorTest() override { engine::FrameTimings::SetSource(nullptr); }
    void Use(FakeTimings& source) { engine::FrameTimings::SetSource(&source); }

    Fw::Context* context = nullptr;
    Fw::PerformanceMonitor* monitor = nullptr;
};

TEST_F(PerformanceMonitorTest, StartsWithOneZeroSampleSoEveryFigureReadsZero) {
    EXPECT_EQ(monitor->Samples(), (std::deque<float>{0.0f}));
    EXPECT_FLOAT_EQ(monitor->AverageFrameTime(), 0.0f);
    EXPECT_FLOAT_EQ(monitor->FPS(), 0.0f);
}

// The starting zero still counts: (0 + 16) / 2 = 8 ms, and 1000 / 8 = 125 frames per second.
TEST_F(PerformanceMonitorTest, AFirstFrameOfSixteenMillisecondsAveragesEightAtOneHundredTwentyFive) {
    FakeTimings source;
    source.cpu = {16.0};
    Use(source);
    Step();
    EXPECT_EQ(monitor->Samples(), (std::deque<float>{0.0f, 16.0f}));
    EXPECT_FLOAT_EQ(monitor->CpuFrameTime(), 16.0f);
    EXPECT_FLOAT_EQ(monitor->GpuFrameTime(), 8.0f);
    EXPECT_FLOAT_EQ(monitor->AverageFrameTime(), 8.0f);
    EXPECT_FLOAT_EQ(monitor->FPS(), 125.0f);
}

TEST_F(PerformanceMonitorTest, TheHistoryKeepsTheLastTenFramesAndTheInitialZeroGoesFirst) {
    FakeTimings source;
    source.cpu.assign(10, 20.0);
    source.cpu.push_back(30.0);
    Use(source);
    // After nine deliveries the history is full with the zero and nine 20s; the tenth pushes the
    // zero out, which lifts the average from 18 to 20.
    Steps(10);
    EXPECT_EQ(monitor->Samples().size(), 10u);
    EXPECT_EQ(monitor->Samples().front(), 20.0f) << "the initial 0 left at the tenth delivery";
    EXPECT_FLOAT_EQ(monitor->AverageFrameTime(), 20.0f);
    EXPECT_FLOAT_EQ(monitor->FPS(), 50.0f);
    // Nine 20s and one 30 make 210, so the average over ten samples is 21.
    Step();
    EXPECT_EQ(monitor->Samples().size(), 10u);
    EXPECT_EQ(monitor->Samples().back(), 30.0f);
    EXPECT_FLOAT_EQ(monitor->AverageFrameTime(), 21.0f);
}

TEST_F(PerformanceMonitorTest, FramesWithoutTimingsChangeNothingButAreStillCaptured) {
    FakeTimings source;
    source.cpu = {16.0, 16.0};
    source.delivers = false;
    Use(source);
    Steps(2);
    EXPECT_EQ(source.captures, 2);
    EXPECT_EQ(monitor->Samples(), (std::deque<float>{0.0f}));
    EXPECT_FLOAT_EQ(monitor->CpuFrameTime(), 0.0f);
    EXPECT_FLOAT_EQ(monitor->FPS(), 0.0f);
}

// 3584 KB / 1024 gives exactly 3.5. Dividing the bytes directly as floats would give about 3.501,
// and a second integer division would give 3, so both steps are pinned down.
TEST_F(PerformanceMonitorTest, MemoryDropsTheKilobyteRemainderThenDividesAsAFloat) {
    FakeTimings source;
    Use(source);
    EXPECT_FLOAT_EQ(monitor->UsedMemory(), 3.5f);   // 3.5 MB plus 1000 bytes, which the first division drops
    EXPECT_FLOAT_EQ(monitor->UnusedMemory(), 1.0f); // 1 MB plus 1023 bytes
}

TEST_F(PerformanceMonitorTest, TheLogDataHoldsSixFiguresInOrderAsInvariantText) {
    FakeTimings source;
    source.cpu = {16.0};
    Use(source);
    Step();
    const auto data = monitor->MakePerformanceLogData();
    // Flattening the pairs into a list makes the comparison cover their order as well as their
    // text.
    std::vector<std::string> lines;
    for (const auto& [key, value] : data) {
        lines.push_back(key + "=" + value);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"fps=125", "cpu_frame_time=16", "gpu_frame_time=8",
                                        "average_frame_time=8", "used_memory=3.5", "unused_memory=1"}));
}

// The process's own figures: once the monitor has captured a frame, the allocator has memory out.
TEST_F(PerformanceMonitorTest, TheProcessSourceReportsMemoryAboveZero) {
    engine::FrameTimings::SetSource(nullptr);
    std::vector<char> ballast(4 * 1024 * 1024, 'x');
    Step();
    EXPECT_GT(monitor->UsedMemory(), 0.0f);
    EXPECT_GE(monitor->UnusedMemory(), 0.0f);
    // Reading the buffer after the memory checks keeps it in use while they run.
    EXPECT_EQ(ballast.back(), 'x');
}

} // namespace
