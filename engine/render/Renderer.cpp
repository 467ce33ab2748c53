/*
 * Draws quads, sprites, text and triangles given in y-up canvas pixels onto an output that may
 * differ in size, through either SDL's renderer or a software rasteriser. BeginFrame works out the
 * letterbox scale and offsets that coordinate conversion and clipping rely on, so it must follow a
 * change of output size; Present closes the frame and cleans up. Sprite, text and wrapped draws
 * all break down into DrawQuad, which picks the rasteriser, a straight SDL copy or DrawGeometry.
 * Textures are uploaded at first use into uploads_, keyed by id and checked by version.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfaceRasterizer.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = Mathf::Max(a.XMin(), b.XMin());
    const float yMin = Mathf::Max(a.YMin(), b.YMin());
    const float xMax = Mathf::Min(a.XMax(), b.XMax());
    const float yMax = Mathf::Min(a.YMax(), b.YMax());
    if (xMax <= xMin || yMax <= yMin) {
        // Rects that miss each other give zero size rather than a negative one: x spans 0..10 and
        // 20..30 would otherwise have width -10. A zero-sized result stays empty however often it
        // is intersected again.
        return {xMin, yMin, 0.0f, 0.0f};
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

int RoundPixel(float value) {
    return Mathf::FloorToInt(value + 0.5f);
}

// The output pixels [first, second) along one axis of a rect whose centres lie from `from`, on
// the edge included, to `to`, off it: the coverage rule of the surface rasteriser (a quad owns the
// pixel centres on its first corner's edges), so an upright rect covers the same pixels on either
// target and two rects sharing an edge never both or neither draw a pixel on it.
std::pair<int, int> CoveredPixels(float from, float to) {
    // From 1.5 to 3.5 gives ceil(1.0) = 1 and ceil(3.0) = 3, so pixels 1 and 2: the centre at 1.5
    // is in, the one at 3.5 is out.
    if (from <= to) {
        return {Mathf::CeilToInt(from - 0.5f), Mathf::CeilToInt(to - 0.5f)};
    }
    // Run backwards, the included edge is the higher one: from 3.5 to 1.5 gives floor(2.0) = 2 and
    // floor(4.0) = 4, so pixels 2 and 3, with the centre at 3.5 in and the one at 1.5 out.
    return {Mathf::FloorToInt(to + 0.5f), Mathf::FloorToInt(from + 0.5f)};
}

SDL_Color ToSdlColor(Color color) {
    const Rgba8 packed = color.ToRgba8();
    return {packed.r, packed.g, packed.b, packed.a};
}

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
} // namespace

// With a null SDL renderer the draw calls return without drawing, and the canvas size serves as
// the output size. BeginFrame runs here so the conversions have a scale and offsets before the
// first frame.
Renderer::Renderer(RendererKind kind, SDL_Renderer* sdl, Vector2 canvasSize)
    : kind_(kind), sdl_(sdl), canvasSize_(canvasSize) {
    ENGINE_ASSERT(canvasSize.x > 0.0f && canvasSize.y > 0.0f, "Renderer canvas size must be positive");
    if (sdl_) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    BeginFrame();
}

Renderer::~Renderer() {
    Release();
}

// Must run while the SDL renderer is still alive, since it destroys textures made with it. A
// derived destructor runs before this base's, so a derived class that destroys the SDL renderer
// itself has to call this first. Clearing sdl_ makes a second call harmless and turns later draws
// into no-ops.
void Renderer::Release() {
    texts_.Clear();
    raster_.reset();
    if (sdl_) {
        for (auto& [id, upload] : uploads_) {
            if (upload.sdl) {
                SDL_DestroyTexture(upload.sdl);
            }
        }
    }
    uploads_.clear();
    sdl_ = nullptr;
}

// Switches drawing to the rasteriser, or back to SDL for a null surface. The clip is applied again
// because the new rasteriser has not been given one. sdl_ is still needed: Clear, DrawGeometry and
// DrawText return early without it.
void Renderer::DrawIntoSurface(SDL_Surface* surface, int threads) {
    raster_.reset(); // its threads stop before another takes the surface
    raster_ = surface ? std::make_unique<SurfaceRasterizer>(*surface, threads) : nullptr;
    ApplyClip();
}

// Hiding works through the clip: ApplyClip marks it empty, which the draw paths test, while pushes
// and pops keep their balance. Clear checks the flag itself.
void Renderer::SetHidden(bool hidden) {
    hidden_ = hidden;
    ApplyClip();
}

Rect Renderer::CanvasViewport() const {
    return {offsetX_, offsetY_, canvasSize_.x * scale_, canvasSize_.y * scale_};
}

Vector2 Renderer::OutputToCanvas(Vector2 outputPoint) const {
    return {(outputPoint.x - offsetX_) / scale_, canvasSize_.y - (outputPoint.y - offsetY_) / scale_};
}

// The y axis turns over here: a canvas of 800x600 on an output of 1920x1080 has scale 1.8 and
// offsets (240, 0), so canvas point (400, 450) lands at (240 + 720, 150 * 1.8) = (960, 270).
// OutputToCanvas undoes the same steps.
Vector2 Renderer::CanvasToOutput(Vector2 canvasPoint) const {
    return {offsetX_ + canvasPoint.x * scale_, offsetY_ + (canvasSize_.y - canvasPoint.y) * scale_};
}

void Renderer::BeginFrame() {
    if (sdl_) {
        BeginTarget();
    }
    int width = static_cast<int>(canvasSize_.x);
    int height = static_cast<int>(canvasSize_.y);
    if (sdl_ && SDL_GetRendererOutputSize(sdl_, &width, &height) != 0) {
        Log::Error(std::string("Renderer: cannot read the output size: ") + SDL_GetError());
    }
    outputWidth_ = width;
    outputHeight_ = height;
    // Letterboxing: the largest scale that fits the whole canvas, centred.
    scale_ =
        Mathf::Min(static_cast<float>(width) / canvasSize_.x, static_cast<float>(height) / canvasSize_.y);
    // An output of zero size gives scale 0, and OutputToCanvas divides by it; the negated test
    // also catches NaN.
    if (!(scale_ > 0.0f)) {
        scale_ = 1.0f;
    }
    offsetX_ = (static_cast<float>(width) - canvasSize_.x * scale_) / 2.0f;
    offsetY_ = (static_cast<float>(height) - canvasSize_.y * scale_) / 2.0f;
    clipStack_.clear();
    ApplyClip();
}

void Renderer::Clear(Color color) {
    if (!sdl_ || hidden_) {
        return;
    }
    const Rect viewport = CanvasViewport();
    if (raster_) {
        // Both edges are rounded and then subtracted, the way ApplyClip does it, so the cleared
        // area and the canvas clip end on the same pixels.
        raster_->Clear(Color::Black(), RoundPixel(viewport.x), RoundPixel(viewport.y),
                       RoundPixel(viewport.XMax()) - RoundPixel(viewport.x),
                       RoundPixel(viewport.YMax()) - RoundPixel(viewport.y), color);
        return;
    }
    // The clip is lifted so that the fill reaches the whole canvas even under a pushed rect;
    // ApplyClip puts it back at the end. The black clear covers the letterbox bars.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    const Rgba8 packed = color.ToRgba8();
    // Blending is off so that a translucent clear colour replaces the pixels instead of mixing
    // with the black.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, packed.r, packed.g, packed.b, packed.a);
    const SDL_Rect area{RoundPixel(viewport.x), RoundPixel(viewport.y),
                        RoundPixel(viewport.XMax()) - RoundPixel(viewport.x),
                        RoundPixel(viewport.YMax()) - RoundPixel(viewport.y)};
    SDL_RenderFillRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

void Renderer::FillRect(const Rect& rect, Color color) {
    DrawQuad(Quad::FromRect(rect), nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f), color);
}

// Tries the routes in turn: drop a quad wholly outside the clip, then use the rasteriser if there
// is one, then a straight copy for an upright textured quad, then two triangles. `uv` counts from
// the texture's bottom-left, and its corners pair with the quad's in the same order.
void Renderer::DrawQuad(const Quad& quad, const Texture* texture, const Rect& uv, Color tint) {
    if (OutsideClip(quad)) {
        return;
    }
    if (raster_) {
        RasterQuad(quad, texture, uv, tint);
        return;
    }
    if (texture && DrawAxisAligned(quad, *texture, uv, tint)) {
        return;
    }
    std::array<RenderVertex, 4> vertices;
    const std::array<Vector2, 4> uvs{Vector2(uv.XMin(), uv.YMin()), Vector2(uv.XMax(), uv.YMin()),
                                     Vector2(uv.XMax(), uv.YMax()), Vector2(uv.XMin(), uv.YMax())};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = {quad.corners[i], uvs[i], tint};
    }
    DrawGeometry(texture, vertices, kQuadIndices);
}

bool Renderer::DrawAxisAligned(const Quad& quad, const Texture& texture, const Rect& uv, Color tint) {
    // SDL's software renderer fills textured triangles pixel by pixel through a general path; an
    // upright rectangle goes through its blitters instead, several times faster. Only when the uv
    // rect lands on whole texels, so both paths show the same pixels.
    const auto& c = quad.corners;
    // Quads at an angle fail these exact comparisons; a mirrored quad passes and is turned into
    // flip flags below.
    if (!sdl_ || clipEmpty_ || c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) {
        return false;
    }
    const float width = static_cast<float>(texture.Width());
    const float height = static_cast<float>(texture.Height());
    const float sourceX = uv.x * width;
    // Texture rows run from the top, so v turns over: on a texture 64 texels high, v from 0.25 to
    // 0.5 reads 16 rows starting at (1 - 0.5) * 64 = 32.
    const float sourceY = (1.0f - uv.YMax()) * height;
    const float sourceW = uv.width * width;
    const float sourceH = uv.height * height;
    auto whole = [](float value) { return Mathf::Abs(value - Mathf::Round(value)) < 0.001f; };
    // A uv rect without width or height, such as a clamped edge from DrawQuadWrapped, is left to
    // the triangle path.
    if (!whole(sourceX) || !whole(sourceY) || !whole(sourceW) || !whole(sourceH) || !(sourceW > 0.0f) ||
        !(sourceH > 0.0f)) {
        return false;
    }
    SDL_Texture* sdlTexture = Uploaded(texture);
    if (!sdlTexture) {
        // True means dealt with: the upload failed and was logged, and the triangle path would
        // only try it again.
        return true;
    }
    Upload& upload = *FindUpload(texture);
    const SDL_Rect source{Mathf::RoundToInt(sourceX), Mathf::RoundToInt(sourceY), Mathf::RoundToInt(sourceW),
                          Mathf::RoundToInt(sourceH)};
    const Vector2 a = CanvasToOutput(c[0]); // bottom-left as drawn
    const Vector2 b = CanvasToOutput(c[2]); // top-right as drawn
    int flip = SDL_FLIP_NONE;
    if (b.x < a.x) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (b.y > a.y) { // the quad's top lies below its bottom on the output
        flip |= SDL_FLIP_VERTICAL;
    }
    // SDL's software renderer truncates a float rect's position and its size each on its own, so
    // two rects sharing an edge (the pieces of a sliced image at a non-integer scale) could leave
    // a pixel between them. Snapped here to whole pixels, a shared edge lands on one pixel line.
    const auto [left, right] = CoveredPixels(a.x, b.x);
    const auto [top, bottom] = CoveredPixels(a.y, b.y);
    const Rgba8 packed = tint.ToRgba8();
    if (packed.a == 0 || right <= left || bottom <= top) {
        return true;
    }
    const SDL_FRect destination{static_cast<float>(left), static_cast<float>(top),
                                static_cast<float>(right - left), static_cast<float>(bottom - top)};
    // The modulation is captured when the copy is queued; it is set only when it changes.
    Modulate(upload, packed);
    SDL_RenderCopyExF(sdl_, sdlTexture, &source, &destination, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    ++quadsThisFrame_;
    return true;
}

void Renderer::DrawQuadRepeat(const Quad& quad, const Texture& texture, const Rect& uv, Color tint) {
    DrawQuadWrapped(quad, texture, Rect(0.0f, 0.0f, 1.0f, 1.0f), uv, tint, TextureWrapMode::Repeat,
                    TextureWrapMode::Repeat);
}

// `span` is the stretch of surface shown, counted in cells, and `cell` is the uv rect of one copy.
// The axes are cut separately: each vertical piece is crossed with the horizontal ones, and each
// crossing becomes a DrawQuad. A repeated span from 0.5 to 1.5 gives two pieces, 0.5..1 taken from
// the cell's right half and 1..1.5 from its left half.
void Renderer::DrawQuadWrapped(const Quad& quad, const Texture& texture, const Rect& cell, const Rect& span,
                               Color tint, TextureWrapMode wrapU, TextureWrapMode wrapV) {
    if (!(span.width > 0.0f) || !(span.height > 0.0f) || !(cell.width > 0.0f) || !(cell.height > 0.0f)) {
        return;
    }
    // Calls `piece(from, to, cellFrom, cellTo)` for each stretch of [from, to] (in cells) that
    // falls in one cell, with where it lies inside that cell (0..1). A clamped axis maps what lies
    // before and after the cell onto the middle of its edge texels.
    auto segments = [](float from, float to, TextureWrapMode mode, float halfTexel, auto&& piece) {
        if (mode == TextureWrapMode::Clamp) {
            if (from < 0.0f) {
                piece(from, Mathf::Min(to, 0.0f), halfTexel, halfTexel);
            }
            if (from < 1.0f && to > 0.0f) {
                const float inFrom = Mathf::Max(from, 0.0f);
                const float inTo = Mathf::Min(to, 1.0f);
                piece(inFrom, inTo, inFrom, inTo);
            }
            if (to > 1.0f) {
                piece(Mathf::Max(from, 1.0f), to, 1.0f - halfTexel, 1.0f - halfTexel);
            }
            return;
        }
        // Counted in whole cells, so a far offset cannot stall on float steps; a span wider than
        // kMaxCells cells shows its first kMaxCells.
        constexpr int kMaxCells = 4096;
        // Floor keeps negative offsets right: from -0.3 the first cell starts at -1, so the piece
        // begins at 0.7 within it.
        const float first = Mathf::Floor(from);
        const int cells = Mathf::Min(Mathf::CeilToInt(to - first), kMaxCells);
        for (int i = 0; i < cells; ++i) {
            const float base = first + static_cast<float>(i);
            const float pieceFrom = Mathf::Max(from, base);
            const float pieceTo = Mathf::Min(to, base + 1.0f);
            if (pieceTo > pieceFrom) {
                piece(pieceFrom, pieceTo, pieceFrom - base, pieceTo - base);
            }
        }
    };
    // Half a texel in cell units: a cell 0.25 wide on a 256-texel texture holds 64 texels, so 0.5
    // / 64. Counting at least one texel keeps the value at 0.5, the cell's middle, or less for
    // tiny cells.
    const float halfTexelU = 0.5f / Mathf::Max(cell.width * static_cast<float>(texture.Width()), 1.0f);
    const float halfTexelV = 0.5f / Mathf::Max(cell.height * static_cast<float>(texture.Height()), 1.0f);
    segments(
        span.YMin(), span.YMax(), wrapV, halfTexelV, [&](float v0, float v1, float cellV0, float cellV1) {
            // Back from cells to 0..1 across the quad, so the pieces follow its corners even when
            // it is rotated or skewed.
            const float t0 = (v0 - span.y) / span.height;
            const float t1 = (v1 - span.y) / span.height;
            segments(
                span.XMin(), span.XMax(), wrapU, halfTexelU,
                [&](float u0, float u1, float cellU0, float cellU1) {
                    const float s0 = (u0 - span.x) / span.width;
                    const float s1 = (u1 - span.x) / span.width;
                    const Quad piece{{quad.At(s0, t0), quad.At(s1, t0), quad.At(s1, t1), quad.At(s0, t1)}};
                    const Rect pieceUv =
                        Rect::MinMaxRect(cell.x + cellU0 * cell.width, cell.y + cellV0 * cell.height,
                                         cell.x + cellU1 * cell.width, cell.y + cellV1 * cell.height);
                    DrawQuad(piece, &texture, pieceUv, tint);
                });
        });
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                            std::span<const int> indices) {
    if (!sdl_ || clipEmpty_ || vertices.empty() || indices.empty()) {
        return;
    }
    {
        // A box over all vertices is tested before anything is uploaded or converted, so geometry
        // wholly outside the clip costs neither.
        Vector2 low = CanvasToOutput(vertices[0].position);
        Vector2 high = low;
        for (const RenderVertex& vertex : vertices) {
            const Vector2 output = CanvasToOutput(vertex.position);
            low = {Mathf::Min(low.x, output.x), Mathf::Min(low.y, output.y)};
            high = {Mathf::Max(high.x, output.x), Mathf::Max(high.y, output.y)};
        }
        if (OutsideClip(low.x, low.y, high.x, high.y)) {
            return;
        }
    }
    if (raster_) {
        const std::shared_ptr<const RasterTexture> raster = texture ? RasterUploaded(*texture) : nullptr;
        auto toRaster = [&](const RenderVertex& vertex) {
            // The rasteriser gets texel positions counted from the top-left, not 0..1: u 0.5, v
            // 0.25 on a 64x64 texture becomes (32, 48).
            const Vector2 texel = raster ? Vector2(vertex.uv.x * static_cast<float>(raster->width),
                                                   (1.0f - vertex.uv.y) * static_cast<float>(raster->height))
                                         : Vector2();
            return RasterVertex{CanvasToOutput(vertex.position), texel, vertex.color};
        };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(indices[i]);
            const auto b = static_cast<std::size_t>(indices[i + 1]);
            const auto c = static_cast<std::size_t>(indices[i + 2]);
            // A negative index turns into a huge std::size_t in the casts above, so one upper
            // bound catches both ends.
            ENGINE_ASSERT(a < vertices.size() && b < vertices.size() && c < vertices.size(),
                          "Renderer::DrawGeometry index out of range");
            raster_->DrawTriangle(toRaster(vertices[a]), toRaster(vertices[b]), toRaster(vertices[c]),
                                  raster);
        }
        // Counted as quads of six indices, rounded up: 3 indices count 1, 6 count 1 and 9 count 2.
        quadsThisFrame_ += indices.size() / 6 + (indices.size() % 6 != 0 ? 1 : 0);
        return;
    }
    SDL_Texture* sdlTexture = texture ? Uploaded(*texture) : nullptr;
    if (texture && !sdlTexture) {
        return;
    }
    // An earlier copy may have left its tint on this texture, which would multiply into the vertex
    // colours.
    if (texture) {
        Modulate(*FindUpload(*texture), Rgba8{255, 255, 255, 255}); // geometry carries its colours
    }
    // The y-up canvas meets SDL's y-down output here and nowhere else; texture v flips likewise.
    std::vector<SDL_Vertex> converted(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& vertex = vertices[i];
        const Vector2 output = CanvasToOutput(vertex.position);
        converted[i].position = {output.x, output.y};
        converted[i].color = ToSdlColor(vertex.color);
        converted[i].tex_coord = {vertex.uv.x, 1.0f - vertex.uv.y};
    }
    if (SDL_RenderGeometry(sdl_, sdlTexture, converted.data(), static_cast<int>(converted.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        Log::Error(std::string("Renderer: geometry refused: ") + SDL_GetError());
        return;
    }
    quadsThisFrame_ += indices.size() / 6 + (indices.size() % 6 != 0 ? 1 : 0);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& destination, Color tint) {
    DrawQuad(Quad::FromRect(destination), sprite.GetTexture().get(), sprite.UvRect(), tint);
}

void Renderer::DrawSpriteSliced(const Sprite& sprite, const Rect& destination, Color tint,
                                float borderScale) {
    if (!sprite.HasBorder()) {
        DrawSprite(sprite, destination, tint);
        return;
    }
    // Left, bottom, right and top in sprite pixels; borderScale changes their size on the canvas
    // but not the texels they take.
    const Vector4 border = sprite.Border();
    float left = border.x * borderScale;
    float bottom = border.y * borderScale;
    float right = border.z * borderScale;
    float top = border.w * borderScale;
    // A destination narrower than its borders shrinks them in proportion rather than overlapping.
    if (left + right > destination.width && left + right > 0.0f) {
        // Borders of 10 and 30 on a width of 20 shrink by 0.5 to 5 and 15, which leaves the middle
        // column no width.
        const float shrink = destination.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > destination.height && bottom + top > 0.0f) {
        const float shrink = destination.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const Rect uv = sprite.UvRect();
    const Vector2 pixels = sprite.PixelSize();
    const std::array<float, 4> xs{destination.XMin(), destination.XMin() + left, destination.XMax() - right,
                                  destination.XMax()};
    const std::array<float, 4> ys{destination.YMin(), destination.YMin() + bottom, destination.YMax() - top,
                                  destination.YMax()};
    // Sprite pixels become shares of the uv rect: a left border of 8 on a sprite 32 wide takes the
    // first quarter of uv.width.
    const std::array<float, 4> us{uv.XMin(), uv.XMin() + border.x / pixels.x * uv.width,
                                  uv.XMax() - border.z / pixels.x * uv.width, uv.XMax()};
    const std::array<float, 4> vs{uv.YMin(), uv.YMin() + border.y / pixels.y * uv.height,
                                  uv.YMax() - border.w / pixels.y * uv.height, uv.YMax()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            DrawQuad(Quad::FromRect(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1])),
                     sprite.GetTexture().get(),
                     Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), tint);
        }
    }
}

// Puts the pivot point of the text block at `position`: a block of 100x20 with pivot (0.5, 0.5) at
// (200, 50) starts at (150, 40). Returns the block's size, or zero when there is no SDL renderer,
// no text or no image. A hidden renderer draws nothing but still returns the size.
Vector2 Renderer::DrawText(std::string_view text, const TextStyle& style, Vector2 position, Vector2 pivot,
                           float alpha) {
    if (!sdl_ || text.empty()) {
        return {};
    }
    const TextImage* image = texts_.Get(text, style);
    if (!image) {
        return {};
    }
    const Vector2 bottomLeft(position.x - pivot.x * image->size.x, position.y - pivot.y * image->size.y);
    Color fill = style.color;
    fill.a *= alpha;
    Color outline = style.outlineColor;
    outline.a *= alpha;
    DrawTextImage(*image, bottomLeft, Vector2::One(), fill, outline);
    return image->size;
}

void Renderer::DrawTextImage(const TextImage& image, Vector2 bottomLeft, Vector2 scale, Color fill,
                             Color outline) {
    const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    if (image.outline) {
        const Vector2 size(image.size.x * scale.x, image.size.y * scale.y);
        DrawQuad(Quad::FromRect(Rect(bottomLeft, size)), image.outline.get(), whole, outline);
    }
    // The fill is centred in the outline's block: the ring grows the same on every side.
    const Vector2 fillSize(static_cast<float>(image.fill->Width()), static_cast<float>(image.fill->Height()));
    // With a block of 104x24 around a fill of 100x20 at scale 1, the inset is (2, 2).
    const Vector2 inset((image.size.x - fillSize.x) / 2.0f * scale.x,
                        (image.size.y - fillSize.y) / 2.0f * scale.y);
    DrawQuad(Quad::FromRect(Rect(bottomLeft + inset, Vector2(fillSize.x * scale.x, fillSize.y * scale.y))),
             image.fill.get(), whole, fill);
}

void Renderer::PushClipRect(const Rect& rect) {
    // Intersecting with the clip in force means a nested push can narrow it but not widen it.
    clipStack_.push_back(Intersect(CurrentClip(), rect));
    ApplyClip();
}

void Renderer::PopClipRect() {
    ENGINE_ASSERT(!clipStack_.empty(), "Renderer::PopClipRect without a push");
    clipStack_.pop_back();
    ApplyClip();
}

Rect Renderer::CurrentClip() const {
    return clipStack_.empty() ? Rect(0.0f, 0.0f, canvasSize_.x, canvasSize_.y) : clipStack_.back();
}

// Turns the current clip into output pixels for whichever target is in use. It has to run after
// whatever moves the clip: a push or pop, a new scale, hiding, or a change of target. An empty
// clip is not handed to SDL, which keeps its last rect; clipEmpty_ stops the draws instead.
void Renderer::ApplyClip() {
    const Rect clip = CurrentClip();
    clipEmpty_ = hidden_ || !(clip.width > 0.0f) || !(clip.height > 0.0f);
    if (raster_ && clipEmpty_) {
        raster_->SetClip(0, 0, 0, 0);
    }
    if (!sdl_ || clipEmpty_) {
        return;
    }
    // Even without a push the canvas is clipped, so nothing spills into the letterbox bars.
    const Vector2 topLeft = CanvasToOutput({clip.XMin(), clip.YMax()});
    const Vector2 bottomRight = CanvasToOutput({clip.XMax(), clip.YMin()});
    const SDL_Rect area{RoundPixel(topLeft.x), RoundPixel(topLeft.y),
                        RoundPixel(bottomRight.x) - RoundPixel(topLeft.x),
                        RoundPixel(bottomRight.y) - RoundPixel(topLeft.y)};
    // A clip thinner than a pixel can round away: edges at 10.1 and 10.4 both become 10.
    if (area.w <= 0 || area.h <= 0) {
        clipEmpty_ = true;
        if (raster_) {
            raster_->SetClip(0, 0, 0, 0);
        }
        return;
    }
    clipX0_ = area.x;
    clipY0_ = area.y;
    clipX1_ = area.x + area.w;
    clipY1_ = area.y + area.h;
    if (raster_) {
        raster_->SetClip(area.x, area.y, area.w, area.h);
        return;
    }
    SDL_RenderSetClipRect(sdl_, &area);
}

bool Renderer::OutsideClip(float left, float top, float right, float bottom) const {
    if (!sdl_ || clipEmpty_) {
        return false; // nothing is drawn anyway, and the pixel clip is not set
    }
    // A pixel of margin: the targets round edges to pixel centres each in their own way.
    constexpr float kMargin = 1.0f;
    // With the right clip edge at 100, a box starting at 101.5 is skipped and one starting at
    // 100.5 is still drawn.
    return right < static_cast<float>(clipX0_) - kMargin || left > static_cast<float>(clipX1_) + kMargin ||
           bottom < static_cast<float>(clipY0_) - kMargin || top > static_cast<float>(clipY1_) + kMargin;
}

// Tests the bounding box of the four corners, so a rotated quad may be kept though it misses the
// clip, but is not dropped while it touches it.
bool Renderer::OutsideClip(const Quad& quad) const {
    Vector2 low = CanvasToOutput(quad.corners[0]);
    Vector2 high = low;
    for (const Vector2& corner : quad.corners) {
        const Vector2 output = CanvasToOutput(corner);
        low = {Mathf::Min(low.x, output.x), Mathf::Min(low.y, output.y)};
        high = {Mathf::Max(high.x, output.x), Mathf::Max(high.y, output.y)};
    }
    return OutsideClip(low.x, low.y, high.x, high.y);
}

// The order matters: the rasteriser is settled before the target is presented, texts_ ends its
// frame before the sweep so that textures it was the last to hold are found expired, and
// frameCount_ moves on last because the sweep compares tints with the frame just drawn.
void Renderer::Present() {
    quadsLastFrame_ = quadsThisFrame_;
    quadsThisFrame_ = 0;
    if (raster_) {
        raster_->Settle();
    }
    if (sdl_) {
        PresentTarget();
    }
    texts_.EndFrame();
    SweepUploads();
    ++frameCount_;
}

void Renderer::PresentTarget() {
    SDL_RenderFlush(sdl_);
}

// A window's back buffer is undefined after SDL_RenderPresent, so the copy has to be taken before
// it; ReadPixels then answers a window's reads from this copy.
void Renderer::CaptureLastFrame() {
    if (retainLastFrame_) {
        lastFrame_ = ReadNow();
    }
}

// The pointer leads into uploads_ and is good until that entry is erased. Callers dereference it
// unchecked, right after Uploaded or RasterUploaded has made sure of the entry.
Renderer::Upload* Renderer::FindUpload(const Texture& texture) {
    auto found = uploads_.find(texture.Id());
    return found != uploads_.end() ? &found->second : nullptr;
}

// Skips SDL calls when the texture already carries the value. upload.modulation must mirror SDL's
// state, so colour and alpha mods are to be set nowhere else.
void Renderer::Modulate(Upload& upload, Rgba8 modulation) {
    if (upload.modulation == modulation) {
        return;
    }
    if (upload.modulation.r != modulation.r || upload.modulation.g != modulation.g ||
        upload.modulation.b != modulation.b) {
        SDL_SetTextureColorMod(upload.sdl, modulation.r, modulation.g, modulation.b);
    }
    if (upload.modulation.a != modulation.a) {
        SDL_SetTextureAlphaMod(upload.sdl, modulation.a);
    }
    upload.modulation = modulation;
}

// Converts the texture on first use and again when its version has moved on; a fresh Upload then
// replaces the old one, tinted copies included. shared_from_this requires the texture to be owned
// by a shared_ptr. The reference points into the map entry, so RasterQuad and DrawGeometry copy
// it.
const std::shared_ptr<const RasterTexture>& Renderer::RasterUploaded(const Texture& texture) {
    auto found = uploads_.find(texture.Id());
    if (found != uploads_.end() && found->second.version == texture.Version()) {
        return found->second.raster;
    }
    Upload upload;
    upload.texture = std::const_pointer_cast<Texture>(texture.shared_from_this());
    upload.raster = std::make_shared<RasterTexture>(RasterTexture::FromSurface(*texture.Surface()));
    upload.version = texture.Version();
    Upload& stored = uploads_[texture.Id()];
    stored = std::move(upload);
    ++uploadCount_;
    return stored.raster;
}

std::shared_ptr<const RasterTexture> Renderer::RasterTinted(const Texture& texture, Rgba8 tint) {
    // Text keeps its style's colour and most sprites their tint for many frames: multiplying the
    // tint in once makes their draws plain copies. A tint seen for the first time (a fade, a
    // particle's colour over its life) is drawn tinted; only one seen again the next frame gets
    // its copy, so changing tints cost no copies.
    constexpr std::size_t kMaxTints = 8;
    // RasterUploaded must have run for this texture first, or there is no entry to follow.
    Upload& upload = *FindUpload(texture);
    for (Upload::Tinted& entry : upload.tinted) {
        if (entry.tint == tint) {
            // A tint first seen in frame 10 gets its copy in frame 11, where 10 + 1 == 11; a
            // second draw within frame 10 does not trigger it.
            if (!entry.copy && entry.lastFrame + 1 == frameCount_) {
                entry.copy = std::make_shared<RasterTexture>(
                    upload.raster->Tinted(Color::FromRgba8(tint.r, tint.g, tint.b, tint.a)));
            }
            entry.lastFrame = frameCount_;
            return entry.copy;
        }
    }
    // Once the list is full, new tints go unrecorded, and null tells RasterQuad to tint while
    // drawing.
    if (upload.tinted.size() < kMaxTints) {
        upload.tinted.push_back({tint, frameCount_, nullptr});
    }
    return nullptr;
}

void Renderer::RasterQuad(const Quad& quad, const Texture* texture, const Rect& uv, Color tint) {
    const Rgba8 packedTint = tint.ToRgba8();
    if (clipEmpty_ || packedTint.a == 0) {
        return;
    }
    std::shared_ptr<const RasterTexture> raster = texture ? RasterUploaded(*texture) : nullptr;
    if (raster && packedTint != Rgba8{255, 255, 255, 255}) {
        if (auto tinted = RasterTinted(*texture, packedTint)) {
            raster = std::move(tinted);
            // The copy already holds the tint, so drawing with it again would multiply it in
            // twice.
            tint = Color::White();
        }
    }
    const std::array<Vector2, 4> output{CanvasToOutput(quad.corners[0]), CanvasToOutput(quad.corners[1]),
                                        CanvasToOutput(quad.corners[2]), CanvasToOutput(quad.corners[3])};
    const float width = raster ? static_cast<float>(raster->width) : 0.0f;
    const float height = raster ? static_cast<float>(raster->height) : 0.0f;
    auto texel = [width, height](float u, float v) { return Vector2(u * width, (1.0f - v) * height); };
    // Zero when the corners form a parallelogram: (0, 0), (10, 0), (10, 5), (0, 5) cancel out,
    // whereas moving the third to (12, 5) leaves (2, 0) and takes the two triangles.
    const Vector2 skew = output[0] + output[2] - output[1] - output[3];
    if (Mathf::Abs(skew.x) < 0.01f && Mathf::Abs(skew.y) < 0.01f) {
        // Sprites through an orthographic camera, text and UI rects: one affine pass.
        raster_->DrawParallelogram(output[0], output[1], output[3], raster, texel(uv.XMin(), uv.YMin()),
                                   texel(uv.XMax(), uv.YMin()), texel(uv.XMin(), uv.YMax()), tint);
    } else {
        const std::array<Vector2, 4> texels{texel(uv.XMin(), uv.YMin()), texel(uv.XMax(), uv.YMin()),
                                            texel(uv.XMax(), uv.YMax()), texel(uv.XMin(), uv.YMax())};
        auto vertex = [&](std::size_t i) { return RasterVertex{output[i], texels[i], tint}; };
        raster_->DrawTriangle(vertex(0), vertex(1), vertex(2), raster);
        raster_->DrawTriangle(vertex(0), vertex(2), vertex(3), raster);
    }
    ++quadsThisFrame_;
}

// Returns the SDL copy of the texture, destroying and remaking it when the version has changed. A
// failed upload leaves no entry, so the next draw tries again.
SDL_Texture* Renderer::Uploaded(const Texture& texture) {
    auto found = uploads_.find(texture.Id());
    if (found != uploads_.end() && found->second.version == texture.Version()) {
        return found->second.sdl;
    }
    if (found != uploads_.end()) {
        SDL_DestroyTexture(found->second.sdl);
        uploads_.erase(found);
    }
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(sdl_, texture.Surface());
    if (!sdlTexture) {
        Log::Error("Renderer: cannot upload texture '" + texture.Name() + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    Upload upload;
    upload.texture = std::const_pointer_cast<Texture>(texture.shared_from_this());
    upload.sdl = sdlTexture;
    upload.version = texture.Version();
    uploads_[texture.Id()] = std::move(upload);
    ++uploadCount_;
    return sdlTexture;
}

void Renderer::SweepUploads() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // Tints not drawn this frame or the last are forgotten, their copies with them.
        std::erase_if(it->second.tinted,
                      [this](const Upload::Tinted& entry) { return entry.lastFrame + 1 < frameCount_; });
        // The entry watches its texture without keeping it alive, so this is where the SDL copy of
        // a texture that has died is freed.
        if (it->second.texture.expired()) {
            if (sdl_ && it->second.sdl) {
                SDL_DestroyTexture(it->second.sdl);
            }
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

Image Renderer::ReadNow() const {
    if (!sdl_ || outputWidth_ <= 0 || outputHeight_ <= 0) {
        return {};
    }
    Image image(outputWidth_, outputHeight_);
    // The pitch is four bytes a pixel, and SDL hands rows over top first, the order Image stores
    // them in.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), outputWidth_ * 4) !=
        0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

Image Renderer::ReadPixels() {
    if (!sdl_) {
        return {};
    }
    if (kind_ == RendererKind::Window) {
        if (retainLastFrame_ && lastFrame_) {
            return *lastFrame_;
        }
    }
    if (raster_) {
        raster_->Settle();
    }
    SDL_RenderFlush(sdl_);
    return ReadNow();
}

// Each call reads the whole frame back, so for many points take ReadPixels once. Image counts y
// from the bottom: in an output 480 high, output y 0.3 is the top row, 480 - 1 - 0 = 479. A point
// off the image gives a default pixel.
Rgba8 Renderer::ReadCanvasPixel(Vector2 canvasPoint) {
    const Image image = ReadPixels();
    const Vector2 output = CanvasToOutput(canvasPoint);
    const int x = Mathf::FloorToInt(output.x);
    const int y = image.height - 1 - Mathf::FloorToInt(output.y);
    return image.Contains(x, y) ? image.At(x, y) : Rgba8{};
}

bool Renderer::SavePng(const std::string& path) {
    const Image image = ReadPixels();
    if (image.Empty()) {
        Log::Error("Renderer: no frame to save as " + path);
        return false;
    }
    std::error_code error;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // The error code keeps a failure from throwing; it is not read, as a missing folder makes
        // the save below fail and log.
        std::filesystem::create_directories(parent, error);
    }
    // The surface borrows image.pixels without copying, so the image must outlive it;
    // SDL_FreeSurface leaves those pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Renderer: cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error("Renderer: cannot save " + path + ": " + IMG_GetError());
    }
    return saved;
}

} // namespace engine
