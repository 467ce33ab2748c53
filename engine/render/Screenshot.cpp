/*
 * Saves the last drawn frame: Write rules out an empty path, an absent or null renderer and a
 * frame count of zero, in that order, before SavePng decides the result.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

void Screenshot::Prepare(Renderer* renderer, const std::string& path) {
    if (renderer && !path.empty()) {
        renderer->SetRetainLastFrame(true);
    }
}

bool Screenshot::Write(Renderer* renderer, const std::string& path) {
    if (path.empty()) {
        // No screenshot was asked for, which counts as success.
        return true;
    }
    if (!renderer || renderer->IsNull()) {
        Log::Error("Screenshot: nothing is drawn, so " + path + " cannot be written");
        return false;
    }
    if (renderer->FrameCount() == 0) {
        Log::Error("Screenshot: no frame was drawn before writing " + path);
        return false;
    }
    return renderer->SavePng(path);
}

} // namespace engine
