#pragma once
// The error model: an asynchronous operation that fails completes its Task with an engine::Error
// (a text and the context it happened in); a cancellation is engine::OperationCanceled.
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text, std::string context = {})
        : std::runtime_error(context.empty() ? text : text + " (" + context + ")"),
          context_(std::move(context)) {}
    const std::string& Context() const { return context_; }

private:
    std::string context_;
};

struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("the operation was canceled") {}
    explicit OperationCanceled(const std::string& text) : std::runtime_error(text) {}
};

// The text of a caught exception, for a log line: what() of a std::exception, prefixed with
// "canceled: " for an OperationCanceled; "an unknown exception" for anything else thrown, and
// "no exception" for a null pointer. The one place that turns an exception into words.
std::string DescribeException(const std::exception_ptr& error);

} // namespace engine
