/*
 * Turns shapes into pixels by working backwards: each candidate pixel centre is taken into the
 * shape's local space, its coverage is found there, and the paint is composited into a
 * premultiplied buffer. Draw builds the local-to-canvas transform and hands it to DrawOnce, a
 * second time for a mirrored layer. DrawOnce inverts it, clips the bounds to the canvas and picks
 * between per-pixel and per-tile work. Layers change the shared buffer in place, so the order of
 * Draw calls decides what covers or cuts what. ToImage only reads the buffer, so drawing may go on
 * after it.
 */
#include "engine/render/ArtCanvas.h"

#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
float Length(Vector2 v) {
    return Mathf::Sqrt(v.x * v.x + v.y * v.y);
}

// Sample positions are shifted by half a pixel so that whole numbers fall on pixel centres. For a
// mask 4 wide centred on x = 10, the left edge is 8: a point at 8.5 gives u = 0 and reads column 0
// alone, while 8.0 gives u = -0.5 and blends column 0 half and half with the zero outside. An
// empty mask covers nothing.
float MaskCoverage(const Image& mask, Vector2 center, Vector2 point) {
    if (mask.Empty()) {
        return 0.0f;
    }
    // Bilinear over the alpha channel; outside the mask the coverage is zero.
    const float u = point.x - (center.x - static_cast<float>(mask.width) / 2.0f) - 0.5f;
    const float v = point.y - (center.y - static_cast<float>(mask.height) / 2.0f) - 0.5f;
    const int x0 = Mathf::FloorToInt(u);
    const int y0 = Mathf::FloorToInt(v);
    const float fx = u - static_cast<float>(x0);
    const float fy = v - static_cast<float>(y0);
    auto alpha = [&mask](int x, int y) {
        return mask.Contains(x, y) ? static_cast<float>(mask.At(x, y).a) / 255.0f : 0.0f;
    };
    const float bottom = alpha(x0, y0) + (alpha(x0 + 1, y0) - alpha(x0, y0)) * fx;
    const float top = alpha(x0, y0 + 1) + (alpha(x0 + 1, y0 + 1) - alpha(x0, y0 + 1)) * fx;
    return bottom + (top - bottom) * fy;
}
} // namespace

// A solid paint that has stops takes the first stop's colour, and a gradient without stops falls
// back to the plain colour, so front() and back() below have a stop to return.
Color ArtPaint::At(Vector2 point) const {
    if (kind == Kind::Solid || stops.empty()) {
        return stops.empty() ? color : stops.front().second;
    }
    float t = 0.0f;
    if (kind == Kind::Linear) {
        const Vector2 axis = to - from;
        const float lengthSquared = Vector2::Dot(axis, axis);
        // The projection of the point onto the axis, as a fraction of its length. From (0, 0) to
        // (10, 0), the point (4, 7) gives 40 / 100 = 0.4. An axis of zero length gives 0 instead
        // of a division by zero.
        t = lengthSquared > 0.0f ? Vector2::Dot(point - from, axis) / lengthSquared : 0.0f;
    } else {
        t = radius > 0.0f ? Length(point - from) / radius : 0.0f;
    }
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    // Getting to stop i means t lies past stop i - 1. Two stops at one offset therefore make a
    // hard edge: with B and C both at 0.5, t = 0.5 returns B and anything just above it starts
    // from C. Past the last stop its colour continues.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float local = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return Color::Lerp(stops[i - 1].second, stops[i].second, local);
        }
    }
    return stops.back().second;
}

