#pragma once
// --screenshot PATH for the executable: Prepare right after the renderer is made (a window's
// frame is gone once presented, so it is told to keep a copy), Write once the loop has ended
// (the last frame as PNG). Both do nothing for an empty path.
#include <string>

namespace engine {

class Renderer;

class Screenshot {
public:
    static void Prepare(Renderer* renderer, const std::string& path);
    // False, logged, without a renderer that draws, or when the file cannot be written.
    static bool Write(Renderer* renderer, const std::string& path);
};

} // namespace engine
