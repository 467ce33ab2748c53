// The real executable, run as a player runs it (headless, fixed frame time, its own data folder),
// from the system scene through the logo splash to the shipped start-up scene.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace {

// The game's binary sits in the build folder, one level above the test binaries.
std::filesystem::path GameExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "quillon";
}

struct GameRun {
    int exitCode = -1;
    std::string output; // stdout and stderr, interleaved
};

GameRun RunGame(const std::string& arguments) {
    GameRun run;
    const std::string command = "'" + GameExecutable().string() + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(StartupFlowProcess, TheGameRunsThroughTheLogoToTheStartupScene) {
    ASSERT_TRUE(std::filesystem::exists(GameExecutable())) << GameExecutable() << " is not built";
    enginetest::TempFolder data;
    const auto screenshot = data.Path() / "last-frame.png";
    // The logo takes a little over three seconds: 300 frames of 1/60 s leave the start-up scene
    // a good second of its own.
    const GameRun run = RunGame("--headless --fixed-dt --frames 300 --data-dir '" + data.Path().string() +
                                "' --screenshot '" + screenshot.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("start-up: loading 'CorporateLogo'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("start-up: the logo has played; loading 'Battle'"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

} // namespace