float ArtShape::Distance(Vector2 point) const {
    const Vector2 p = point - center;
    switch (kind) {
    case Kind::Box: {
        // The corner radius is held to half the shorter side, so an oversized radius gives a pill
        // instead of an inside-out box. For a 10 by 6 box with radius 2, the point (5, 0) gives qx
        // = 2 and qy = -1, so 2 + 0 - 2 = 0, on the edge. The centre gives 0 - 1 - 2 = -3, half
        // the height.
        const float r = Mathf::Min(radius, Mathf::Min(size.x, size.y) / 2.0f);
        const float qx = Mathf::Abs(p.x) - size.x / 2.0f + r;
        const float qy = Mathf::Abs(p.y) - size.y / 2.0f + r;
        const float outside = Length({Mathf::Max(qx, 0.0f), Mathf::Max(qy, 0.0f)});
        return outside + Mathf::Min(Mathf::Max(qx, qy), 0.0f) - r;
    }
    case Kind::Ellipse: {
        // Equal radii make a circle, whose distance is exact; DrawOnce tests the same equality
        // before it trusts one distance for a whole tile.
        if (size.x == size.y) {
            return Length(p) - size.x;
        }
        // A close approximation of the true distance, exact on the axes; good for one pixel of
        // smoothing at the edge, which is all it is used for.
        const float k0 = Length({p.x / size.x, p.y / size.y});
        const float k1 = Length({p.x / (size.x * size.x), p.y / (size.y * size.y)});
        // At the centre both lengths are zero and the quotient below would be 0 / 0, so the
        // shorter radius stands in as the depth.
        if (k1 == 0.0f) {
            return -Mathf::Min(size.x, size.y);
        }
        return k0 * (k0 - 1.0f) / k1;
    }
    case Kind::Ring:
        // Distance from the middle line less half the thickness. With radius 10 and width 4, a
        // point 13 from the centre gives 3 - 2 = 1, one unit outside.
        return Mathf::Abs(Length(p) - radius) - width / 2.0f;
    case Kind::Polygon: {
        const std::size_t count = points.size();
        if (count < 3) {
            // Too few corners to enclose an area: the huge distance yields zero coverage, so
            // nothing is painted.
            return 1e9f;
        }
        const Vector2 first = point - points[0];
        float best = Vector2::Dot(first, first);
        float sign = 1.0f;
        // j trails i by one corner and starts at the last, so the first edge tested is the one
        // that closes the outline. Squared distances are compared throughout, which leaves a
        // single square root for the end.
        for (std::size_t i = 0, j = count - 1; i < count; j = i, ++i) {
            const Vector2 edge = points[j] - points[i];
            const Vector2 toPoint = point - points[i];
            const float along = Mathf::Clamp01(Vector2::Dot(toPoint, edge) / Vector2::Dot(edge, edge));
            const Vector2 offset = toPoint - edge * along;
            best = Mathf::Min(best, Vector2::Dot(offset, offset));
            // Crossing count by edge: flips the sign for every edge the point lies across.
            const bool above = point.y >= points[i].y;
            const bool below = point.y < points[j].y;
            const bool left = edge.x * toPoint.y > edge.y * toPoint.x;
            if ((above && below && left) || (!above && !below && !left)) {
                sign = -sign;
            }
        }
        return sign * Mathf::Sqrt(best);
    }
    case Kind::Segment: {
        if (points.size() < 2) {
            return 1e9f;
        }
        const Vector2 pa = point - points[0];
        const Vector2 ba = points[1] - points[0];
        const float lengthSquared = Vector2::Dot(ba, ba);
        // Clamping to the two ends rounds the caps of the line. When both ends coincide h is 0 and
        // the segment becomes a dot of diameter width.
        const float h = lengthSquared > 0.0f ? Mathf::Clamp01(Vector2::Dot(pa, ba) / lengthSquared) : 0.0f;
        return Length(pa - ba * h) - width / 2.0f;
    }
    case Kind::Mask:
        break;
    }
    return 1e9f;
}

