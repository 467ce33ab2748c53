#pragma once
// What an Animator drives besides the Transform: the colour (and alpha) and the sprite shown by a
// component on the animated object, found with GetComponent (the first in add order). Renderers
// and UI images implement these; the Animator only calls them while it applies a sample.
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Sprite;

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    // Null shows no sprite.
    virtual void SetSprite(std::shared_ptr<const Sprite> sprite) = 0;
};

} // namespace engine
