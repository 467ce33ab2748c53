#include <gtest/gtest.h>

#include "engine/core/TestReset.h"

namespace {
// Process-wide state starts fresh for every test, so a binary passes whole and shuffled.
class ResetListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::TestReset::RunAll(); }
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetListener());
    return RUN_ALL_TESTS();
}