// Sizes mean different things by kind: a box extends half its size from the centre, an ellipse its
// whole size. Style outlines and edge smoothing are not included here; DrawOnce adds that margin.
std::pair<Vector2, Vector2> ArtShape::Bounds() const {
    switch (kind) {
    case Kind::Box:
        return {center - size / 2.0f, center + size / 2.0f};
    case Kind::Ellipse:
        return {center - size, center + size};
    case Kind::Ring: {
        const float extent = radius + width / 2.0f;
        return {center - Vector2(extent, extent), center + Vector2(extent, extent)};
    }
    case Kind::Polygon:
    case Kind::Segment: {
        if (points.empty()) {
            return {center, center};
        }
        Vector2 low = points[0];
        Vector2 high = points[0];
        for (const Vector2& point : points) {
            low = {Mathf::Min(low.x, point.x), Mathf::Min(low.y, point.y)};
            high = {Mathf::Max(high.x, point.x), Mathf::Max(high.y, point.y)};
        }
        const float grow = kind == Kind::Segment ? width / 2.0f : 0.0f;
        return {low - Vector2(grow, grow), high + Vector2(grow, grow)};
    }
    case Kind::Mask: {
        // The outline mask alone sets the bounds when there is one, so it must be no smaller than
        // the fill mask or the fill would be cut off at its border.
        const Image& widest = outlineMask.Empty() ? fillMask : outlineMask;
        const Vector2 half(static_cast<float>(widest.width) / 2.0f, static_cast<float>(widest.height) / 2.0f);
        return {center - half, center + half};
    }
    }
    return {center, center};
}

ArtCanvas::ArtCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color::Clear()) {
    ENGINE_ASSERT(width > 0 && height > 0, "ArtCanvas size must be positive");
}

void ArtCanvas::Draw(const ArtShape& shape, const ArtLayerStyle& style) {
    // Forward transform: translate to origin + offset, rotate, scale, translate by -origin.
    const float radians = style.rotationDegrees * Mathf::Deg2Rad;
    const float cosine = Mathf::Cos(radians);
    const float sine = Mathf::Sin(radians);
    Affine toCanvas;
    toCanvas.a = cosine * style.scale.x;
    toCanvas.b = -sine * style.scale.y;
    toCanvas.c = sine * style.scale.x;
    toCanvas.d = cosine * style.scale.y;
    // The translation is chosen so that the origin lands on origin + offset whatever the rotation
    // and scale. With scale 2, no rotation, origin x 10 and offset x 3, tx = 13 - 20 = -7, and
    // local 10 maps to 20 - 7 = 13.
    const Vector2 moved = style.origin + style.offset;
    toCanvas.tx = moved.x - (toCanvas.a * style.origin.x + toCanvas.b * style.origin.y);
    toCanvas.ty = moved.y - (toCanvas.c * style.origin.x + toCanvas.d * style.origin.y);
    DrawOnce(shape, style, toCanvas);
    // Mirroring replaces x by width - x, so 30 on a canvas 100 wide becomes 70. The copy is
    // composited as a second layer, so a translucent shape that crosses the centre line is denser
    // where the two overlap.
    if (style.mirrorX) {
        Affine mirrored = toCanvas;
        const float width = static_cast<float>(width_);
        mirrored.a = -toCanvas.a;
        mirrored.b = -toCanvas.b;
        mirrored.tx = width - toCanvas.tx;
        DrawOnce(shape, style, mirrored);
    }
}

