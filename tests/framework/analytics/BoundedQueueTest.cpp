/*
 * Tests a first-in, first-out queue with an adjustable capacity, including what a full, an
 * over-full and an empty queue do.
 */
#include "framework/analytics/BoundedQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace {

using KestrelFramework::Fw::BoundedQueue;

std::vector<int> Items(const BoundedQueue<int>& queue) {
    return std::vector<int>(queue.begin(), queue.end());
}

TEST(BoundedQueue, EnqueueBeyondCapacityDropsTheOldest) {
    BoundedQueue<int> queue(3);
    for (int item : {1, 2, 3, 4}) {
        queue.Enqueue(item);
    }
    // The fourth item exceeds the capacity of 3, so 1 is dropped from the head.
    EXPECT_EQ(Items(queue), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Peek(), 2);
}

TEST(BoundedQueue, LoweringTheCapacityShrinksByOneItemPerEnqueueOnly) {
    BoundedQueue<int> queue(3);
    for (int item : {1, 2, 3, 4}) {
        queue.Enqueue(item);
    }
    queue.SetCapacity(1);
    EXPECT_EQ(queue.Capacity(), 1);
    EXPECT_EQ(Items(queue), (std::vector<int>{2, 3, 4}));
    queue.Enqueue(5);
    // The enqueue drops only 2 and adds 5, so the queue still holds three items although its
    // capacity is 1.
    EXPECT_EQ(Items(queue), (std::vector<int>{3, 4, 5}));
}

TEST(BoundedQueue, DequeueTakesTheHeadAndAnEmptyQueueRefuses) {
    BoundedQueue<int> queue(2);
    queue.Enqueue(7);
    queue.Enqueue(8);
    EXPECT_EQ(queue.Dequeue(), 7);
    EXPECT_EQ(queue.Dequeue(), 8);
    EXPECT_EQ(queue.Count(), 0);
    // Takes in whatever the two refused calls log; the test expects nothing of it.
    engine::LogCapture capture;
    EXPECT_THROW(queue.Dequeue(), engine::AssertionFailure);
    EXPECT_THROW(queue.Peek(), engine::AssertionFailure);
}

} // namespace
