/*
 * Turns a JSON drawing description into pixels and then into a sprite. FromText parses, FromJson
 * calls Build, and Build checks the top-level fields before it hands the layers, in list order, to
 * DrawLayer, which reads style and shape and draws on one shared ArtCanvas. The small readers
 * carry a field path down with them, so an error deep inside can name its place. The first bad
 * field throws DescriptionError and the partly drawn canvas is dropped; FromJson then answers with
 * a placeholder, Rasterize with an empty optional.
 */
#include "engine/render/SpriteFactory.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {
using nlohmann::json;

// Bounds each canvas side, the font size and the outline width, so one mistyped number cannot
// demand a huge allocation. A full 4096 x 4096 image at 4 bytes a pixel is already 64 MiB.
constexpr int kMaxSide = 4096;
// A glyph larger than any canvas is a mistake; the font rasteriser would allocate for it first.
constexpr int kMaxFontSize = kMaxSide;

// Thrown inside the reader and caught at the top, so each bad description is one log line.
struct DescriptionError {
    // Full path of the offending value, such as layers[2].fill.stops[0].color.
    std::string field;
    // Phrased to follow the field name directly in the log line, as in "size is missing".
    std::string problem;
};

// Top-level fields pass an empty path and get no leading dot: "" and "size" give "size", while
// "layers[0]" and "fill" give "layers[0].fill".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// The pointer refers into the object, so it is good only while the description lives unchanged. A
// key present with the value null is found, not treated as absent, and then fails the caller's
// type check.
const json* Find(const json& object, std::string_view key) {
    auto found = object.find(std::string(key));
    return found == object.end() ? nullptr : &*found;
}

const json& Require(const json& object, const std::string& path, std::string_view key) {
    const json* value = Find(object, key);
    if (!value) {
        throw DescriptionError{Join(path, key), "is missing"};
    }
    return *value;
}

float AsNumber(const json& value, const std::string& field) {
    if (!value.is_number()) {
        throw DescriptionError{field, "should be a number"};
    }
    // Range-checked before it narrows: a value beyond float's range is refused, not made infinite.
    const std::optional<float> number = Json::FloatIn(value);
    if (!number) {
        throw DescriptionError{field, "is out of range"};
    }
    return *number;
}

// An empty fallback makes the field required. The fallback stands in only for an absent key; a
// value of the wrong type or out of range still throws.
float Number(const json& object, const std::string& path, std::string_view key,
             std::optional<float> fallback) {
    const json* value = Find(object, key);
    if (!value) {
        if (!fallback) {
            throw DescriptionError{Join(path, key), "is missing"};
        }
        return *fallback;
    }
    return AsNumber(*value, Join(path, key));
}

float Positive(const json& object, const std::string& path, std::string_view key,
               std::optional<float> fallback) {
    const float value = Number(object, path, key, fallback);
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused along with zero and negatives.
    if (!(value > 0.0f)) {
        throw DescriptionError{Join(path, key), "should be positive"};
    }
    return value;
}

Vector2 AsVector(const json& value, const std::string& field) {
    // Both element types are tested here so that a wrong one is reported against the whole pair.
    // After that AsNumber can fail only on range, and then names the element, as in size[1].
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw DescriptionError{field, "should be [x, y]"};
    }
    return {AsNumber(value[0], field + "[0]"), AsNumber(value[1], field + "[1]")};
}

Vector2 VectorField(const json& object, const std::string& path, std::string_view key,
                    std::optional<Vector2> fallback) {
    const json* value = Find(object, key);
    if (!value) {
        if (!fallback) {
            throw DescriptionError{Join(path, key), "is missing"};
        }
        return *fallback;
    }
    return AsVector(*value, Join(path, key));
}

Color AsColor(const json& value, const std::string& field) {
    // A value that is not a string becomes an empty optional, so it ends in the same error as text
    // that does not parse as a colour.
    auto color = value.is_string() ? Color::TryParseHex(value.get<std::string>()) : std::nullopt;
    if (!color) {
        throw DescriptionError{field, "should be a colour like \"#RRGGBB\" or \"#RRGGBBAA\""};
    }
    return *color;
}

