#pragma once
// Sprites made by code from small JSON descriptions (assets/art/*.json): a canvas size and
// layers composed in order, each a shape (rect, roundedRect, circle, ellipse, ring, polygon,
// star, line, glyph) with a fill (a colour, a linear or a radial gradient), an optional outline,
// opacity and a transform (offset, rotation, scale about an origin, mirrorX). Coordinates are
// canvas pixels, y-up from the bottom-left. A description with a missing or wrong field logs one
// line naming the asset and the field and gives the magenta placeholder; nothing throws.
// Every call makes a new Sprite that owns (shares) its new texture.
//
// {"size": [128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 192, "border": [l, b, r, t],
//  "layers": [{"shape": "circle", "center": [64, 64], "radius": 56,
//              "fill": {"type": "radial", "center": [50, 80], "radius": 70,
//                       "colors": ["#FFE27A", "#E0A020"]},
//              "outline": {"width": 6, "color": "#8A5A10"}},
//             {"shape": "glyph", "text": "$", "fontSize": 64, "bold": true, "center": [64, 64],
//              "fill": "#FFF6D0", "rotation": 10}]}
// Gradients: "colors" evenly spaced, or "stops": [{"offset": 0, "color": "#..."}, ...].
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteFactory {
public:
    static std::shared_ptr<Sprite> FromJson(const nlohmann::json& description, const std::string& name);
    // Text that is not JSON is logged (one line) and gives the placeholder too.
    static std::shared_ptr<Sprite> FromText(std::string_view text, const std::string& name);
    // The pixels alone; null after the one log line.
    static std::optional<Image> Rasterize(const nlohmann::json& description, const std::string& name);
    // Registers the catalogue's "sprite" type: a catalogue entry's file is one description.
    static void RegisterLoader();
};

} // namespace engine
