#pragma once
// Stretches the UI rectangle of its own object over exactly the screen's safe area, once, when
// the component starts: a screen's content root carries it so that nothing sits under a notch or
// a rounded corner. It does not follow later changes of orientation or safe area. Its object must
// be a UI object.
#include "engine/scene/Component.h"

namespace Orrin::Game {

class CanvasSafeAreaAdjuster : public engine::Component {
protected:
    // A display resolution reported with a zero width or height leaves the rectangle as it was.
    void OnStart() override;
};

} // namespace Orrin::Game
