/*
 * Checks that a source which does not override the delivery query reports a record, and that the
 * process source does so after a capture.
 */
#include "engine/platform/IFrameTimingSource.h"

#include <gtest/gtest.h>

#include "engine/platform/FrameTimings.h"
#include "engine/platform/ProcessFrameTimingSource.h"

namespace {

// A source that only says what it must: it inherits the answer to "was a record delivered".
class MinimalSource final : public engine::IFrameTimingSource {
public:
    void CaptureFrameTimings() override {}
    double CpuFrameTimeMs() const override { return 0.0; }
    double GpuFrameTimeMs() const override { return 0.0; }
    std::uint64_t TotalAllocatedMemory() const override { return 0; }
    std::uint64_t TotalReservedMemory() const override { return 0; }
    std::uint64_t TotalUnusedReservedMemory() const override { return 0; }
};

// The minimal source returns zero for every time and size, so its positive answer comes from the
// interface's default and not from its numbers. The second half reports 12 ms, captures, then
// reads that same value back.
TEST(IFrameTimingSource, SourcesDeliverARecordUnlessTheySayOtherwise) {
    MinimalSource minimal;
    EXPECT_TRUE(minimal.HasFrameTimings());
    engine::FrameTimings::ProcessSource().ReportCpuFrameTime(12.0);
    engine::FrameTimings::Source().CaptureFrameTimings();
    EXPECT_TRUE(engine::FrameTimings::Source().HasFrameTimings());
    EXPECT_DOUBLE_EQ(engine::FrameTimings::Source().CpuFrameTimeMs(), 12.0);
}

} // namespace
