#include "engine/platform/ProcessFrameTimingSource.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator statistics (GCC ships no header declaring them).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_heap_size();
extern "C" std::size_t __sanitizer_get_free_bytes();
#endif

namespace engine {

void ProcessFrameTimingSource::CaptureFrameTimings() {
    cpu_ = pendingCpu_;
    gpu_ = pendingGpu_;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces malloc, so the C library's counters stay empty; ask its allocator.
    allocated_ = __sanitizer_get_current_allocated_bytes();
    reserved_ = __sanitizer_get_heap_size();
    unused_ = __sanitizer_get_free_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own (hblkhd): they count as allocated and as reserved.
    allocated_ = info.uordblks + info.hblkhd;
    reserved_ = info.arena + info.hblkhd;
    unused_ = info.fordblks;
#endif
    std::ifstream statm("/proc/self/statm");
    std::uint64_t sizePages = 0;
    std::uint64_t residentPages = 0;
    if (statm >> sizePages >> residentPages) {
        resident_ = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    }
}

} // namespace engine