// A plain string is a solid colour; an object is a gradient whose type picks the geometry fields
// and whose colours come from either "colors" or "stops". Used for fills and outlines alike, so
// both accept gradients.
ArtPaint AsPaint(const json& value, const std::string& field) {
    if (value.is_string()) {
        return ArtPaint::Solid(AsColor(value, field));
    }
    if (!value.is_object()) {
        throw DescriptionError{field, "should be a colour or a gradient object"};
    }
    const json& type = Require(value, field, "type");
    ArtPaint paint;
    if (type == "linear") {
        paint.kind = ArtPaint::Kind::Linear;
        paint.from = VectorField(value, field, "from", std::nullopt);
        paint.to = VectorField(value, field, "to", std::nullopt);
    } else if (type == "radial") {
        paint.kind = ArtPaint::Kind::Radial;
        paint.from = VectorField(value, field, "center", std::nullopt);
        paint.radius = Positive(value, field, "radius", std::nullopt);
    } else {
        throw DescriptionError{Join(field, "type"), "should be \"linear\" or \"radial\""};
    }
    // When both lists are given, "colors" wins and "stops" is not read.
    if (const json* colors = Find(value, "colors")) {
        if (!colors->is_array() || colors->size() < 2) {
            throw DescriptionError{Join(field, "colors"), "should list at least two colours"};
        }
        // Spreads the colours evenly from 0 to 1: three colours have last = 2 and land at 0, 0.5
        // and 1. The minimum of two checked above keeps this divisor from being zero.
        const float last = static_cast<float>(colors->size() - 1);
        for (std::size_t i = 0; i < colors->size(); ++i) {
            paint.stops.emplace_back(
                static_cast<float>(i) / last,
                AsColor((*colors)[i], Join(field, "colors") + "[" + std::to_string(i) + "]"));
        }
    } else if (const json* stops = Find(value, "stops")) {
        if (!stops->is_array() || stops->empty()) {
            throw DescriptionError{Join(field, "stops"), "should list at least one stop"};
        }
        for (std::size_t i = 0; i < stops->size(); ++i) {
            const std::string stopField = Join(field, "stops") + "[" + std::to_string(i) + "]";
            const json& stop = (*stops)[i];
            if (!stop.is_object()) {
                throw DescriptionError{stopField, "should be {\"offset\": n, \"color\": \"#RRGGBB\"}"};
            }
            const float offset = Number(stop, stopField, "offset", std::nullopt);
            // Stops must come in rising order; equal neighbours pass, so 0, 0.5, 0.5, 1 is
            // accepted and 0.5, 0.2 is refused at the second stop.
            if (!paint.stops.empty() && offset < paint.stops.back().first) {
                throw DescriptionError{Join(stopField, "offset"), "should not be below the previous stop's"};
            }
            paint.stops.emplace_back(offset,
                                     AsColor(Require(stop, stopField, "color"), Join(stopField, "color")));
        }
    } else {
        throw DescriptionError{Join(field, "colors"), "is missing (or give \"stops\")"};
    }
    return paint;
}

// Takes ownership of the surface and frees it, so the caller must not touch it afterwards. The
// surface has to hold 4 bytes a pixel in the channel order Image uses, because the bytes are
// copied without conversion.
Image MaskFromSurface(SDL_Surface* surface) {
    Image image(surface->w, surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // Copied row by row because a surface's pitch may be wider than its pixels, while the
        // image's rows are packed with no gap.
        std::memcpy(image.pixels.data() +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->w),
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    return image;
}

// Alternates outer and inner corners at equal angles. Five points give ten corners 36 degrees
// apart: corner 0 at 90 degrees on the outer radius, corner 1 at 126 degrees on the inner one, and
// so on round.
std::vector<Vector2> StarPoints(Vector2 center, int points, float outer, float inner) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // The first point is straight up; corners go counter-clockwise.
        const float angle = Mathf::PI / 2.0f + static_cast<float>(i) * Mathf::PI / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(center.x + radius * Mathf::Cos(angle), center.y + radius * Mathf::Sin(angle));
    }
    return corners;
}