void ArtCanvas::DrawOnce(const ArtShape& shape, const ArtLayerStyle& style, const Affine& toCanvas) {
    const float determinant = toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c;
    // A scale of zero on either axis flattens the shape and leaves no inverse, so nothing is
    // drawn.
    if (determinant == 0.0f) {
        return;
    }
    Affine toLocal;
    toLocal.a = toCanvas.d / determinant;
    toLocal.b = -toCanvas.b / determinant;
    toLocal.c = -toCanvas.c / determinant;
    toLocal.d = toCanvas.a / determinant;
    toLocal.tx = -(toLocal.a * toCanvas.tx + toLocal.b * toCanvas.ty);
    toLocal.ty = -(toLocal.c * toCanvas.tx + toLocal.d * toCanvas.ty);
    // Local distances become canvas pixels through the mean scale of the transform.
    const float pixelsPerLocal = Mathf::Sqrt(Mathf::Abs(determinant));
    const bool isMask = shape.kind == ArtShape::Kind::Mask;

    auto [low, high] = shape.Bounds();
    // The margin is half the outline plus two canvas pixels expressed in local units, room for the
    // smoothed edge. A mask's outline is already inside its bounds.
    const float grow = (isMask ? 0.0f : style.outlineWidth / 2.0f) + 2.0f / pixelsPerLocal;
    low = low - Vector2(grow, grow);
    high = high + Vector2(grow, grow);
    float minX = 1e9f;
    float minY = 1e9f;
    float maxX = -1e9f;
    float maxY = -1e9f;
    for (const Vector2 corner : {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)}) {
        const Vector2 placed = toCanvas.Apply(corner);
        minX = Mathf::Min(minX, placed.x);
        minY = Mathf::Min(minY, placed.y);
        maxX = Mathf::Max(maxX, placed.x);
        maxY = Mathf::Max(maxY, placed.y);
    }
    const int x0 = Mathf::Max(0, Mathf::FloorToInt(Mathf::Max(minX, -1.0f)));
    const int y0 = Mathf::Max(0, Mathf::FloorToInt(Mathf::Max(minY, -1.0f)));
    // The end columns and rows are exclusive. A shape wholly off the canvas leaves an empty range
    // and the loops below do not run.
    const int x1 = Mathf::Min(width_, Mathf::CeilToInt(Mathf::Min(maxX, static_cast<float>(width_) + 1.0f)));
    const int y1 =
        Mathf::Min(height_, Mathf::CeilToInt(Mathf::Min(maxY, static_cast<float>(height_) + 1.0f)));

    const float halfStroke = style.outlineWidth > 0.0f ? style.outlineWidth * pixelsPerLocal / 2.0f : 0.0f;
    // Composites one pixel from its coverages by the fill and by the outline.
    auto paint = [&](int x, int y, Vector2 local, float fillCoverage, float strokeCoverage) {
        if (style.erase) {
            // Fill and outline are cut as one by taking the larger coverage; two separate cuts
            // would remove too much where they overlap at the edge.
            const float cut = Mathf::Max(style.hasFill ? fillCoverage : 0.0f, strokeCoverage);
            Composite(x, y, Color::Clear(), cut * style.opacity, true);
            return;
        }
        // The mask outline lies under the letters; a shape's stroke lies over its fill.
        if (isMask && strokeCoverage > 0.0f) {
            Composite(x, y, style.outline.At(local), strokeCoverage * style.opacity, false);
        }
        if (style.hasFill && fillCoverage > 0.0f) {
            Composite(x, y, style.fill.At(local), fillCoverage * style.opacity, false);
        }
        if (!isMask && strokeCoverage > 0.0f) {
            Composite(x, y, style.outline.At(local), strokeCoverage * style.opacity, false);
        }
    };
    auto localOf = [&](int x, int y) {
        return toLocal.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    auto shade = [&](int x, int y) {
        const Vector2 local = localOf(x, y);
        float fillCoverage = 0.0f;
        float strokeCoverage = 0.0f;
        if (isMask) {
            fillCoverage = MaskCoverage(shape.fillMask, shape.center, local);
            if (style.outlineWidth > 0.0f) {
                strokeCoverage = MaskCoverage(shape.outlineMask, shape.center, local);
            }
        } else {
            const float distance = shape.Distance(local) * pixelsPerLocal;
            // Coverage falls from 1 to 0 across one pixel centred on the edge: distance -0.5 gives
            // 1, 0 gives 0.5 and 0.25 gives 0.25. The outline does the same at halfStroke on both
            // sides of the edge, so with halfStroke 2 it is half covered at distance 2 and gone at
            // 2.5.
            fillCoverage = Mathf::Clamp01(0.5f - distance);
            if (style.outlineWidth > 0.0f) {
                strokeCoverage = Mathf::Clamp01(0.5f - (Mathf::Abs(distance) - halfStroke));
            }
        }
        paint(x, y, local, fillCoverage, strokeCoverage);
    };

    const bool exactDistance =
        !isMask && (shape.kind != ArtShape::Kind::Ellipse || shape.size.x == shape.size.y);
    if (everyPixel_ || !exactDistance) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                shade(x, y);
            }
        }
        return;
    }
    // The distance is 1-Lipschitz in local units, so in canvas pixels it moves by at most
    // pixelsPerLocal times the local transform's stretch (bounded by its Frobenius norm) per pixel.
    // Beyond `settled` from the edge the fill's coverage is exactly 0 or 1 and the outline's 0; the
    // margin covers the float error of the distance itself.
    const float stretch = pixelsPerLocal * Mathf::Sqrt(toLocal.a * toLocal.a + toLocal.b * toLocal.b +
                                                       toLocal.c * toLocal.c + toLocal.d * toLocal.d);
    const float settled = Mathf::Max(0.5f, halfStroke + 0.5f) + 0.05f;
    constexpr int Tile = 8;
    for (int ty = y0; ty < y1; ty += Tile) {
        const int tyEnd = Mathf::Min(ty + Tile, y1);
        for (int tx = x0; tx < x1; tx += Tile) {
            const int txEnd = Mathf::Min(tx + Tile, x1);
            // The tile's middle and the furthest of its pixel centres from it.
            const Vector2 middle(static_cast<float>(tx + txEnd) / 2.0f,
                                 static_cast<float>(ty + tyEnd) / 2.0f);
            // Pixel centres sit half a pixel inside the tile's borders, so a full tile of 8
            // reaches 3.5 each way and a tile one pixel wide reaches 0.
            const float halfX = static_cast<float>(txEnd - tx - 1) / 2.0f;
            const float halfY = static_cast<float>(tyEnd - ty - 1) / 2.0f;
            // Without scaling, stretch is the square root of 2, and a full tile reaches about 1.41
            // * 4.95 = 7. With no outline, settled is 0.55, so the tile skips per-pixel distances
            // once its middle is about 7.55 pixels from the edge.
            const float reach = stretch * Mathf::Sqrt(halfX * halfX + halfY * halfY);
            const float distance = shape.Distance(toLocal.Apply(middle)) * pixelsPerLocal;
            const bool outside = distance - reach >= settled;
            const bool inside = distance + reach <= -settled;
            for (int y = ty; y < tyEnd; ++y) {
                for (int x = tx; x < txEnd; ++x) {
                    if (outside) {
                        if (style.erase) {
                            paint(x, y, localOf(x, y), 0.0f, 0.0f);
                        }
                    } else if (inside) {
                        // This deep inside, the outline no longer reaches, so only the fill
                        // counts. Each pixel still needs its own local point because a gradient
                        // changes across the tile.
                        paint(x, y, localOf(x, y), 1.0f, 0.0f);
                    } else {
                        shade(x, y);
                    }
                }
            }
        }
    }
}

