#pragma once
// One remote value as the remote-configuration service hands it out: the stored text and its
// readings as bool, integer, float, text and bytes. A text that is no number reads 0; a bool reads
// true for "1", "true", "t", "yes", "y" and "on" (any case), false otherwise. Numbers are read in the
// invariant form. A plain value; a missing key reads as the empty text.
#include <cstdint>
#include <string>
#include <vector>

namespace KestrelFramework::Fw {

class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}

    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    std::vector<std::uint8_t> ByteArrayValue() const;

private:
    std::string text_;
};

} // namespace KestrelFramework::Fw
