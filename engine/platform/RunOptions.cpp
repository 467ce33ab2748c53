/*
 * Turns the argument list into a RunOptions in one left-to-right pass, starting from the defaults
 * in the struct. Parse matches each argument exactly, and options that take a value pull the next
 * argument through a local lambda that advances the loop index. Numbers go through ParseNumber,
 * which accepts only a complete match. The first bad argument ends the pass with a Failure
 * message, so a caller never gets half-filled options.
 */
#include "engine/platform/RunOptions.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

namespace {
// True only if the whole text is one number that fits T. from_chars skips no spaces and takes no
// leading plus sign, and it reports empty or out-of-range input as an error; the end check rejects
// leftovers, so "12x" fails after reading 12.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

const char* RunOptions::Usage() {
    return "usage: quillon [--headless] [--frames N] [--fixed-dt] [--seed N] [--data-dir DIR]\n"
           "               [--screenshot PATH] [--window WxH] [--locale L]";
}

Result<RunOptions> RunOptions::Parse(const std::vector<std::string>& arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            // Moving i here keeps the loop from reading the value as an option of its own.
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fixed-dt") {
            options.fixedDelta = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still gives a
            // Failure.
            options.help = true;
        } else if (argument == "--frames") {
            std::int64_t frames = 0;
            if (!value(text) || !ParseNumber(text, frames) || frames < 0) {
                return Result<RunOptions>::Failure("--frames needs a count of frames, 0 or more");
            }
            options.frames = frames;
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed)) {
                return Result<RunOptions>::Failure("--seed needs an unsigned number");
            }
            options.seed = seed;
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir) || options.dataDir.empty()) {
                return Result<RunOptions>::Failure("--data-dir needs a folder");
            }
        } else if (argument == "--screenshot") {
            if (!value(options.screenshotPath) || options.screenshotPath.empty()) {
                return Result<RunOptions>::Failure("--screenshot needs a file path");
            }
        } else if (argument == "--locale") {
            if (!value(options.locale) || options.locale.empty()) {
                return Result<RunOptions>::Failure("--locale needs a locale code");
            }
        } else if (argument == "--window") {
            auto x = std::string::npos;
            // The order of these tests matters: x must be found before substr uses it. For
            // "540x960" x is 3, giving "540" and "960"; "540x960x2" fails because "960x2" is not
            // wholly a number.
            if (!value(text) || (x = text.find('x')) == std::string::npos ||
                !ParseNumber(text.substr(0, x), options.windowWidth) ||
                !ParseNumber(text.substr(x + 1), options.windowHeight) || options.windowWidth <= 0 ||
                options.windowHeight <= 0) {
                return Result<RunOptions>::Failure("--window needs a size such as 540x960");
            }
        } else {
            return Result<RunOptions>::Failure(fmt::format("unknown option '{}'", argument));
        }
    }
    return options;
}

} // namespace engine
