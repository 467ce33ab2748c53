#pragma once
// Shared helpers of the render tests: a small software renderer, solid textures, turned quads and
// colour comparisons with a tolerance for 8-bit rounding.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace rendertest {

// A rectangle of half-extents `half` around `center`, turned counter-clockwise by `degrees`.
inline engine::Quad Turned(engine::Vector2 center, engine::Vector2 half, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    const float c = engine::Mathf::Cos(radians);
    const float s = engine::Mathf::Sin(radians);
    const engine::Vector2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    engine::Quad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad.corners[i] = {center.x + local[i].x * c - local[i].y * s,
                           center.y + local[i].x * s + local[i].y * c};
    }
    return quad;
}

inline std::unique_ptr<engine::SoftwareRenderer> MakeSoftware(int width, int height) {
    engine::SoftwareRendererOptions options;
    options.width = width;
    options.height = height;
    auto renderer = engine::SoftwareRenderer::Create(options);
    EXPECT_NE(renderer, nullptr);
    return renderer;
}

inline std::shared_ptr<engine::Texture> SolidTexture(int width, int height, engine::Rgba8 color) {
    return engine::Texture::FromImage(engine::Image(width, height, color));
}

inline testing::AssertionResult Near(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance = 3) {
    auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ", " << int(expected.a) << ")";
    }
    return testing::AssertionSuccess();
}

inline std::string TempPath(const std::string& name) {
    return testing::TempDir() + "render-" + std::to_string(::getpid()) + "-" + name;
}

// A PNG file read back as an Image (rows from the bottom, as Image counts them); empty, with a
// test failure, when it cannot be read.
inline engine::Image LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        ADD_FAILURE() << "cannot convert " << path << ": " << SDL_GetError();
        return {};
    }
    engine::Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) { // the file's rows run from the top
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            image.At(x, rgba->h - 1 - y) = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace rendertest
