/*
 * Checks streams driven by the frame loop: a per-frame tick and a debounce. The fixture steps the
 * engine by hand, so elapsed time and frame numbers are exact. Debounce holds the latest value
 * until the span passes without a new one, or until the source completes.
 */
#include <gtest/gtest.h>

#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/Subject.h"
#include "support/EngineFixture.h"

namespace {

using FrameStreams = enginetest::EngineFixture;

TEST_F(FrameStreams, EveryUpdateTicksOncePerFrameUntilDisposed) {
    int ticks = 0;
    auto subscription = engine::EveryUpdate().Subscribe([&](const engine::Unit&) { ++ticks; });
    Steps(3);
    EXPECT_EQ(ticks, 3);
    subscription.Dispose();
    Steps(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(FrameStreams, DebounceLetsTheLastValueThroughAfterAQuietSpan) {
    // The 0.05 s span lies between three and four frames of 1/64 s, so the value sent after frame
    // 1 arrives in frame 5.
    engine::Subject<int> source;
    std::vector<std::pair<std::int64_t, int>> received;
    auto subscription = engine::Debounce(source.AsObservable(), 0.05f).Subscribe([&](const int& value) {
        received.emplace_back(engine::Time::FrameCount(), value);
    });
    Step(kFrame64); // frame 1
    source.OnNext(1);
    source.OnNext(2); // replaces 1
    // 1/64 s frames sum exactly: 0.046875 after 3 frames, 0.0625 after 4.
    Steps(3, kFrame64);
    EXPECT_TRUE(received.empty());
    Step(kFrame64); // frame 5
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(std::int64_t{5}, 2));
    // A value is delivered once; further quiet time does not repeat it.
    Steps(10, kFrame64);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(FrameStreams, DebounceRestartsTheSpanOnEachValueAndIgnoresTimeScale) {
    engine::Subject<int> source;
    std::vector<int> received;
    auto subscription = engine::Debounce(source.AsObservable(), 0.03f).Subscribe([&](const int& value) {
        received.push_back(value);
    });
    // Scaled time stands still from here, so the debounce can only finish by counting unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    for (int value = 0; value < 5; ++value) {
        source.OnNext(value);
        Step(kFrame64);
    }
    // Each value had one frame of 0.015625 s before the next replaced it, short of 0.03 s. Two
    // more frames bring the last value, 4, to 0.046875 s.
    EXPECT_TRUE(received.empty());
    Steps(2, kFrame64);
    EXPECT_EQ(received, std::vector<int>{4});
}

TEST_F(FrameStreams, DebounceFlushesAPendingValueAtCompletion) {
    engine::Subject<int> source;
    std::vector<int> received;
    bool completed = false;
    auto subscription =
        engine::Debounce(source.AsObservable(), 1.0f)
            .Subscribe([&](const int& value) { received.push_back(value); }, [&] { completed = true; });
    // No frame is stepped in this test, so the 1 s span cannot elapse and only completion can
    // release the 7.
    source.OnNext(7);
    source.OnCompleted();
    EXPECT_EQ(received, std::vector<int>{7});
    EXPECT_TRUE(completed);
}

} // namespace
