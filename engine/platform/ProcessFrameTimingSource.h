#pragma once
// The default IFrameTimingSource: frame times reported by the app loop (CPU) and the render
// system (GPU: time spent drawing), memory from the allocator (mallinfo2) and the resident size
// from /proc/self/statm. One lives inside FrameTimings; main thread only.
#include "engine/platform/IFrameTimingSource.h"

namespace engine {

class ProcessFrameTimingSource final : public IFrameTimingSource {
public:
    void ReportCpuFrameTime(double milliseconds) { pendingCpu_ = milliseconds; }
    void ReportGpuFrameTime(double milliseconds) { pendingGpu_ = milliseconds; }
    void Reset() { *this = ProcessFrameTimingSource(); }

    void CaptureFrameTimings() override;
    double CpuFrameTimeMs() const override { return cpu_; }
    double GpuFrameTimeMs() const override { return gpu_; }
    std::uint64_t TotalAllocatedMemory() const override { return allocated_; }
    std::uint64_t TotalReservedMemory() const override { return reserved_; }
    std::uint64_t TotalUnusedReservedMemory() const override { return unused_; }
    std::uint64_t ResidentMemory() const { return resident_; }

private:
    double pendingCpu_ = 0.0;
    double pendingGpu_ = 0.0;
    double cpu_ = 0.0;
    double gpu_ = 0.0;
    std::uint64_t allocated_ = 0;
    std::uint64_t reserved_ = 0;
    std::uint64_t unused_ = 0;
    std::uint64_t resident_ = 0;
};

} // namespace engine
