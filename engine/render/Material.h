#pragma once
// How a surface is drawn: a plain struct made by template builders and scene builders (skyboxes,
// scrolling backgrounds), shared through std::shared_ptr by whoever draws with it. Everything
// drawn with one material shares its offset and colour; a surface that scrolls on its own is given
// its own copy (std::make_shared<Material>(*shared)).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a surface shows past its sprite's edges when the texture offset pulls them in: the sprite
// again (Repeat), or its edge texels stretched (Clamp).
enum class TextureWrapMode { Repeat, Clamp };

struct Material {
    std::string name;
    // In units of the sprite drawn (1 is its whole width or height); a scrolling material moves it
    // each frame. (0.5, 0) with a repeating U shows the sprite shifted left by half its width, its
    // left half wrapped round to the right.
    Vector2 mainTextureOffset;
    TextureWrapMode wrapModeU = TextureWrapMode::Repeat; // across
    TextureWrapMode wrapModeV = TextureWrapMode::Repeat; // up
    Color color = Color::White();
};

} // namespace engine
