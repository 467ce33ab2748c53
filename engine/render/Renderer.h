#pragma once
// The one draw path of the engine, over SDL's renderer API. Coordinates are canvas pixels, y-up
// from the bottom-left of the reference canvas (1080 x 1920 by default); the canvas is fitted
// into the output (window or surface) with letterbox bars, and the flip to SDL's y-down output
// happens only inside this class. Subclasses make the target: WindowRenderer, SoftwareRenderer
// (an offscreen surface, no display needed) and NullRenderer (draws nothing). A target that is a
// surface in memory (the software target, and a window whose SDL renderer is SDL's software one)
// is drawn by our own rasteriser (DrawIntoSurface), the same pixels at the same output size; only
// a window on an accelerated SDL renderer draws through SDL's renderer API. The renderer owns every upload it
// makes (an SDL_Texture, or a premultiplied copy for the surface target: one per Texture, freed once the
// Texture is gone) and its TextCache. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Sprite;
class SurfaceRasterizer;
struct RasterTexture;

enum class RendererKind { Window, Software, Null };

class Renderer {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RendererKind Kind() const { return kind_; }
    bool IsNull() const { return sdl_ == nullptr; }
    Vector2 CanvasSize() const { return canvasSize_; }
    // The output in pixels (the window's drawable size or the surface's), and where the canvas
    // sits in it (y-down output pixels: what SDL reports for the pointer).
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    Rect CanvasViewport() const;
    // Output pixels (y-down, from the top-left, as SDL gives pointer positions) to canvas pixels
    // (y-up) and back. Points in the letterbox bars map outside the canvas.
    Vector2 OutputToCanvas(Vector2 outputPoint) const;
    Vector2 CanvasToOutput(Vector2 canvasPoint) const;

    // A frame: BeginFrame, Clear and draws, then Present. BeginFrame lets the target follow its
    // output (a resized window's new surface), re-reads the output size and empties the clip stack.
    // While the target is hidden (a minimised window) the frame's draws are dropped and Present
    // shows nothing; the last presented frame stays readable.
    void BeginFrame();
    // Fills the canvas with `color` and the letterbox bars with black.
    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    // The texture (null: a plain colour) mapped by `uv` (0..1, bottom-left origin) onto `quad`,
    // multiplied by `tint`, whose alpha is the quad's opacity.
    void DrawQuad(const Quad& quad, const Texture* texture, const Rect& uv, Color tint);
    // The whole texture repeated across `quad` as `uv` spans it: uv (0.25, 0, 1, 1) shows the
    // texture scrolled by a quarter, drawn as the partial quads between whole texture cells.
    void DrawQuadRepeat(const Quad& quad, const Texture& texture, const Rect& uv, Color tint);
    // One cell of the texture (`cell`, a uv rect: a sprite's) across `quad` as `span` spans it, in
    // cells: span (0.5, 0, 1, 1) shows the cell shifted by half its width. Past the cell's edges an
    // axis that repeats shows the cell again, one that clamps stretches its edge texels. Drawn as
    // the partial quads between whole cells, so no target needs a wrap mode; allocates nothing.
    void DrawQuadWrapped(const Quad& quad, const Texture& texture, const Rect& cell, const Rect& span,
                         Color tint, TextureWrapMode wrapU, TextureWrapMode wrapV);
    // Free-form triangles (three indices each).
    void DrawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                      std::span<const int> indices);
    // A sprite's rect stretched over `destination`; Sliced keeps the border at its pixel size
    // (times borderScale) and stretches the middle (9-slice). Sprites without a border stretch.
    void DrawSprite(const Sprite& sprite, const Rect& destination, Color tint);
    void DrawSpriteSliced(const Sprite& sprite, const Rect& destination, Color tint,
                          float borderScale = 1.0f);

    // Text from the TextCache with its pivot point (0..1 of the block, outline included) placed at
    // `position`; the style's colours, times `alpha`. Answers the block's size (zero when nothing
    // was drawn). DrawTextImage places a cached image itself: bottom-left corner and scale.
    Vector2 DrawText(std::string_view text, const TextStyle& style, Vector2 position,
                     Vector2 pivot = {0.0f, 0.0f}, float alpha = 1.0f);
    void DrawTextImage(const TextImage& image, Vector2 bottomLeft, Vector2 scale, Color fill, Color outline);
    TextCache& Texts() { return texts_; }

    // Clipping to canvas rects: each push intersects with the clip in force; pop restores it.
    // A quad or a triangle batch whose bounds lie wholly outside the clip in force (more than a
    // pixel from it on the output) is dropped before any work for it: no upload of its texture,
    // no tinted copy, nothing recorded, and it is not counted in QuadsLastFrame. It could not
    // have touched a pixel, so the picture is the same; its texture is uploaded when first drawn
    // where it shows. A list of a hundred cells behind a small viewport costs only what shows.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    std::size_t ClipDepth() const { return clipStack_.size(); }
    // The clip in force (the whole canvas without a push); empty when the pushes do not overlap.
    Rect CurrentClip() const;

    // Ends the frame: shows it (window), advances the text cache and frees unused uploads.
    void Present();
    std::uint64_t FrameCount() const { return frameCount_; }

    // The last presented frame, in output pixels (Image::At counts y from the bottom). A window's
    // back buffer is gone after presenting, so a window renderer keeps a copy only while
    // SetRetainLastFrame(true) (a readback every frame); surfaces are read directly. Empty on the
    // null renderer.
    void SetRetainLastFrame(bool retain) { retainLastFrame_ = retain; }
    Image ReadPixels();
    // The colour of the output pixel under a canvas point of the last frame.
    Rgba8 ReadCanvasPixel(Vector2 canvasPoint);
    // Writes the last frame as PNG (parent folders are made). False, logged, on failure.
    bool SavePng(const std::string& path);

    // What the last presented frame cost: quads and triangle batches submitted, uploads made.
    std::uint64_t QuadsLastFrame() const { return quadsLastFrame_; }
    std::uint64_t UploadCount() const { return uploadCount_; }
    std::size_t UploadedTextureCount() const { return uploads_.size(); }
    // Whether the frame is drawn by our rasteriser into a surface (see DrawIntoSurface).
    bool DrawsIntoSurface() const { return raster_ != nullptr; }
    bool Hidden() const { return hidden_; }

