#pragma once
// A value or the text of why there is none: the answer of a synchronous operation that can fail.
// The failure has already been logged by whoever made it; the text is for callers that show it.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

template <class T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result Failure(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }
    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& {
        ENGINE_ASSERT(Ok(), "Result::Value on a failure: " + error_);
        return *value_;
    }
    T&& Value() && {
        ENGINE_ASSERT(Ok(), "Result::Value on a failure: " + error_);
        return std::move(*value_);
    }
    const T* operator->() const { return &Value(); }
    const T& operator*() const { return Value(); }
    const std::string& ErrorText() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

} // namespace engine
