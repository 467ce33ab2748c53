/*
 * Writes numbers as text and reads them back independently of the locale. Both parsers trim the
 * text, drop a leading plus and then require from_chars to consume everything that is left.
 */
#include "framework/analytics/AnalyticsNumbers.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace KestrelFramework::Fw {

namespace {
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " 42\n" first is 1 and last is 2, so the length is 2.
    return text.substr(first, last - first + 1);
}
} // namespace

// fmt never consults the locale unless asked to, which is what keeps these invariant.
std::string AnalyticsNumbers::Format(float value) {
    // Seven significant digits: 0.1f gives 0.1, and 16777216 gives 1.677722e+07.
    return fmt::format("{:.7g}", value);
}

std::string AnalyticsNumbers::Format(double value) {
    return fmt::format("{}", value);
}

std::string AnalyticsNumbers::Format(std::int64_t value) {
    return fmt::format("{}", value);
}

std::optional<std::int64_t> AnalyticsNumbers::ParseInt64(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the p and 9223372036854775808 overflows, so both give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> AnalyticsNumbers::ParseDouble(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" do parse, so callers can receive non-finite values.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace KestrelFramework::Fw
