// The game's executable: parses the command line and boots.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/RunOptions.h"
#include "game/app/Boot.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name: an argc of 3 gives two arguments.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto options = engine::RunOptions::Parse(arguments);
    if (!options) {
        std::fprintf(stderr, "quillon: %s\n%s\n", options.ErrorText().c_str(), engine::RunOptions::Usage());
        return 2;
    }
    // Read only after the error check, since a failed parse leaves no options to look into.
    if (options->help) {
        std::printf("%s\n", engine::RunOptions::Usage());
        return 0;
    }
    // Boot's result becomes the process's exit code.
    return Orrin::Game::Boot(*options);
}
