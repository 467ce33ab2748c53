#include "framework/analytics/PerformanceMonitor.h"

#include <cstdint>

#include "engine/platform/FrameTimings.h"
#include "framework/analytics/AnalyticsNumbers.h"

namespace KestrelFramework::Fw {

namespace {
float Megabytes(std::uint64_t bytes) {
    return static_cast<float>(bytes / 1024u) / 1024.0f;
}
} // namespace

std::vector<std::type_index> PerformanceMonitor::GetInstanceTypes() {
    return {std::type_index(typeid(PerformanceMonitor))};
}

void PerformanceMonitor::Initialize(Context&) {
    samples_.push_back(0.0f);
}

void PerformanceMonitor::OnUpdate() {
    engine::IFrameTimingSource& source = engine::FrameTimings::Source();
    source.CaptureFrameTimings();
    // No record this frame (statistics off): the figures stay as they were.
    if (!source.HasFrameTimings()) {
        return;
    }
    cpuFrameTime_ = static_cast<float>(source.CpuFrameTimeMs());
    gpuFrameTime_ = static_cast<float>(source.GpuFrameTimeMs());
    samples_.push_back(cpuFrameTime_);
    if (samples_.size() > kSampleLimit) {
        samples_.pop_front();
    }
}

float PerformanceMonitor::AverageFrameTime() const {
    if (samples_.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (float sample : samples_) {
        sum += sample;
    }
    return sum / static_cast<float>(samples_.size());
}

float PerformanceMonitor::FPS() const {
    const float average = AverageFrameTime();
    return average > 0.0f ? 1000.0f / average : 0.0f;
}

float PerformanceMonitor::UsedMemory() const {
    return Megabytes(engine::FrameTimings::Source().TotalAllocatedMemory());
}

float PerformanceMonitor::UnusedMemory() const {
    return Megabytes(engine::FrameTimings::Source().TotalUnusedReservedMemory());
}

PerformanceMonitor::Parameters PerformanceMonitor::MakePerformanceLogData() const {
    Parameters data;
    data.Add(std::string(kFpsKey), AnalyticsNumbers::Format(FPS()));
    data.Add(std::string(kCpuFrameTimeKey), AnalyticsNumbers::Format(CpuFrameTime()));
    data.Add(std::string(kGpuFrameTimeKey), AnalyticsNumbers::Format(GpuFrameTime()));
    data.Add(std::string(kAverageFrameTimeKey), AnalyticsNumbers::Format(AverageFrameTime()));
    data.Add(std::string(kUsedMemoryKey), AnalyticsNumbers::Format(UsedMemory()));
    data.Add(std::string(kUnusedMemoryKey), AnalyticsNumbers::Format(UnusedMemory()));
    return data;
}

} // namespace KestrelFramework::Fw
