#pragma once
// An 8-bit RGBA picture held in memory: what ReadPixels answers and what generated art is packed
// into before it becomes a Texture. Rows are stored top row first (the order SDL and PNG use);
// At(x, y) counts y from the bottom row, like every other coordinate in the engine.
#include <cstdint>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/math/Color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels; // width * height, top row first

    Image() = default;
    Image(int width, int height, Rgba8 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // y from the bottom row.
    Rgba8 At(int x, int y) const {
        ENGINE_ASSERT(Contains(x, y), "Image::At out of range");
        return pixels[Index(x, y)];
    }
    Rgba8& At(int x, int y) {
        ENGINE_ASSERT(Contains(x, y), "Image::At out of range");
        return pixels[Index(x, y)];
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

} // namespace engine
