#pragma once
// The software target's own pixel pipeline: draws fills, textured parallelograms (upright or
// turned sprites, text) and triangles straight into a 32-bit ARGB surface, with nearest texel
// sampling, premultiplied integer blending and a clip rect in output pixels (y-down). The
// Renderer uses it for a SoftwareRenderer instead of SDL's per-pixel software paths; the window
// keeps SDL's renderer. Draws are recorded and run at Settle in bands of rows, spread over a few
// worker threads of its own (each band belongs to one thread and the draws keep their order in
// it, so the pixels do not depend on the thread count; Settle returns when all are done).
// Hidden work is skipped: within a band, the columns of a draw that a later opaque upright
// parallelogram covers over the band's every row (a plain fill, or a texture at alpha 255 over
// the part of it whose texels are all opaque, a texel in from that part's edges and a pixel in
// from the draw's) are not drawn, since the later draw writes every one of those pixels whole.
// The pixels are the same as drawing everything (texel stepping keeps its origin in each row).
// RasterTexture, its satellite, is a Texture's pixels premultiplied once (the software "upload"),
// shared with the Renderer's upload cache. Does not own the surface; owns its threads.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

struct SDL_Surface;

namespace engine {

struct RasterTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // premultiplied ARGB, top row first
    // Each row as runs of opaque or partly transparent texels (fully transparent ones are left
    // out): row y's runs are runs[rowRuns[y]] up to runs[rowRuns[y + 1]], left to right.
    struct Run {
        std::int32_t begin = 0;
        std::int32_t end = 0; // exclusive
        bool opaque = false;
    };
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowRuns;
    // A rect of texels that are all opaque (inclusive bounds; empty when x1 < x0): found around
    // the centre, so a panel with round or soft corners still has most of itself here.
    int coreX0 = 0, coreY0 = 0, coreX1 = -1, coreY1 = -1;

    // From an RGBA32 surface (what every Texture holds).
    static RasterTexture FromSurface(const SDL_Surface& surface);
    // A copy with `tint` multiplied in: drawn untinted it shows the same pixels as this texture
    // drawn with the tint.
    RasterTexture Tinted(Color tint) const;
};

// A vertex in output pixels (y-down) with its texel coordinates (x right, y down from the
// texture's top row) and colour.
struct RasterVertex {
    Vector2 position;
    Vector2 texel;
    Color color = Color::White();
};

class SurfaceRasterizer {
public:
    // `threads`: how many threads run the bands (the caller's included); 0 picks from the
    // machine's cores (half of them, at most 6).
    explicit SurfaceRasterizer(SDL_Surface& surface, int threads = 0);
    ~SurfaceRasterizer();
    SurfaceRasterizer(const SurfaceRasterizer&) = delete;
    SurfaceRasterizer& operator=(const SurfaceRasterizer&) = delete;
    int ThreadCount() const { return static_cast<int>(workers_.size()) + 1; }

    // Integer output pixels; an empty rect draws nothing. Applies to the draws recorded after it.
    void SetClip(int x, int y, int width, int height);
    // Fills the letterbox (everything outside `area`, output pixels) with `bars` at once and the
    // canvas area with `canvas` when the frame is settled; draws recorded before it are dropped.
    void Clear(Color bars, int x, int y, int width, int height, Color canvas);
    // The parallelogram o0, o1, o1 + o3 - o0, o3 (output pixels) showing the texel rect spanned
    // by t0 (at o0), t1 (at o1) and t3 (at o3) of `texture`, or a plain colour without one.
    void DrawParallelogram(Vector2 o0, Vector2 o1, Vector2 o3, std::shared_ptr<const RasterTexture> texture,
                           Vector2 t0, Vector2 t1, Vector2 t3, Color tint);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      std::shared_ptr<const RasterTexture> texture);
    // Runs the recorded draws, so the surface holds them. Draws are kept until then and run band
    // by band (a few dozen rows, which stay in the cache while every draw over them blends in),
    // the clear included, in the order they were made.
    void Settle();
    std::size_t PendingDraws() const { return commands_.size(); }
    // Skipping hidden work (on by default); off draws everything, for comparing pictures.
    void SetSkipHidden(bool skip) { skipHidden_ = skip; }
    // How many (draw, band) pieces the last Settle left out wholly as hidden.
    std::size_t HiddenLastSettle() const { return hiddenLastSettle_; }

private:
    static constexpr int kBandRows = 48;
    struct Affine {
        float constant = 0.0f; // value at the output origin
        float dx = 0.0f;
        float dy = 0.0f;
        float At(float x, float y) const { return constant + dx * x + dy * y; }
    };
    struct Constraint {
        Affine value; // a pixel is inside while value >= 0 (> 0 when strict)
        bool strict = false;
        // Where value crosses zero along a row, as a column: bound + boundPerRow * row centre
        // (set by Record when value.dx is not zero).
        float bound = 0.0f;
        float boundPerRow = 0.0f;
    };
    struct Tint {
        std::uint32_t r = 255, g = 255, b = 255, a = 255; // colour mod times alpha, and alpha
        bool white = true;
        static Tint From(Color color);
    };
    struct Command {
        std::array<Constraint, 4> constraints;
        std::size_t constraintCount = 0;
        int rowBegin = 0, rowEnd = 0;       // output rows, clipped, end exclusive
        int columnBegin = 0, columnEnd = 0; // likewise
        Affine u;                           // texel coordinates
        Affine v;
        int texelMinX = 0, texelMinY = 0, texelMaxX = 0, texelMaxY = 0; // clamp, inclusive
        std::shared_ptr<const RasterTexture> texture;
        Tint tint;
        bool shaded = false; // per-pixel colour from the three weights below
        // Output pixels it writes whole (opaque), inclusive begin, exclusive end; empty if none.
        int coverX0 = 0, coverY0 = 0, coverX1 = 0, coverY1 = 0;
        std::array<Color, 3> colors; // at the triangle's vertices (shaded only)
    };
    struct PendingFill {
        int x0, y0, x1, y1;
        Color color;
    };

    // Sets the rows and columns from the bounds (output pixels) and records the draw.
    void Record(Command command, float left, float top, float right, float bottom);
    void SetTexelClamp(Command& command, float minX, float minY, float maxX, float maxY) const;
    // The pixels an opaque upright parallelogram writes whole (Command::cover), if any.
    void SetCover(Command& command, Vector2 o0, Vector2 o1, Vector2 o3, float left, float top, float right,
                  float bottom) const;
    // Draws the rows of the band, writing only columns [keepBegin, keepEnd).
    void Run(const Command& command, int bandBegin, int bandEnd, int keepBegin, int keepEnd);
    // Takes bands until none is left; every thread of a Settle runs it.
    void RunBands();
    void RunBand(int band);
    void WorkerLoop();
    std::uint32_t* Row(int y) const;

    SDL_Surface& surface_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0; // exclusive max
    std::optional<PendingFill> pending_;
    std::vector<Command> commands_;
    bool skipHidden_ = true;
    std::size_t hiddenLastSettle_ = 0;
    std::atomic<std::size_t> hidden_{0};

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;     // a Settle started, or the rasteriser is going
    std::condition_variable finished_; // the last band of a Settle is done
    std::uint64_t generation_ = 0;     // bumped by each Settle that uses the workers
    bool stopping_ = false;
    const int bandCount_;
    // Bands are taken by counting up; one taken past bandCount_ means no work. A worker that
    // wakes late finds none and sleeps again: Settle waits for the bands, not for the workers.
    std::atomic<int> nextBand_{0};
    std::atomic<int> doneBands_{0};
};

} // namespace engine
