#pragma once
// What the store's kill test writes: every save holds a counter and a long text derived from it
// alone, so a torn file, or one mixing two saves, never reads as a whole save. Shared by the test
// and the writer it runs as its child (tests/tools/store_kill_writer.cpp).
#include <cstdint>
#include <string>
#include <string_view>

namespace storekill {

inline constexpr std::string_view kCounterKey = "kill.counter";
inline constexpr std::string_view kTextKey = "kill.text";
// The writer reports on this descriptor, 4 bytes at once: a finished save as its counter, the start
// of a save's file write as WritingReport(counter).
inline constexpr int kReportFd = 3;
// Enough lines that writing them takes a while, so kills often land inside a write.
inline constexpr int kLines = 4000;

// Negative for every counter, 0 included (a write while opening), so never a finished save.
inline constexpr std::int32_t WritingReport(std::int32_t counter) {
    return -1 - counter;
}

inline std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Lines of "<counter>:<line>:<hash of both>", about 120 KB.
inline std::string SaveText(std::int32_t counter) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(kLines) * 32);
    const std::string prefix = std::to_string(counter) + ":";
    for (int line = 0; line < kLines; ++line) {
        text += prefix;
        text += std::to_string(line);
        text += ':';
        std::uint64_t hash =
            Mix((static_cast<std::uint64_t>(counter) << 32) ^ static_cast<std::uint64_t>(line));
        for (int digit = 0; digit < 16; ++digit, hash >>= 4) {
            text += kDigits[hash & 0xf];
        }
        text += '\n';
    }
    return text;
}

} // namespace storekill