// Reads the shape of a layer; sets `hasCenter` when the shape has a natural centre.
ArtShape ReadShape(const json& layer, const std::string& path, float outlineWidth, bool& hasCenter) {
    const json& shapeValue = Require(layer, path, "shape");
    // A shape that is not a string becomes an empty kind, matches no branch and ends in the error
    // that lists the valid names.
    const std::string kind = shapeValue.is_string() ? shapeValue.get<std::string>() : std::string();
    ArtShape shape;
    hasCenter = true;
    if (kind == "rect" || kind == "roundedRect") {
        shape.kind = ArtShape::Kind::Box;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        shape.size = VectorField(layer, path, "size", std::nullopt);
        if (!(shape.size.x > 0.0f) || !(shape.size.y > 0.0f)) {
            throw DescriptionError{Join(path, "size"), "should be positive"};
        }
        // A roundedRect must give a positive radius. A plain rect may leave it out for square
        // corners, and since that read lets negatives through, the check below is needed for it.
        shape.radius = kind == "roundedRect" ? Positive(layer, path, "radius", std::nullopt)
                                             : Number(layer, path, "radius", 0.0f);
        if (shape.radius < 0.0f) {
            throw DescriptionError{Join(path, "radius"), "should not be negative"};
        }
    } else if (kind == "circle") {
        shape.kind = ArtShape::Kind::Ellipse;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        const float radius = Positive(layer, path, "radius", std::nullopt);
        // For an ellipse the size holds the two radii, not the full width and height as it does
        // for a box.
        shape.size = {radius, radius};
    } else if (kind == "ellipse") {
        shape.kind = ArtShape::Kind::Ellipse;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        shape.size = VectorField(layer, path, "radii", std::nullopt);
        if (!(shape.size.x > 0.0f) || !(shape.size.y > 0.0f)) {
            throw DescriptionError{Join(path, "radii"), "should be positive"};
        }
    } else if (kind == "ring") {
        shape.kind = ArtShape::Kind::Ring;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        shape.radius = Positive(layer, path, "radius", std::nullopt);
        shape.width = Positive(layer, path, "width", std::nullopt);
    } else if (kind == "polygon") {
        shape.kind = ArtShape::Kind::Polygon;
        // A free polygon names no centre, so DrawLayer falls back to the middle of the canvas for
        // the default origin.
        hasCenter = false;
        const json& points = Require(layer, path, "points");
        if (!points.is_array() || points.size() < 3) {
            throw DescriptionError{Join(path, "points"), "should list at least three [x, y] points"};
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            shape.points.push_back(AsVector(points[i], Join(path, "points") + "[" + std::to_string(i) + "]"));
        }
    } else if (kind == "star") {
        shape.kind = ArtShape::Kind::Polygon;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        const json& count = Require(layer, path, "points");
        // Here "points" is a count, where a polygon has a list under the same key. The upper limit
        // of 64 keeps a star to 128 corners.
        const std::optional<int> points = Json::IntegerIn<int>(count, 3, 64);
        if (!points) {
            throw DescriptionError{Join(path, "points"), "should be a whole number of points from 3 to 64"};
        }
        const float outer = Positive(layer, path, "radius", std::nullopt);
        const float inner = Positive(layer, path, "innerRadius", std::nullopt);
        shape.points = StarPoints(shape.center, *points, outer, inner);
    } else if (kind == "line") {
        shape.kind = ArtShape::Kind::Segment;
        const Vector2 from = VectorField(layer, path, "from", std::nullopt);
        const Vector2 to = VectorField(layer, path, "to", std::nullopt);
        shape.points = {from, to};
        // The midpoint serves as the default origin: a line from (0, 0) to (10, 4) is centred on
        // (5, 2).
        shape.center = (from + to) / 2.0f;
        shape.width = Positive(layer, path, "width", std::nullopt);
    } else if (kind == "glyph") {
        shape.kind = ArtShape::Kind::Mask;
        shape.center = VectorField(layer, path, "center", std::nullopt);
        const json& text = Require(layer, path, "text");
        if (!text.is_string() || text.get<std::string>().empty()) {
            throw DescriptionError{Join(path, "text"), "should be a non-empty string"};
        }
        TextStyle style;
        const float fontSize = Positive(layer, path, "fontSize", std::nullopt);
        // Tested on the float before it is rounded, since converting a float beyond int's range is
        // undefined.
        if (fontSize > kMaxFontSize) {
            throw DescriptionError{Join(path, "fontSize"),
                                   "should be at most " + std::to_string(kMaxFontSize)};
        }
        style.size = Mathf::RoundToInt(fontSize);
        if (const json* bold = Find(layer, "bold")) {
            if (!bold->is_boolean()) {
                throw DescriptionError{Join(path, "bold"), "should be true or false"};
            }
            style.face = bold->get<bool>() ? FontFace::Bold : FontFace::Regular;
        }
        // The last argument is the outline width in pixels; 0 asks for the bare letters. The
        // returned surface is ours, and MaskFromSurface frees it.
        SDL_Surface* fill = Fonts::RenderMask(text.get<std::string>(), style, 0);
        if (!fill) {
            throw DescriptionError{Join(path, "text"),
                                   "could not be rendered (is fonts-dejavu-core installed?)"};
        }
        shape.fillMask = MaskFromSurface(fill);
        // The font's outline is measured in whole pixels, so a width of 2.6 asks for 3 and a width
        // of 0.4 rounds to 0 and makes no outline mask.
        const int outline = Mathf::RoundToInt(outlineWidth);
        if (outline > 0) {
            if (SDL_Surface* ring = Fonts::RenderMask(text.get<std::string>(), style, outline)) {
                shape.outlineMask = MaskFromSurface(ring);
            }
        }
    } else {
        throw DescriptionError{Join(path, "shape"),
                               "should be one of rect, roundedRect, circle, ellipse, ring, "
                               "polygon, star, line, glyph"};
    }
    return shape;
}

