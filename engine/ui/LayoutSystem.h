#pragma once
// The UI's Layout-phase system (step 10 of the frame, before drawing): refreshes every root
// canvas's root rect from the screen and rebuilds its layout (LayoutRebuilder). Attached to the
// Engine by CanvasRegistry together with the canvas drawing.
namespace engine::ui {

class LayoutSystem {
public:
    static void Run();
};

} // namespace engine::ui
