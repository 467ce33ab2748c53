/*
 * Checks the text DescribeException gives for different kinds of thrown values, and that the log
 * uses the same text after naming where the exception escaped.
 */
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct DescribeCase {
    // Only labels a failed check.
    const char* name;
    std::exception_ptr error;
    std::string text;
};

TEST(Error, DescribeExceptionNamesWhatWasThrown) {
    // The empty pointer needs an answer of its own, because rethrowing a null exception_ptr is
    // undefined behaviour.
    const std::vector<DescribeCase> cases = {
        {"standard exception", std::make_exception_ptr(std::out_of_range("index 7 of 3")), "index 7 of 3"},
        {"engine error with context", std::make_exception_ptr(engine::Error("no row", "CardMaster")),
         "no row (CardMaster)"},
        {"cancellation", std::make_exception_ptr(engine::OperationCanceled("the view closed")),
         "canceled: the view closed"},
        {"not an exception", std::make_exception_ptr(42), "an unknown exception"},
        {"nothing", std::exception_ptr(), "no exception"},
    };
    for (const DescribeCase& c : cases) {
        EXPECT_EQ(engine::DescribeException(c.error), c.text) << c.name;
    }
}

// The log of an escaped exception words it the same way.
TEST(Error, AnEscapedExceptionIsLoggedWithItsDescription) {
    engine::LogCapture capture;
    engine::Log::Exception(std::make_exception_ptr(42), "OnUpdate");
    // Built without a message, so the default wording appears after the "canceled: " prefix.
    engine::Log::Exception(std::make_exception_ptr(engine::OperationCanceled()), "routine");
    const std::vector<engine::LogEntry> entries = capture.Entries();
    // Stops the test here if an entry is missing, since both are indexed below.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "unhandled error in OnUpdate: an unknown exception");
    EXPECT_EQ(entries[1].text, "unhandled error in routine: canceled: the operation was canceled");
}

} // namespace