// Reads and checks one layer completely, then draws it. The outline comes before the shape because
// a glyph needs the outline width to render its second mask.
void DrawLayer(ArtCanvas& canvas, const json& layer, const std::string& path) {
    if (!layer.is_object()) {
        throw DescriptionError{path, "should be an object"};
    }
    ArtLayerStyle style;
    if (const json* outline = Find(layer, "outline")) {
        const std::string field = Join(path, "outline");
        if (!outline->is_object()) {
            throw DescriptionError{field, "should be {\"width\": n, \"color\": ...}"};
        }
        style.outlineWidth = Positive(*outline, field, "width", std::nullopt);
        if (style.outlineWidth > kMaxSide) {
            throw DescriptionError{Join(field, "width"), "should be at most " + std::to_string(kMaxSide)};
        }
        style.outline = AsPaint(Require(*outline, field, "color"), Join(field, "color"));
    }
    if (const json* fill = Find(layer, "fill")) {
        style.fill = AsPaint(*fill, Join(path, "fill"));
    } else {
        // A layer without a fill is allowed only as a bare outline; with neither there would be
        // nothing to draw, which is reported as a missing fill.
        style.hasFill = false;
        if (style.outlineWidth <= 0.0f) {
            throw DescriptionError{Join(path, "fill"), "is missing (a layer needs a fill or an outline)"};
        }
    }
    bool hasCenter = false;
    const ArtShape shape = ReadShape(layer, path, style.outlineWidth, hasCenter);
    style.opacity = Number(layer, path, "opacity", 1.0f);
    if (style.opacity < 0.0f || style.opacity > 1.0f) {
        throw DescriptionError{Join(path, "opacity"), "should be from 0 to 1"};
    }
    const Vector2 canvasCenter(static_cast<float>(canvas.Width()) / 2.0f,
                               static_cast<float>(canvas.Height()) / 2.0f);
    // An origin in the description overrides both defaults. For a polygon on a 1024 x 512 canvas
    // the default is (512, 256); the other shapes use their own centre.
    style.origin = VectorField(layer, path, "origin", hasCenter ? shape.center : canvasCenter);
    style.offset = VectorField(layer, path, "offset", Vector2::Zero());
    style.rotationDegrees = Number(layer, path, "rotation", 0.0f);
    if (const json* scale = Find(layer, "scale")) {
        // A single number scales both axes alike, so 2 means [2, 2].
        if (scale->is_number()) {
            const float both = AsNumber(*scale, Join(path, "scale"));
            style.scale = Vector2(both, both);
        } else {
            style.scale = AsVector(*scale, Join(path, "scale"));
        }
        // A zero factor would flatten the layer to nothing and has no inverse. Negative factors
        // pass.
        if (style.scale.x == 0.0f || style.scale.y == 0.0f) {
            throw DescriptionError{Join(path, "scale"), "should not be zero"};
        }
    }
    if (const json* mirror = Find(layer, "mirrorX")) {
        if (!mirror->is_boolean()) {
            throw DescriptionError{Join(path, "mirrorX"), "should be true or false"};
        }
        style.mirrorX = mirror->get<bool>();
    }
    if (const json* blend = Find(layer, "blend")) {
        // Comparing JSON with text is false for other types, so a number or null here is refused
        // as well.
        if (*blend != "normal" && *blend != "erase") {
            throw DescriptionError{Join(path, "blend"), "should be \"normal\" or \"erase\""};
        }
        style.erase = *blend == "erase";
    }
    // The canvas is touched only after every field of the layer has been accepted.
    canvas.Draw(shape, style);
}

// What a description yields before any texture exists, which lets Rasterize hand out the pixels
// alone while FromJson adds the texture.
struct Built {
    Image image;
    Vector2 pivot;
    float pixelsPerUnit;
    Vector4 border;
};

