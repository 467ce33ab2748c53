#pragma once
// The text form of numbers in analytics parameters and remote values: always the invariant form
// (decimal point, no grouping), whatever the machine's locale. Integers in decimal; floats in the
// general format with up to seven significant digits; doubles in the shortest text that reads back
// as the same value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KestrelFramework::Fw {

class AnalyticsNumbers {
public:
    static std::string Format(float value);
    static std::string Format(double value);
    static std::string Format(std::int64_t value);
    // The whole text must be the number (surrounding blanks allowed); none otherwise or on overflow.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

} // namespace KestrelFramework::Fw
