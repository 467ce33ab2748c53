#pragma once
// A failure reported by a Firebase service call: the service's integer error code and its message.
// Faulted tasks of the Firebase clients carry it; callers that keep the code catch this type.
#include <cstdint>
#include <string>

#include "engine/core/Error.h"

namespace KestrelFramework::Fw {

class FirebaseError : public engine::Error {
public:
    FirebaseError(std::int32_t errorCode, const std::string& message)
        : engine::Error(message), errorCode_(errorCode), message_(message) {}
    std::int32_t ErrorCode() const { return errorCode_; }
    const std::string& Message() const { return message_; }

private:
    std::int32_t errorCode_;
    std::string message_;
};

} // namespace KestrelFramework::Fw
