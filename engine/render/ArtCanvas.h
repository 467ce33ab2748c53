#pragma once
// The CPU rasteriser behind generated art: shapes composed in order into a premultiplied float
// RGBA buffer, y-up with the origin at the bottom-left pixel corner. Edges are anti-aliased by
// coverage from the signed distance to the edge (one pixel of smoothing). SpriteFactory reads a
// description into ArtShape, ArtPaint and ArtLayerStyle values and draws them here; ArtShape,
// ArtPaint and ArtLayerStyle are this class's satellites. Owns its buffer; ToImage copies out.
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

// A colour, or a gradient in the shape's own coordinates (it moves with the layer's transform).
struct ArtPaint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::White();
    Vector2 from;                               // linear: where stop 0 lies; radial: the centre
    Vector2 to;                                 // linear: where stop 1 lies
    float radius = 1.0f;                        // radial: where stop 1 lies
    std::vector<std::pair<float, Color>> stops; // ascending offsets, at least one

    static ArtPaint Solid(Color color) {
        ArtPaint paint;
        paint.color = color;
        return paint;
    }
    Color At(Vector2 point) const;
};

// Local coordinates, in canvas pixels before the layer's transform.
struct ArtShape {
    enum class Kind { Box, Ellipse, Ring, Polygon, Segment, Mask };
    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 size;                // Box: full size; Ellipse: radii
    float radius = 0.0f;         // Box: corner radius; Ring: radius of the middle line
    float width = 0.0f;          // Ring: thickness; Segment: line width
    std::vector<Vector2> points; // Polygon: corners; Segment: the two ends
    Image fillMask;              // Mask: coverage in alpha, centred on `center`
    Image outlineMask;           // Mask: the outline's coverage, centred likewise (may be empty)

    // Signed distance to the edge (negative inside), for every kind but Mask.
    float Distance(Vector2 point) const;
    // Local bounds, min and max corners.
    std::pair<Vector2, Vector2> Bounds() const;
};

// Where and how a layer lands: canvas = origin + offset + R(rotation) * S * (local - origin).
struct ArtLayerStyle {
    bool hasFill = true;
    ArtPaint fill;
    float outlineWidth = 0.0f; // centred on the edge (outside the letters for masks); 0: none
    ArtPaint outline;
    float opacity = 1.0f;
    Vector2 origin;
    Vector2 offset;
    float rotationDegrees = 0.0f; // counter-clockwise
    Vector2 scale = Vector2::One();
    bool mirrorX = false; // also draw it mirrored about the canvas's vertical centre line
    bool erase = false;   // cut the shape out of what is below instead of painting it
};

class ArtCanvas {
public:
    ArtCanvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Tiles of pixels wholly inside or outside a shape's edge (and its outline) are settled by one
    // distance at the tile's centre: the distance moves by at most the transform's stretch per
    // pixel, so it bounds every pixel of the tile. The pixels are exactly those of a distance per
    // pixel. Ellipses with unequal radii (whose distance is approximate) and masks are read per pixel.
    void Draw(const ArtShape& shape, const ArtLayerStyle& style);
    // Reads every pixel's distance instead (for tests: the pixels are the same).
    void SetEveryPixel(bool everyPixel) { everyPixel_ = everyPixel; }
    // Straight-alpha 8-bit pixels.
    Image ToImage() const;

private:
    struct Affine {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f; // x' = a x + b y + tx
        Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    };
    void DrawOnce(const ArtShape& shape, const ArtLayerStyle& style, const Affine& toCanvas);
    void Composite(int x, int y, Color straight, float coverage, bool erase);

    int width_;
    int height_;
    bool everyPixel_ = false;
    std::vector<Color> pixels_; // premultiplied, bottom row first
};

} // namespace engine
