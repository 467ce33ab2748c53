/*
 * Checks how engine::WhenAll joins tasks given as a vector or as arguments: when the whole ends,
 * in what order its results come, and what becomes of the remaining tasks after a failure, a
 * cancellation or the loss of the awaiter. The helper coroutines end after a chosen number of
 * frames with a chosen outcome, and each logs its value and frame in a shared `ended` list. The
 * tests step the engine and read both the joined task and that list, which shows whether tasks ran
 * on after the whole had ended.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Task;

// The fixture shares its name with the function under test, so the tests must write
// engine::WhenAll; the bare name would mean this class.
class WhenAll : public enginetest::EngineFixture {};

enum class Outcome { Value, Failure, Cancel };

// Ends after `frames` frames with the outcome; records the frame it ended in.
Task<int> EndAfter(int frames, Outcome outcome, int value, std::vector<std::string>* ended) {
    // With `frames` 0 nothing suspends, and the task has ended by the time the call returns.
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    // Recorded before any throw, so failed and canceled tasks appear in the list too. Value 20
    // ending in frame 0 gives "20@0".
    ended->push_back(std::to_string(value) + "@" + std::to_string(engine::Time::FrameCount()));
    if (outcome == Outcome::Failure) {
        throw engine::Error("load " + std::to_string(value) + " failed");
    }
    if (outcome == Outcome::Cancel) {
        throw engine::OperationCanceled("load " + std::to_string(value) + " canceled");
    }
    co_return value;
}

Task<void> EndAfterVoid(int frames, Outcome outcome, std::vector<std::string>* ended) {
    // The frame count doubles as the value, so a task of two frames begun in frame 0 logs "2@2".
    co_await EndAfter(frames, outcome, frames, ended);
}

// The whole ended with an error naming `what`, the first failure or cancellation.
template <class T> void ExpectFailureNaming(Task<T>& all, const std::string& what) {
    try {
        all.Result();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        // Looks for a part of the message, because "load 2" is followed by "failed" or "canceled"
        // depending on the outcome. Catching std::exception lets one helper serve both.
        EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
    }
}

TEST_F(WhenAll, ResultsComeInArgumentOrderWhateverOrderTheyFinishIn) {
    std::vector<std::string> ended;
    std::vector<Task<int>> tasks;
    // The tasks end in frames 3, 0 and 1, so the order of finishing (20, 30, 10) differs from the
    // order of the results (10, 20, 30).
    tasks.push_back(EndAfter(3, Outcome::Value, 10, &ended));
    tasks.push_back(EndAfter(0, Outcome::Value, 20, &ended));
    tasks.push_back(EndAfter(1, Outcome::Value, 30, &ended));
    Task<std::vector<int>> all = engine::WhenAll(std::move(tasks));
    // After two frames two results are ready, but the whole must wait for the slowest task.
    Steps(2);
    EXPECT_FALSE(all.IsDone());
    Step();
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(ended, (std::vector<std::string>{"20@0", "30@1", "10@3"}));
}

TEST_F(WhenAll, NoTasksEndsAtOnce) {
    // No step is taken: with nothing to wait for, the task must be done when the call returns.
    Task<std::vector<int>> all = engine::WhenAll(std::vector<Task<int>>{});
    ASSERT_TRUE(all.IsDone());
    EXPECT_TRUE(all.Result().empty());
    Task<void> none = engine::WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(none.IsDone());
}

// The first failure or cancellation ends the whole; the others run on and their later failures
// are reported to nobody.
TEST_F(WhenAll, FailsFastAndLeavesTheOthersRunningUnreported) {
    for (Outcome first : {Outcome::Failure, Outcome::Cancel}) {
        SCOPED_TRACE(first == Outcome::Failure ? "failure" : "cancel");
        LogCapture capture;
        std::vector<std::string> ended;
        std::vector<Task<int>> tasks;
        // Counted from the start, the second task ends the whole in frame 2. Left over are a
        // cancellation in frame 3, a failure in frame 4 and a value in frame 5.
        tasks.push_back(EndAfter(4, Outcome::Failure, 1, &ended));
        tasks.push_back(EndAfter(2, first, 2, &ended));
        tasks.push_back(EndAfter(5, Outcome::Value, 3, &ended));
        tasks.push_back(EndAfter(3, Outcome::Cancel, 4, &ended));
        Task<std::vector<int>> all = engine::WhenAll(std::move(tasks));
        // The frame count runs on from one round of the loop to the next, 0 in the first and 6 in
        // the second, so later frames are reckoned from here.
        const std::int64_t begin = engine::Time::FrameCount();
        Steps(2);
        ASSERT_TRUE(all.IsDone());
        EXPECT_EQ(all.IsCanceled(), first == Outcome::Cancel);
        ExpectFailureNaming(all, "load 2");
        // Reaches one frame beyond the end of the slowest task, so all four have had their turn.
        Steps(4);
        EXPECT_EQ(ended.size(), 4u) << "the others ran on";
        EXPECT_EQ(ended.back(), "3@" + std::to_string(begin + 5));
        // The message after << is evaluated only when the expectation fails, that is, when there
        // is an entry to show.
        EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
        // The abandoned tasks must also have given up their frames once they ended.
        EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
    }
}

TEST_F(WhenAll, VoidTasksFromAVectorOrAnArgumentList) {
    std::vector<std::string> ended;
    std::vector<Task<void>> tasks;
    tasks.push_back(EndAfterVoid(2, Outcome::Value, &ended));
    tasks.push_back(EndAfterVoid(1, Outcome::Value, &ended));
    Task<void> fromVector = engine::WhenAll(std::move(tasks));
    // When all arguments are void tasks the result is a plain Task<void>, not a tuple of empty
    // values.
    Task<void> fromArguments =
        engine::WhenAll(EndAfterVoid(1, Outcome::Value, &ended), EndAfterVoid(3, Outcome::Value, &ended));
    // The vector's slowest task needs two frames, the argument list's three, so only the first
    // whole is done here.
    Steps(2);
    EXPECT_TRUE(fromVector.IsDone());
    EXPECT_FALSE(fromArguments.IsDone());
    Step();
    EXPECT_TRUE(fromArguments.IsDone());
    EXPECT_FALSE(fromArguments.IsFaulted());

    Task<void> failing =
        engine::WhenAll(EndAfterVoid(5, Outcome::Value, &ended), EndAfterVoid(1, Outcome::Failure, &ended));
    // One frame is enough for the failure, although the other task would need five.
    Step();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), engine::Error);
}

Task<std::string> NameAfter(int frames, Outcome outcome, std::vector<std::string>* ended) {
    // A failure or cancellation passes through this co_await, so the string is built only for a
    // value.
    const int value = co_await EndAfter(frames, outcome, frames, ended);
    co_return "card " + std::to_string(value);
}

TEST_F(WhenAll, TasksOfDifferentTypesGiveATupleInArgumentOrder) {
    std::vector<std::string> ended;
    // A void task still takes its place in the tuple, as std::monostate, so positions match the
    // arguments.
    Task<std::tuple<int, std::string, std::monostate>> all =
        engine::WhenAll(EndAfter(2, Outcome::Value, 10, &ended), NameAfter(0, Outcome::Value, &ended),
                        EndAfterVoid(1, Outcome::Value, &ended));
    Step();
    EXPECT_FALSE(all.IsDone());
    Step();
    ASSERT_TRUE(all.IsDone());
    const auto& [count, name, nothing] = all.Result();
    EXPECT_EQ(count, 10);
    EXPECT_EQ(name, "card 0");
    (void)nothing;
    EXPECT_EQ(ended, (std::vector<std::string>{"0@0", "1@1", "10@2"}));
}

// As with a vector: the first failure or cancellation ends the whole, the others run on unreported.
TEST_F(WhenAll, TasksOfDifferentTypesFailFastAndLeaveTheOthersRunningUnreported) {
    for (Outcome first : {Outcome::Failure, Outcome::Cancel}) {
        SCOPED_TRACE(first == Outcome::Failure ? "failure" : "cancel");
        LogCapture capture;
        std::vector<std::string> ended;
        // The named task ends the whole in its first frame. Being of another type than its
        // neighbours, it checks that failing fast does not depend on the tasks sharing one type.
        // The others end after 2, 3 and 4 frames.
        auto all = engine::WhenAll(EndAfter(3, Outcome::Failure, 30, &ended), NameAfter(1, first, &ended),
                                   EndAfterVoid(4, Outcome::Cancel, &ended),
                                   EndAfter(2, Outcome::Value, 20, &ended));
        Step();
        ASSERT_TRUE(all.IsDone());
        EXPECT_EQ(all.IsCanceled(), first == Outcome::Cancel);
        ExpectFailureNaming(all, "load 1");
        Steps(4);
        EXPECT_EQ(ended.size(), 4u) << "the others ran on";
        EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
        EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
    }
}

// Takes the tasks by value, so they live in this coroutine's frame until they are moved into
// WhenAll. `results` is written only if the co_await returns.
Task<void> AwaitAll(std::vector<Task<int>> tasks, std::vector<int>* results) {
    *results = co_await engine::WhenAll(std::move(tasks));
}

// Stopping what awaits the whole (a routine's frame destroyed) leaves the tasks running safely.
TEST_F(WhenAll, DestroyingTheAwaiterLeavesTheTasksRunning) {
    std::vector<std::string> ended;
    std::vector<int> results;
    std::vector<Task<int>> tasks;
    tasks.push_back(EndAfter(1, Outcome::Value, 1, &ended));
    tasks.push_back(EndAfter(2, Outcome::Value, 2, &ended));
    const std::uint64_t frame = AwaitAll(std::move(tasks), &results).DetachWith([](std::exception_ptr) {});
    // True shows that the frame was still waiting and was stopped, not that it had already ended.
    EXPECT_TRUE(engine::detail::StopDetachedFrame(frame));
    Steps(3);
    // Both tasks logged their end after the awaiter was gone, while `results` stayed empty because
    // the code past its co_await never ran.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(results.empty());
}

} // namespace