void ArtCanvas::Composite(int x, int y, Color straight, float coverage, bool erase) {
    Color& pixel =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (coverage <= 0.0f) {
        return;
    }
    if (erase) {
        // Scaling the premultiplied pixel lowers its colour and alpha together, so what remains
        // keeps its hue.
        pixel = pixel * (1.0f - coverage);
        return;
    }
    // Source-over in premultiplied form: white at coverage 0.5 over opaque black adds 0.5 to 0 *
    // 0.5 in each colour channel, and alpha becomes 0.5 + 1 * 0.5 = 1.
    const float alpha = straight.a * coverage;
    const Color source(straight.r * alpha, straight.g * alpha, straight.b * alpha, alpha);
    pixel = source + pixel * (1.0f - alpha);
}

Image ArtCanvas::ToImage() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color& premultiplied =
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(x)];
            // Dividing by alpha recovers the straight colour, so a stored red of 0.25 at alpha 0.5
            // becomes 0.5. Pixels with no alpha have no colour to recover and would divide by
            // zero.
            if (premultiplied.a <= 0.0f) {
                image.At(x, y) = Rgba8{};
                continue;
            }
            const Color straight(premultiplied.r / premultiplied.a, premultiplied.g / premultiplied.a,
                                 premultiplied.b / premultiplied.a, premultiplied.a);
            image.At(x, y) = straight.ToRgba8();
        }
    }
    return image;
}

} // namespace engine
