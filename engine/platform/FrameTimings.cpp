/*
 * Holds the process-wide timing state: the built-in counters, an optional replacement source and
 * the target frame rate. Readers go through Source, which prefers the replacement, while reports
 * always go to the built-in counters, so they keep collecting while a replacement is set.
 */
#include "engine/platform/FrameTimings.h"

#include "engine/core/TestReset.h"
#include "engine/platform/ProcessFrameTimingSource.h"

namespace engine {

namespace {
ProcessFrameTimingSource processSource;
// Not owned; null selects processSource.
IFrameTimingSource* overrideSource = nullptr;
int targetFrameRate = FrameTimings::kDefaultTargetFrameRate;
TestResetEntry resetTimings{"engine::FrameTimings", [] {
                                processSource.Reset();
                                overrideSource = nullptr;
                                targetFrameRate = FrameTimings::kDefaultTargetFrameRate;
                            }};
} // namespace

IFrameTimingSource& FrameTimings::Source() {
    return overrideSource ? *overrideSource : processSource;
}
void FrameTimings::SetSource(IFrameTimingSource* source) {
    overrideSource = source;
}
ProcessFrameTimingSource& FrameTimings::ProcessSource() {
    return processSource;
}
void FrameTimings::ReportCpuFrameTime(double milliseconds) {
    processSource.ReportCpuFrameTime(milliseconds);
}
void FrameTimings::ReportGpuFrameTime(double milliseconds) {
    processSource.ReportGpuFrameTime(milliseconds);
}
int FrameTimings::TargetFrameRate() {
    return targetFrameRate;
}
void FrameTimings::SetTargetFrameRate(int framesPerSecond) {
    // Stored unchecked: AppHost::Run paces only when the value is above zero, so 60 gives frames
    // of about 16.7 ms.
    targetFrameRate = framesPerSecond;
}

} // namespace engine