protected:
    Renderer(RendererKind kind, SDL_Renderer* sdl, Vector2 canvasSize);
    // Called first by BeginFrame (not by the constructor's): a target whose surface can be remade
    // (a window's, on a resize) points the rasteriser at the new one here.
    virtual void BeginTarget() {}
    // Finishes the frame on the target: runs the queued draws (a surface then holds the frame);
    // a window keeps its copy (CaptureLastFrame) and shows it.
    virtual void PresentTarget();
    void CaptureLastFrame(); // when SetRetainLastFrame(true)
    // Tears down what the renderer created before the subclass frees its target.
    void Release();
    SDL_Renderer* Sdl() const { return sdl_; }
    // Draws straight into `surface` (the software target's own, or a window's) with
    // SurfaceRasterizer instead of through SDL's software paths; SDL then only reads the pixels
    // back. The surface is 32-bit with ARGB8888's layout (ARGB8888 or XRGB8888). Null: draw
    // through SDL again. Called again for a new surface; draws not yet settled are dropped.
    void DrawIntoSurface(SDL_Surface* surface, int threads);
    // A hidden target draws nothing: draws are dropped until it shows again (see BeginFrame).
    void SetHidden(bool hidden);

private:
    struct Upload {
        std::weak_ptr<Texture> texture;
        SDL_Texture* sdl = nullptr;
        std::shared_ptr<const RasterTexture> raster; // the surface target's premultiplied copy
        std::uint32_t version = 0;
        Rgba8 modulation{255, 255, 255, 255}; // the colour and alpha mod set on `sdl`
        // Copies of `raster` with a tint multiplied in, for tints drawn frame after frame.
        struct Tinted {
            Rgba8 tint;
            std::uint64_t lastFrame = 0;
            std::shared_ptr<const RasterTexture> copy; // made at the second frame in a row
        };
        std::vector<Tinted> tinted;
    };
    Upload* FindUpload(const Texture& texture);
    SDL_Texture* Uploaded(const Texture& texture);
    const std::shared_ptr<const RasterTexture>& RasterUploaded(const Texture& texture);
    // The upload with `tint` multiplied in once the tint is steady (else null: draw tinted).
    std::shared_ptr<const RasterTexture> RasterTinted(const Texture& texture, Rgba8 tint);
    void Modulate(Upload& upload, Rgba8 modulation);
    void RasterQuad(const Quad& quad, const Texture* texture, const Rect& uv, Color tint);
    bool DrawAxisAligned(const Quad& quad, const Texture& texture, const Rect& uv, Color tint);
    void ApplyClip();
    // Whether output bounds (y-down) lie wholly outside the clip in force, by more than a pixel.
    bool OutsideClip(float left, float top, float right, float bottom) const;
    bool OutsideClip(const Quad& quad) const;
    Image ReadNow() const;
    void SweepUploads();

    RendererKind kind_;
    SDL_Renderer* sdl_;
    Vector2 canvasSize_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    float scale_ = 1.0f;   // canvas pixel to output pixel
    float offsetX_ = 0.0f; // canvas left edge in output pixels
    float offsetY_ = 0.0f; // canvas top edge in output pixels (y-down)
    std::vector<Rect> clipStack_;
    bool clipEmpty_ = false;
    // The clip in force in whole output pixels (y-down, exclusive max), as the target applies it.
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::map<std::uint64_t, Upload> uploads_; // by Texture::Id
    TextCache texts_;
    std::uint64_t frameCount_ = 0;
    std::uint64_t quadsThisFrame_ = 0;
    std::uint64_t quadsLastFrame_ = 0;
    std::uint64_t uploadCount_ = 0;
    bool retainLastFrame_ = false;
    bool hidden_ = false;
    std::optional<Image> lastFrame_;
    std::unique_ptr<SurfaceRasterizer> raster_;
};

} // namespace engine
