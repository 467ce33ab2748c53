#pragma once
// The frame-time and memory watcher: a manager that samples the engine's frame timings in every
// update and keeps the latest CPU and GPU frame times and the last ten CPU frame times, from which
// it answers the average frame time and the frame rate; memory figures come from the same source.
// The analytics hub reads MakePerformanceLogData() for its periodic event. Main thread only.
#include <deque>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/ManagerBase.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Fw {

class PerformanceMonitor : public ManagerBase {
public:
    using Parameters = Ferro::OrderedDictionary<std::string, std::string>;

    static constexpr std::size_t kSampleLimit = 10;
    // The keys of MakePerformanceLogData, in its order.
    static constexpr std::string_view kFpsKey = "fps";
    static constexpr std::string_view kCpuFrameTimeKey = "cpu_frame_time";
    static constexpr std::string_view kGpuFrameTimeKey = "gpu_frame_time";
    static constexpr std::string_view kAverageFrameTimeKey = "average_frame_time";
    static constexpr std::string_view kUsedMemoryKey = "used_memory";
    static constexpr std::string_view kUnusedMemoryKey = "unused_memory";

    std::vector<std::type_index> GetInstanceTypes() override;
    // Seeds the history with one 0 sample, so the average is defined from the start.
    void Initialize(Context& context) override;

    // Milliseconds, of the latest delivered frame record; 0 until one arrives.
    float CpuFrameTime() const { return cpuFrameTime_; }
    float GpuFrameTime() const { return gpuFrameTime_; }
    // Mean of the sampled CPU frame times (ms); FPS is 1000 over it, or 0 when it is not above 0.
    float AverageFrameTime() const;
    float FPS() const;
    // Megabytes: bytes divided by 1024 (remainder dropped), then by 1024 as a float.
    float UsedMemory() const;
    float UnusedMemory() const;
    // Six entries in this order: FPS, CPU, GPU and average frame time, used and unused memory.
    Parameters MakePerformanceLogData() const;

    // The history, oldest first (tests and diagnostics).
    const std::deque<float>& Samples() const { return samples_; }

protected:
    void OnUpdate() override;

private:
    float cpuFrameTime_ = 0.0f;
    float gpuFrameTime_ = 0.0f;
    std::deque<float> samples_;
};

} // namespace KestrelFramework::Fw
