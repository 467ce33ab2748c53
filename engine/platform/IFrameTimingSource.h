#pragma once
// Where frame timings and memory figures come from: the process's own counters by default
// (ProcessFrameTimingSource), a fake in tests (FrameTimings::SetSource). CaptureFrameTimings
// latches the newest finished frame's figures; the getters answer what was latched.
#include <cstdint>

namespace engine {

class IFrameTimingSource {
public:
    virtual ~IFrameTimingSource() = default;
    virtual void CaptureFrameTimings() = 0;
    // False when the latest capture delivered no frame record (timing statistics off or not
    // supported); the getters' frame times then mean nothing.
    virtual bool HasFrameTimings() const { return true; }
    // Milliseconds: the whole frame on the main thread, and the part spent drawing (0 when
    // nothing is drawn, as with the null renderer).
    virtual double CpuFrameTimeMs() const = 0;
    virtual double GpuFrameTimeMs() const = 0;
    // Bytes: handed out by the allocator, held from the system, and held but not handed out.
    virtual std::uint64_t TotalAllocatedMemory() const = 0;
    virtual std::uint64_t TotalReservedMemory() const = 0;
    virtual std::uint64_t TotalUnusedReservedMemory() const = 0;
};

} // namespace engine