// Reads the top level with an empty path, checks size, pivot, density and border before any
// drawing, then draws the layers. It returns a complete result or throws DescriptionError.
Built Build(const json& description) {
    if (!description.is_object()) {
        throw DescriptionError{"(description)", "should be a JSON object"};
    }
    const Vector2 size = VectorField(description, "", "size", std::nullopt);
    // The range is checked on the floats, before they become pixel counts.
    const auto inRange = [](float side) { return side >= 0.5f && side < kMaxSide + 0.5f; };
    // A side out of range becomes 0 and is refused just below, so no huge float reaches the
    // conversion to int. For example 4096.4 rounds to 4096 and passes, while 4097 becomes 0. The
    // test after rounding also catches a side of 0.5 if it rounds down.
    const int width = inRange(size.x) ? Mathf::RoundToInt(size.x) : 0;
    const int height = inRange(size.y) ? Mathf::RoundToInt(size.y) : 0;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw DescriptionError{"size", "should be from 1 to " + std::to_string(kMaxSide) + " pixels a side"};
    }
    Built built;
    built.pivot = VectorField(description, "", "pivot", Vector2(0.5f, 0.5f));
    built.pixelsPerUnit = Positive(description, "", "pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
    if (const json* border = Find(description, "border")) {
        if (!border->is_array() || border->size() != 4) {
            throw DescriptionError{"border", "should be [left, bottom, right, top]"};
        }
        float sides[4];
        for (std::size_t i = 0; i < 4; ++i) {
            sides[i] = AsNumber((*border)[i], "border[" + std::to_string(i) + "]");
            if (sides[i] < 0.0f) {
                throw DescriptionError{"border[" + std::to_string(i) + "]", "should not be negative"};
            }
        }
        // Opposite sides are added together so that the fixed edges cannot overlap: in a width of
        // 100, left 60 with right 40 fits exactly, and 60 with 41 is refused.
        if (sides[0] + sides[2] > static_cast<float>(width) ||
            sides[1] + sides[3] > static_cast<float>(height)) {
            throw DescriptionError{"border", "should fit inside the size"};
        }
        // The vector keeps the list's order: x left, y bottom, z right, w top, as Sprite expects.
        built.border = {sides[0], sides[1], sides[2], sides[3]};
    }
    const json& layers = Require(description, "", "layers");
    if (!layers.is_array() || layers.empty()) {
        throw DescriptionError{"layers", "should list at least one layer"};
    }
    ArtCanvas canvas(width, height);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // All layers share the one canvas, so their order in the list matters, and the index goes
        // into the path to tell them apart in errors.
        DrawLayer(canvas, layers[i], "layers[" + std::to_string(i) + "]");
    }
    built.image = canvas.ToImage();
    return built;
}

void LogProblem(const std::string& name, const DescriptionError& error) {
    Log::Error("Sprite art '" + name + "': " + error.field + " " + error.problem + "; using the placeholder");
}
} // namespace

// The whole description is checked, pivot and border included, although only the image is
// returned. Only DescriptionError is caught; other exceptions, such as a failed allocation, reach
// the caller.
std::optional<Image> SpriteFactory::Rasterize(const nlohmann::json& description, const std::string& name) {
    try {
        return Build(description).image;
    } catch (const DescriptionError& error) {
        LogProblem(name, error);
        return std::nullopt;
    }
}

std::shared_ptr<Sprite> SpriteFactory::FromJson(const nlohmann::json& description, const std::string& name) {
    try {
        Built built = Build(description);
        auto texture = Texture::FromImage(built.image, name);
        // Read before the texture is moved into the sprite below, which leaves the local pointer
        // empty.
        const Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height()));
        return std::make_shared<Sprite>(std::move(texture), rect, built.pivot, built.pixelsPerUnit,
                                        built.border, name);
    } catch (const DescriptionError& error) {
        LogProblem(name, error);
        // The placeholder keeps the requested name, so the sprite can still be matched to the
        // logged error.
        return Sprite::Placeholder(name);
    }
}

std::shared_ptr<Sprite> SpriteFactory::FromText(std::string_view text, const std::string& name) {
    // No callback, and exceptions switched off: malformed text comes back as a discarded value to
    // test for, instead of a throw that the handler in FromJson would not catch.
    json description = json::parse(text, nullptr, false);
    if (description.is_discarded()) {
        Log::Error("Sprite art '" + name + "': the description is not valid JSON; using the placeholder");
        return Sprite::Placeholder(name);
    }
    return FromJson(description, name);
}

// Has to run before the catalogue is asked for a "sprite" through this loader. The asset's address
// becomes the sprite's name and so appears in any error logged for its art.
void SpriteFactory::RegisterLoader() {
    Assets::RegisterLoader("sprite", [](const AssetSource& source) -> std::shared_ptr<Asset> {
        // A missing file is a failed load (the catalogue reports it); bad art inside a file that
        // exists is the placeholder, so a typo in one description never stops the game.
        return FromText(source.ReadText(), source.address);
    });
}

} // namespace engine
