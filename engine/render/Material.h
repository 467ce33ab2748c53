#pragma once
// How a surface is drawn: a plain struct made by template builders and scene builders (skyboxes,
// scrolling backgrounds), shared through std::shared_ptr by whoever draws with it.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Material {
    std::string name;
    Vector2 mainTextureOffset; // in texture units; a scrolling material moves it each frame
    Color color = Color::White();
};

} // namespace engine
