/*
 * Draws plain or textured parallelograms and triangles into a 32-bit surface, late and in
 * parallel. Each draw is reduced to a Command of edge constraints, texel mapping, tint and clipped
 * bounds, which Record queues; the surface changes only for the bars in Clear and in Settle. There
 * the calling thread and the workers claim bands of rows, and RunBand replays the queue in order,
 * leaving out columns that a later opaque draw hides. Textures are premultiplied once, with runs
 * and an opaque core that make the copying and hiding possible. The queue must not change while
 * bands run.
 */
#include "engine/render/SurfaceRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// x * y / 255, rounded, for 8-bit values.
inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    // Adding the high byte back stands in for the division by 255. 255 * 255 gives 65153, plus 254
    // is 65407, and the shift leaves 255, so full times full stays full.
    const std::uint32_t product = x * y + 128u;
    return (product + (product >> 8)) >> 8;
}

// Alpha sits in the top byte, then red, green and blue. Each argument must be at most 255, or it
// spills into the channel above.
std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Premultiplied "over": the source plus the destination scaled by what the source leaves. Red
// with blue and alpha with green share one multiply each (two channels a word apart).
inline std::uint32_t Over(std::uint32_t destination, std::uint32_t source) {
    // Half red 0x80800000 over opaque blue 0xFF0000FF leaves 127, so blue becomes 127, alpha 128 +
    // 127 = 255, and the result is 0xFF80007F. The final sum cannot carry between channels as long
    // as the source is premultiplied: a channel no larger than its alpha plus at most 255 - alpha
    // stays within 255.
    const std::uint32_t remaining = 255u - (source >> 24);
    std::uint32_t rb = (destination & 0x00FF00FFu) * remaining + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((destination >> 8) & 0x00FF00FFu) * remaining + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return source + rb + ag;
}

// Shortcuts for the two ends of the alpha range: a full source replaces the pixel without reading
// it, an empty one leaves it untouched.
inline void Put(std::uint32_t& destination, std::uint32_t source) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 255u) {
        destination = source;
    } else if (alpha != 0u) {
        destination = Over(destination, source);
    }
}

float Clamped(float value) {
    // Bounds far outside any surface; also turns a NaN from a degenerate edge into an empty span.
    if (!(value > -1.0e7f)) {
        return -1.0e7f;
    }
    return value < 1.0e7f ? value : 1.0e7f;
}

// Column or row i has its centre at i + 0.5, so edge 3.5 gives 3 and 3.6 gives 4. The same value
// serves as an inclusive begin for one edge and an exclusive end for the opposite one.
int FirstCentreAtOrAfter(float edge) {
    return static_cast<int>(std::ceil(Clamped(edge - 0.5f)));
}
} // namespace

namespace {
// The opaque run of row y holding column x, as [begin, end), or empty.
std::pair<int, int> OpaqueSpan(const RasterTexture& texture, int y, int x) {
    // rowRuns has one entry more than there are rows, so y + 1 is valid for the last row too. A
    // partly transparent run at x counts as empty.
    for (std::uint32_t i = texture.rowRuns[static_cast<std::size_t>(y)];
         i < texture.rowRuns[static_cast<std::size_t>(y) + 1]; ++i) {
        const RasterTexture::Run& run = texture.runs[i];
        if (run.begin <= x && x < run.end) {
            return run.opaque ? std::pair<int, int>{run.begin, run.end} : std::pair<int, int>{0, 0};
        }
    }
    return {0, 0};
}

// Grows rows outward from the middle, keeping the columns opaque in all of them, and keeps the
// largest such rect.
void FindOpaqueCore(RasterTexture& texture) {
    if (texture.width <= 0 || texture.height <= 0) {
        return;
    }
    // Only spans holding the middle column are looked at, so a texture whose middle texel is not
    // opaque gets no core from here.
    const int middleX = texture.width / 2;
    int top = texture.height / 2;
    int bottom = top; // rows [top, bottom]
    auto [begin, end] = OpaqueSpan(texture, top, middleX);
    long long best = 0;
    while (end > begin) {
        // Growing adds rows but can narrow the columns, so the largest area may come before the
        // last step and each step is compared. In a fully opaque 4 by 4 texture the areas are 4,
        // 12 and 16.
        const long long area = static_cast<long long>(end - begin) * (bottom - top + 1);
        if (area > best) {
            best = area;
            texture.coreX0 = begin;
            // The core's bounds are inclusive on both ends, while runs and spans are half open.
            texture.coreX1 = end - 1;
            texture.coreY0 = top;
            texture.coreY1 = bottom;
        }
        if (top == 0 && bottom == texture.height - 1) {
            break;
        }
        // A side that has reached the texture's edge stays put while the other goes on. A row
        // without opaque texels in the middle returns 0, 0, which makes end no larger than begin
        // and ends the loop.
        if (top > 0) {
            --top;
            const auto [b, e] = OpaqueSpan(texture, top, middleX);
            begin = std::max(begin, b);
            end = std::min(end, e);
        }
        if (bottom < texture.height - 1) {
            ++bottom;
            const auto [b, e] = OpaqueSpan(texture, bottom, middleX);
            begin = std::max(begin, b);
            end = std::min(end, e);
        }
    }
}
} // namespace

// Expects four bytes per pixel in the surface. Its rows lie pitch bytes apart, while the texture's
// rows are packed at exactly width texels.
RasterTexture RasterTexture::FromSurface(const SDL_Surface& surface) {
    RasterTexture texture;
    texture.width = surface.w;
    texture.height = surface.h;
    texture.pixels.resize(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
    texture.rowRuns.reserve(static_cast<std::size_t>(surface.h) + 1);
    for (int y = 0; y < surface.h; ++y) {
        texture.rowRuns.push_back(static_cast<std::uint32_t>(texture.runs.size()));
        const auto* source = static_cast<const std::uint8_t*>(surface.pixels) +
                             static_cast<std::ptrdiff_t>(y) * surface.pitch; // R, G, B, A bytes
        std::uint32_t* row = texture.pixels.data() + static_cast<std::size_t>(y) * surface.w;
        for (int x = 0; x < surface.w; ++x) {
            const std::uint32_t a = source[x * 4 + 3];
            // Premultiplied here once, so that blending needs no multiply of the source by its own
            // alpha.
            row[x] =
                Pack(a, Mul255(source[x * 4], a), Mul255(source[x * 4 + 1], a), Mul255(source[x * 4 + 2], a));
            // Fully transparent texels belong to no run, which lets Run step over them without
            // reading them.
            if (a == 0u) {
                continue;
            }
            const bool opaque = a == 255u;
            // The size test keeps a run from continuing across rows: if the row above ended its
            // last run at column 2 and this row's first visible texel is at 2, the end matches
            // although the texels are not neighbours.
            if (texture.runs.size() > texture.rowRuns.back() && texture.runs.back().end == x &&
                texture.runs.back().opaque == opaque) {
                ++texture.runs.back().end;
            } else {
                texture.runs.push_back({x, x + 1, opaque});
            }
        }
    }
    // Closing entry, so the runs of row y are those from rowRuns[y] up to rowRuns[y + 1] for the
    // last row as well.
    texture.rowRuns.push_back(static_cast<std::uint32_t>(texture.runs.size()));
    FindOpaqueCore(texture);
    return texture;
}

// The tint is premultiplied first because the texels already are: each colour channel has to be
// scaled by the tint's colour and by its alpha.
RasterTexture RasterTexture::Tinted(Color tint) const {
    const Rgba8 packed = tint.ToRgba8();
    const std::uint32_t r = Mul255(packed.r, packed.a);
    const std::uint32_t g = Mul255(packed.g, packed.a);
    const std::uint32_t b = Mul255(packed.b, packed.a);
    RasterTexture copy = *this;
    for (std::uint32_t& texel : copy.pixels) {
        texel = Pack(Mul255(texel >> 24, packed.a), Mul255(texel >> 16 & 255u, r),
                     Mul255(texel >> 8 & 255u, g), Mul255(texel & 255u, b));
    }
    // With less than full alpha no texel is opaque any more, so the runs must not be copied over
    // the destination and the core is emptied by putting its end before its start. The run bounds
    // stay valid, since transparent texels remain transparent.
    if (packed.a != 255) {
        for (Run& run : copy.runs) {
            run.opaque = false;
        }
        copy.coreX1 = copy.coreX0 - 1;
    }
    return copy;
}

SurfaceRasterizer::Tint SurfaceRasterizer::Tint::From(Color color) {
    const Rgba8 packed = color.ToRgba8();
    Tint tint;
    tint.a = packed.a;
    tint.r = Mul255(packed.r, packed.a);
    tint.g = Mul255(packed.g, packed.a);
    tint.b = Mul255(packed.b, packed.a);
    // White means that multiplying would change nothing, alpha included, so Run may use texels as
    // they are.
    tint.white = packed.r == 255 && packed.g == 255 && packed.b == 255 && packed.a == 255;
    return tint;
}

// Rounds the band count up, so the last band may be short: 1080 rows in bands of 48 make 23 bands,
// the last of 24 rows.
SurfaceRasterizer::SurfaceRasterizer(SDL_Surface& surface, int threads)
    : surface_(surface), bandCount_((surface.h + kBandRows - 1) / kBandRows) {
    // No band is left to claim until Settle resets the counter.
    nextBand_.store(bandCount_);
    SetClip(0, 0, surface.w, surface.h);
    if (threads <= 0) {
        // Half the cores, leaving the rest to the game's own thread and whatever else runs.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // hardware_concurrency may return 0, which the clamp turns into 1. Eight cores give 4
        // threads, sixteen give 6.
        threads = std::clamp(cores / 2, 1, 6);
    }
    // Starts at 1 because the thread that calls Settle draws bands as well; with threads at 1 no
    // worker is made.
    for (int i = 1; i < threads; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

// Draws still queued are dropped, not drawn. The flag is set under the mutex so that a worker
// between testing its condition and going to sleep cannot miss the wake-up, and the joins come
// before the members the workers use are destroyed.
SurfaceRasterizer::~SurfaceRasterizer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void SurfaceRasterizer::WorkerLoop() {
    // The generation last worked on. Comparing numbers instead of consuming a flag lets every
    // worker notice the same Settle, and one that slept through several rounds simply joins the
    // newest. If its bands are already taken, RunBands returns at once.
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) {
                return;
            }
            seen = generation_;
        }
        RunBands();
    }
}

// The pitch is in bytes, so the offset is added before the cast to 32-bit pixels.
std::uint32_t* SurfaceRasterizer::Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface_.pitch);
}

// Cut to the surface, with the end never before the begin: x = -10 and width 30 give columns 0 to
// 19, and a negative width gives an empty clip. Record applies the clip while queueing, so a
// change affects later draws only.
void SurfaceRasterizer::SetClip(int x, int y, int width, int height) {
    clipX0_ = std::clamp(x, 0, surface_.w);
    clipY0_ = std::clamp(y, 0, surface_.h);
    clipX1_ = std::clamp(x + std::max(width, 0), clipX0_, surface_.w);
    clipY1_ = std::clamp(y + std::max(height, 0), clipY0_, surface_.h);
}

// The bars around the canvas are written at once, whereas the canvas itself waits in pending_ so
// each band can fill its part just before drawing on it. The clip plays no part here.
void SurfaceRasterizer::Clear(Color bars, int x, int y, int width, int height, Color canvas) {
    commands_.clear(); // the clear covers the whole surface: nothing drawn before it shows
    const int x0 = std::clamp(x, 0, surface_.w);
    const int y0 = std::clamp(y, 0, surface_.h);
    const int x1 = std::clamp(x + width, x0, surface_.w);
    const int y1 = std::clamp(y + height, y0, surface_.h);
    const Rgba8 barPixel = bars.ToRgba8();
    const std::uint32_t barColor = Pack(255u, barPixel.r, barPixel.g, barPixel.b);
    // Skipped when the canvas covers the whole surface and there are no bars to paint.
    if (x0 > 0 || y0 > 0 || x1 < surface_.w || y1 < surface_.h) {
        for (int row = 0; row < surface_.h; ++row) {
            std::uint32_t* line = Row(row);
            if (row < y0 || row >= y1) {
                std::fill(line, line + surface_.w, barColor);
            } else {
                std::fill(line, line + x0, barColor);
                std::fill(line + x1, line + surface_.w, barColor);
            }
        }
    }
    Color opaque = canvas;
    opaque.a = 1.0f; // the clear replaces the canvas, it does not blend over the last frame
    pending_ = PendingFill{x0, y0, x1, y1, opaque};
}

// Brings the surface up to date: queued draws are visible in its pixels only after this returns.
// With nothing waiting it returns early and hiddenLastSettle_ keeps its previous value.
void SurfaceRasterizer::Settle() {
    if (!pending_ && commands_.empty()) {
        return;
    }
    // 48 rows of a 1080-pixel frame are about 200 KB: a band stays in its core's cache from its
    // clear to its last blend, instead of every draw fetching its rows from memory again.
    doneBands_.store(0);
    // Has to follow the reset of doneBands_. A worker still leaving the last round's loop can
    // claim a band the moment this drops to 0, and its finished band must count towards the new
    // total.
    nextBand_.store(0);
    hidden_.store(0);
    if (!workers_.empty() && bandCount_ > 1) {
        {
            std::lock_guard lock(mutex_);
            // Changed under the mutex so that a worker about to wait sees either the new number or
            // the notification.
            ++generation_;
        }
        wake_.notify_all();
    }
    // The calling thread takes bands too, so the work gets done even if no worker wakes in time.
    RunBands();
    if (doneBands_.load() < bandCount_) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return doneBands_.load() >= bandCount_; });
    }
    hiddenLastSettle_ = hidden_.load();
    // Only after the wait, because bands on other threads read both the fill and the queue until
    // they are counted as done.
    pending_.reset();
    commands_.clear();
}

void SurfaceRasterizer::RunBands() {
    // fetch_add hands each band number to one thread. Bands share no rows, so the pixels need no
    // lock, and a thread that finishes early just takes the next band.
    for (int band = nextBand_.fetch_add(1); band < bandCount_; band = nextBand_.fetch_add(1)) {
        RunBand(band);
        if (doneBands_.fetch_add(1) + 1 == bandCount_) {
            std::lock_guard lock(mutex_); // so the wait cannot miss the wake-up
            finished_.notify_one();
        }
    }
}

void SurfaceRasterizer::RunBand(int band) {
    const int bandBegin = band * kBandRows;
    const int bandEnd = std::min(bandBegin + kBandRows, surface_.h);
    // The waiting clear goes under everything in the queue, so it is filled before the first
    // command.
    if (pending_) {
        const Rgba8 packed = pending_->color.ToRgba8();
        const std::uint32_t value = Pack(255u, packed.r, packed.g, packed.b);
        for (int row = std::max(bandBegin, pending_->y0); row < std::min(bandEnd, pending_->y1); ++row) {
            std::uint32_t* line = Row(row);
            std::fill(line + pending_->x0, line + pending_->x1, value);
        }
    }
    // Backwards first: the columns of each draw left after the later draws that cover the whole
    // band, as pieces; then the pieces are drawn in order.
    struct Piece {
        int begin, end;
    };
    // Kept per thread so that their memory is reused from band to band; the contents are rebuilt
    // each time.
    thread_local std::vector<Piece> covered; // sorted, disjoint
    thread_local std::vector<Piece> pieces;
    thread_local std::vector<std::pair<std::size_t, std::size_t>> slices; // per draw, into pieces
    covered.clear();
    pieces.clear();
    // Pieces are collected from the last draw to the first but drawn the other way round, so each
    // draw remembers which range of them is its own.
    slices.assign(commands_.size(), {0, 0});
    std::size_t hidden = 0;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        const Command& command = commands_[i];
        if (command.rowBegin >= bandEnd || command.rowEnd <= bandBegin) {
            continue;
        }
        const std::size_t first = pieces.size();
        // The first column not yet known to be hidden. For a draw over [0, 100) under covers [20,
        // 40) and [60, 120), the walk keeps [0, 20) and [40, 60) and ends with from at 120, so no
        // piece is added at the end.
        int from = command.columnBegin;
        for (const Piece& cover : covered) {
            if (cover.end <= from) {
                continue;
            }
            if (cover.begin >= command.columnEnd) {
                break;
            }
            if (cover.begin > from) {
                pieces.push_back({from, cover.begin});
            }
            from = std::max(from, cover.end);
        }
        if (from < command.columnEnd) {
            pieces.push_back({from, command.columnEnd});
        }
        slices[i] = {first, pieces.size()};
        if (pieces.size() == first) {
            ++hidden;
        }
        // A cover counts only if it spans all rows of the band, because pieces are ranges of
        // columns that hold for the whole band. It is added after the draw's own pieces are cut,
        // or the draw would hide itself. With skipHidden_ off the list stays empty and each draw
        // remains one piece.
        if (skipHidden_ && command.coverY0 <= bandBegin && command.coverY1 >= bandEnd &&
            command.coverX0 < command.coverX1) {
            // Merged into the sorted list of covered columns.
            Piece merged{command.coverX0, command.coverX1};
            std::size_t at = 0;
            // Ranges that merely touch are joined as well: adding [10, 30) to [0, 10) and [30, 40)
            // leaves the single range [0, 40). This keeps the list sorted and disjoint, which the
            // walk above relies on to stop early.
            while (at < covered.size() && covered[at].end < merged.begin) {
                ++at;
            }
            std::size_t last = at;
            while (last < covered.size() && covered[last].begin <= merged.end) {
                merged = {std::min(merged.begin, covered[last].begin),
                          std::max(merged.end, covered[last].end)};
                ++last;
            }
            covered.erase(covered.begin() + static_cast<std::ptrdiff_t>(at),
                          covered.begin() + static_cast<std::ptrdiff_t>(last));
            covered.insert(covered.begin() + static_cast<std::ptrdiff_t>(at), merged);
        }
    }
    // Drawing runs forward, since a blended draw needs everything queued before it to be in the
    // pixels already.
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (command.rowBegin >= bandEnd || command.rowEnd <= bandBegin) {
            continue;
        }
        for (std::size_t k = slices[i].first; k < slices[i].second; ++k) {
            Run(command, std::max(bandBegin, command.rowBegin), std::min(bandEnd, command.rowEnd),
                pieces[k].begin, pieces[k].end);
        }
    }
    // Counted per band, so a draw hidden in three bands adds three; one addition at the end keeps
    // threads off the shared counter.
    if (hidden > 0) {
        hidden_.fetch_add(hidden);
    }
}

// The bounds are only a box around the shape, with one row and column to spare at the far sides;
// the constraints settle the exact edge in Run. Draws that miss the clip are not queued, so every
// queued command has at least one row and one column.
void SurfaceRasterizer::Record(Command command, float left, float top, float right, float bottom) {
    command.rowBegin = std::max(FirstCentreAtOrAfter(top), clipY0_);
    command.rowEnd = std::min(FirstCentreAtOrAfter(bottom) + 1, clipY1_);
    command.columnBegin = std::max(FirstCentreAtOrAfter(left), clipX0_);
    command.columnEnd = std::min(FirstCentreAtOrAfter(right) + 1, clipX1_);
    if (command.rowBegin >= command.rowEnd || command.columnBegin >= command.columnEnd) {
        return;
    }
    // The cover is pulled in by a pixel from the clipped box so that it never claims a border
    // pixel the constraints might reject. If nothing remains, all four values become 0, which
    // RunBand reads as no cover.
    command.coverX0 = std::max(command.coverX0, command.columnBegin + 1);
    command.coverX1 = std::min(command.coverX1, command.columnEnd - 1);
    command.coverY0 = std::max(command.coverY0, command.rowBegin + 1);
    command.coverY1 = std::min(command.coverY1, command.rowEnd - 1);
    if (command.coverX0 >= command.coverX1 || command.coverY0 >= command.coverY1) {
        command.coverX0 = command.coverX1 = command.coverY0 = command.coverY1 = 0;
    }
    // value(i) = constant + dy * centreY + dx * (i + 0.5) is zero at the column below, a line in
    // the row's centre: one multiply and add a row instead of a division.
    for (std::size_t k = 0; k < command.constraintCount; ++k) {
        Constraint& constraint = command.constraints[k];
        if (constraint.value.dx != 0.0f) {
            // For an edge at x = 10 with dx = 1 and constant = -10 this gives 9.5, and rounding up
            // makes column 10 the first inside. Constraints with dx 0 have no such column and are
            // tested directly in Run.
            constraint.bound =
                -(constraint.value.constant + constraint.value.dx * 0.5f) / constraint.value.dx;
            constraint.boundPerRow = -constraint.value.dy / constraint.value.dx;
        }
    }
    commands_.push_back(std::move(command));
}

// Keeps sampling inside the given part of the texture, so neighbouring images do not bleed in at
// the edges. The 0.001 absorbs rounding: 16 to 32 gives texels 16 to 31, and so does 16 to
// 32.0004. Each range holds at least one texel. The command's texture must be set first and must
// not be empty.
void SurfaceRasterizer::SetTexelClamp(Command& command, float minX, float minY, float maxX,
                                      float maxY) const {
    const RasterTexture& texture = *command.texture;
    command.texelMinX = std::clamp(static_cast<int>(std::floor(minX + 0.001f)), 0, texture.width - 1);
    command.texelMaxX =
        std::clamp(static_cast<int>(std::ceil(maxX - 0.001f)) - 1, command.texelMinX, texture.width - 1);
    command.texelMinY = std::clamp(static_cast<int>(std::floor(minY + 0.001f)), 0, texture.height - 1);
    command.texelMaxY =
        std::clamp(static_cast<int>(std::ceil(maxY - 0.001f)) - 1, command.texelMinY, texture.height - 1);
}

void SurfaceRasterizer::DrawParallelogram(Vector2 o0, Vector2 o1, Vector2 o3,
                                          std::shared_ptr<const RasterTexture> texture, Vector2 t0,
                                          Vector2 t1, Vector2 t3, Color tint) {
    const Tint modulation = Tint::From(tint);
    if (modulation.a == 0u || clipX0_ >= clipX1_ || clipY0_ >= clipY1_) {
        return;
    }
    const Vector2 e1 = o1 - o0;
    const Vector2 e2 = o3 - o0;
    const float det = e1.x * e2.y - e1.y * e2.x;
    // The determinant is the signed area, so mirrored corners are fine: dividing by it makes s and
    // t come out the same way round. Near zero the division would blow up, and the negated test
    // rejects NaN corners as well.
    if (!(std::fabs(det) > 1.0e-6f)) {
        return;
    }
    const Vector2 o2 = o1 + e2;
    const float left = std::min({o0.x, o1.x, o2.x, o3.x});
    const float right = std::max({o0.x, o1.x, o2.x, o3.x});
    const float top = std::min({o0.y, o1.y, o2.y, o3.y});
    const float bottom = std::max({o0.y, o1.y, o2.y, o3.y});

    // An opaque upright fill over the whole waiting clear, before anything else is drawn,
    // replaces it: the camera's background right after the frame's clear costs one fill.
    if (!texture && modulation.a == 255u && pending_ && commands_.empty() && o0.y == o1.y && o0.x == o3.x) {
        const int x0 = std::max(FirstCentreAtOrAfter(left), clipX0_);
        const int x1 = std::min(FirstCentreAtOrAfter(right), clipX1_);
        const int y0 = std::max(FirstCentreAtOrAfter(top), clipY0_);
        const int y1 = std::min(FirstCentreAtOrAfter(bottom), clipY1_);
        // The clip is part of the compared bounds, so a fill clipped to less than the waiting
        // clear fails here and is queued like any other draw.
        if (x0 <= pending_->x0 && y0 <= pending_->y0 && x1 >= pending_->x1 && y1 >= pending_->y1) {
            pending_->color = tint;
            return;
        }
    }

    // s runs 0..1 from o0 to o1, t from o0 to o3; a pixel centre is inside for s and t in
    // [0, 1), so quads that share an edge draw each pixel once.
    const Affine s{(-o0.x * e2.y + o0.y * e2.x) / det, e2.y / det, -e2.x / det};
    const Affine t{(-e1.x * o0.y + e1.y * o0.x) / det, -e1.y / det, e1.x / det};
    Command command;
    // The constraints are s >= 0, s < 1, t >= 0 and t < 1. When an edge falls exactly on a centre,
    // say 20.5, the quad ending there leaves column 20 out and the one starting there takes it.
    command.constraints = {Constraint{s, false}, Constraint{{1.0f - s.constant, -s.dx, -s.dy}, true},
                           Constraint{t, false}, Constraint{{1.0f - t.constant, -t.dx, -t.dy}, true}};
    command.constraintCount = 4;
    command.tint = modulation;
    if (texture) {
        const Vector2 du = t1 - t0;
        const Vector2 dv = t3 - t0;
        // Texel positions are written directly as functions of the pixel position, so Run needs no
        // s and t. A 64-texel image stretched over 128 pixels gets a u.dx of 0.5.
        command.u = {t0.x + du.x * s.constant + dv.x * t.constant, du.x * s.dx + dv.x * t.dx,
                     du.x * s.dy + dv.x * t.dy};
        command.v = {t0.y + du.y * s.constant + dv.y * t.constant, du.y * s.dx + dv.y * t.dx,
                     du.y * s.dy + dv.y * t.dy};
        command.texture = std::move(texture);
        // The fourth corner is not passed in, so its texel is formed as t1 + dv. The clamp reads
        // the command's texture, which is why the move comes first.
        SetTexelClamp(command, std::min({t0.x, t1.x, t3.x, t1.x + dv.x}),
                      std::min({t0.y, t1.y, t3.y, t1.y + dv.y}), std::max({t0.x, t1.x, t3.x, t1.x + dv.x}),
                      std::max({t0.y, t1.y, t3.y, t1.y + dv.y}));
    }
    // Needs the tint, mapping and texel range filled in above, and must come before Record, which
    // trims the cover and takes the command away.
    SetCover(command, o0, o1, o3, left, top, right, bottom);
    Record(std::move(command), left, top, right, bottom);
}

// The cover is a promise that each pixel in it becomes fully opaque. One that is too small only
// costs time, while one that is too large would leave out earlier draws that should show. Anything
// rotated other than by quarter turns, or less than opaque, therefore gets none.
void SurfaceRasterizer::SetCover(Command& command, Vector2 o0, Vector2 o1, Vector2 o3, float left, float top,
                                 float right, float bottom) const {
    const bool upright = (o0.y == o1.y && o0.x == o3.x) || (o0.x == o1.x && o0.y == o3.y);
    if (!upright || command.tint.a != 255u) {
        return;
    }
    int x0 = FirstCentreAtOrAfter(left);
    int x1 = FirstCentreAtOrAfter(right);
    int y0 = FirstCentreAtOrAfter(top);
    int y1 = FirstCentreAtOrAfter(bottom);
    if (command.texture) {
        const RasterTexture& texture = *command.texture;
        // The opaque core within the sampled texels, a texel in from its edges (the row stepping
        // may land a texel off its exact position).
        const int cx0 = std::max(texture.coreX0, command.texelMinX) + 1;
        const int cx1 = std::min(texture.coreX1, command.texelMaxX) - 1;
        const int cy0 = std::max(texture.coreY0, command.texelMinY) + 1;
        const int cy1 = std::min(texture.coreY1, command.texelMaxY) - 1;
        // Columns must depend on u alone and rows on v alone, so a textured quarter turn is
        // refused although a plain one passes.
        if (cx1 < cx0 || cy1 < cy0 || command.u.dy != 0.0f || command.v.dx != 0.0f || command.u.dx == 0.0f ||
            command.v.dy == 0.0f) {
            return;
        }
        // Pixel centres whose texel lies in [c0, c1 + 1), a pixel in on each side.
        auto span = [](const Affine& axis, float slope, int c0, int c1, int& begin, int& end) {
            // Solves the mapping for the pixel at each end of the core. A fully opaque 64-texel
            // image at double size from column 0 has cx0 = 1 and cx1 = 62, so a = 2, b = 126 and
            // the cover is columns 3 to 124. Mirrored images have a negative slope, hence the min
            // and max.
            const float a = (static_cast<float>(c0) - axis.constant) / slope;
            const float b = (static_cast<float>(c1 + 1) - axis.constant) / slope;
            begin = std::max(begin, FirstCentreAtOrAfter(std::min(a, b)) + 1);
            end = std::min(end, FirstCentreAtOrAfter(std::max(a, b)) - 1);
        };
        span(command.u, command.u.dx, cx0, cx1, x0, x1);
        span(command.v, command.v.dy, cy0, cy1, y0, y1);
    }
    if (x0 < x1 && y0 < y1) {
        command.coverX0 = x0;
        command.coverX1 = x1;
        command.coverY0 = y0;
        command.coverY1 = y1;
    }
}

void SurfaceRasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                                     std::shared_ptr<const RasterTexture> texture) {
    if (clipX0_ >= clipX1_ || clipY0_ >= clipY1_) {
        return;
    }
    const Vector2 ab = b.position - a.position;
    const Vector2 ac = c.position - a.position;
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (!(std::fabs(area) > 1.0e-6f)) {
        return;
    }
    // Each weight is an edge function over the area: 1 at its vertex, 0 on the opposite edge.
    auto weight = [area](const Vector2& from, const Vector2& to) {
        const Vector2 edge = to - from;
        return Affine{(edge.y * from.x - edge.x * from.y) / area, -edge.y / area, edge.x / area};
    };
    const std::array<Affine, 3> weights{weight(b.position, c.position), weight(c.position, a.position),
                                        weight(a.position, b.position)};
    Command command;
    // A pixel centre on an edge belongs to the triangle that has the edge on its left or top,
    // so triangles sharing an edge draw it once.
    for (std::size_t i = 0; i < 3; ++i) {
        const Affine& w = weights[i];
        const bool leftOrTop = w.dx > 0.0f || (w.dx == 0.0f && w.dy > 0.0f);
        command.constraints[i] = {w, !leftOrTop};
    }
    command.constraintCount = 3;
    // Turns a value given at the three corners into a function of the pixel position, as the
    // weighted sum of the corner values.
    auto mix = [&weights](float va, float vb, float vc) {
        return Affine{va * weights[0].constant + vb * weights[1].constant + vc * weights[2].constant,
                      va * weights[0].dx + vb * weights[1].dx + vc * weights[2].dx,
                      va * weights[0].dy + vb * weights[1].dy + vc * weights[2].dy};
    };
    if (texture) {
        command.u = mix(a.texel.x, b.texel.x, c.texel.x);
        command.v = mix(a.texel.y, b.texel.y, c.texel.y);
        command.texture = std::move(texture);
        SetTexelClamp(
            command, std::min({a.texel.x, b.texel.x, c.texel.x}), std::min({a.texel.y, b.texel.y, c.texel.y}),
            std::max({a.texel.x, b.texel.x, c.texel.x}), std::max({a.texel.y, b.texel.y, c.texel.y}));
    }
    const Rgba8 first = a.color.ToRgba8();
    // Compared as 8-bit colours, so vertices that differ by less than a step still take the
    // cheaper flat path.
    if (first == b.color.ToRgba8() && first == c.color.ToRgba8()) {
        command.tint = Tint::From(a.color);
        if (command.tint.a == 0u) {
            return;
        }
    } else {
        // Colours that differ are blended per pixel from the weights (gradients drawn as geometry).
        command.shaded = true;
        command.colors = {a.color, b.color, c.color};
    }
    Record(std::move(command), std::min({a.position.x, b.position.x, c.position.x}),
           std::min({a.position.y, b.position.y, c.position.y}),
           std::max({a.position.x, b.position.x, c.position.x}),
           std::max({a.position.y, b.position.y, c.position.y}));
}

// Draws the rows bandBegin up to bandEnd, limited to the columns keepBegin up to keepEnd. Each row
// is first narrowed to one span lo to hi, both inclusive, and then written by the cheapest loop
// that fits the command.
void SurfaceRasterizer::Run(const Command& command, int bandBegin, int bandEnd, int keepBegin, int keepEnd) {
    const RasterTexture* texture = command.texture.get();
    const Tint& tint = command.tint;
    const std::uint32_t solid = Pack(tint.a, tint.r, tint.g, tint.b);
    auto modulate = [&tint](std::uint32_t texel) {
        return Pack(Mul255(texel >> 24, tint.a), Mul255(texel >> 16 & 255u, tint.r),
                    Mul255(texel >> 8 & 255u, tint.g), Mul255(texel & 255u, tint.b));
    };
    for (int y = bandBegin; y < bandEnd; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        int lo = command.columnBegin;
        int hi = command.columnEnd - 1;
        for (std::size_t k = 0; k < command.constraintCount; ++k) {
            const Constraint& constraint = command.constraints[k];
            const float b = constraint.value.dx;
            // An edge parallel to the rows takes or rejects the row as a whole. Later constraints
            // can only narrow the span, so a rejected row stays empty.
            if (b == 0.0f) {
                const float a = constraint.value.constant + constraint.value.dy * centreY;
                if (a < 0.0f || (constraint.strict && a == 0.0f)) {
                    hi = lo - 1;
                }
                continue;
            }
            const float bound = Clamped(constraint.bound + constraint.boundPerRow * centreY);
            if (b > 0.0f) {
                const float first = std::ceil(bound);
                // A bound that is a whole number means the column's centre lies exactly on the
                // edge, and a strict constraint gives that column to the neighbouring shape.
                lo = std::max(lo, static_cast<int>(first) + (constraint.strict && first == bound ? 1 : 0));
            } else {
                const float last = std::floor(bound);
                hi = std::min(hi, static_cast<int>(last) - (constraint.strict && last == bound ? 1 : 0));
            }
        }
        if (hi < lo) {
            continue;
        }
        // The columns written; texel positions keep their origin at the row's first column, so
        // a piece of a row shows what the whole row would there.
        const int keepLo = std::max(lo, keepBegin);
        const int keepHi = std::min(hi, keepEnd - 1);
        if (keepHi < keepLo) {
            continue;
        }
        std::uint32_t* line = Row(y);
        if (command.shaded) {
            for (int x = keepLo; x <= keepHi; ++x) {
                const float centreX = static_cast<float>(x) + 0.5f;
                Color color(0.0f, 0.0f, 0.0f, 0.0f);
                for (std::size_t k = 0; k < 3; ++k) {
                    const float w = command.constraints[k].value.At(centreX, centreY);
                    const Color& vertex = command.colors[k];
                    color = Color(color.r + vertex.r * w, color.g + vertex.g * w, color.b + vertex.b * w,
                                  color.a + vertex.a * w);
                }
                // The vertex colours are mixed unmultiplied and premultiplied here, per pixel,
                // before they reach Put.
                const Tint pixelTint = Tint::From(color);
                std::uint32_t source = Pack(pixelTint.a, pixelTint.r, pixelTint.g, pixelTint.b);
                if (texture) {
                    const int tx = std::clamp(static_cast<int>(std::floor(command.u.At(centreX, centreY))),
                                              command.texelMinX, command.texelMaxX);
                    const int ty = std::clamp(static_cast<int>(std::floor(command.v.At(centreX, centreY))),
                                              command.texelMinY, command.texelMaxY);
                    const std::uint32_t texel =
                        texture->pixels[static_cast<std::size_t>(ty) * texture->width + tx];
                    source = Pack(Mul255(texel >> 24, pixelTint.a), Mul255(texel >> 16 & 255u, pixelTint.r),
                                  Mul255(texel >> 8 & 255u, pixelTint.g), Mul255(texel & 255u, pixelTint.b));
                }
                Put(line[x], source);
            }
            continue;
        }
        if (!texture) {
            if (tint.a == 255u) {
                std::fill(line + keepLo, line + keepHi + 1, solid);
            } else {
                for (int x = keepLo; x <= keepHi; ++x) {
                    line[x] = Over(line[x], solid);
                }
            }
            continue;
        }
        // Taken at lo and not at keepLo, so the pieces of a split row agree on which texel belongs
        // to which column.
        const float startX = static_cast<float>(lo) + 0.5f;
        const float u = command.u.At(startX, centreY);
        const float v = command.v.At(startX, centreY);
        if (std::fabs(command.u.dx - 1.0f) < 1.0e-4f && std::fabs(command.v.dx) < 1.0e-5f) {
            // One texel per pixel along the row (upright sprites and text at their own size): a
            // straight walk along the texture row.
            const int ty = std::clamp(static_cast<int>(std::floor(v)), command.texelMinY, command.texelMaxY);
            int tx = static_cast<int>(std::floor(u));
            // Columns that would show texels before the allowed range are dropped, and the next
            // line does the same past its end. With lo = 100, tx = 16 and texelMaxX = 31, hi is at
            // most 115.
            if (tx < command.texelMinX) {
                lo += command.texelMinX - tx;
                tx = command.texelMinX;
            }
            hi = std::min(hi, lo + (command.texelMaxX + 1 - tx) - 1);
            // Pixel x shows texel x + shift; opaque runs are copied, partly transparent ones
            // blended, transparent texels skipped.
            const int shift = tx - lo;
            const std::uint32_t* texels =
                texture->pixels.data() + static_cast<std::size_t>(ty) * texture->width + shift;
            const auto* run = texture->runs.data() + texture->rowRuns[static_cast<std::size_t>(ty)];
            const auto* runsEnd = texture->runs.data() + texture->rowRuns[static_cast<std::size_t>(ty) + 1];
            lo = std::max(lo, keepLo);
            hi = std::min(hi, keepHi);
            // Runs are sorted by column, so the loop can stop at the first one that begins past
            // hi.
            for (; run != runsEnd && run->begin - shift <= hi; ++run) {
                const int from = std::max(run->begin - shift, lo);
                const int to = std::min(run->end - shift - 1, hi);
                if (to < from) {
                    continue;
                }
                if (!tint.white) {
                    for (int x = from; x <= to; ++x) {
                        Put(line[x], modulate(texels[x]));
                    }
                } else if (run->opaque) {
                    // Opaque texels under a white tint replace the destination, so the whole
                    // stretch is copied without reading what was there.
                    std::copy(texels + from, texels + to + 1, line + from);
                } else {
                    for (int x = from; x <= to; ++x) {
                        // No need for Put: texels in these runs have an alpha between 1 and 254.
                        line[x] = Over(line[x], texels[x]);
                    }
                }
            }
            continue;
        }
        // Any other mapping: the texel position stepped across the row in 16.16 fixed point.
        auto fixed = [](float value) {
            // 1.5 becomes 98304, and shifting right by 16 gives back 1. Rounding down loses less
            // than 1/65536 texel a step, under 1/16 texel over 4096 columns; this is the drift
            // SetCover leaves room for.
            return static_cast<std::int32_t>(std::floor(Clamped(value) * 65536.0f));
        };
        std::int32_t fu = fixed(u);
        std::int32_t fv = fixed(v);
        const std::int32_t du = fixed(command.u.dx);
        const std::int32_t dv = fixed(command.v.dx);
        const std::uint32_t* pixels = texture->pixels.data();
        const int width = texture->width;
        // Stepped to the first kept column exactly as the whole row would step there.
        fu += static_cast<std::int32_t>(keepLo - lo) * du;
        fv += static_cast<std::int32_t>(keepLo - lo) * dv;
        for (int x = keepLo; x <= keepHi; ++x, fu += du, fv += dv) {
            // Clamped for each pixel, since the accumulated rounding can carry the position just
            // outside the texel range near an edge.
            const int tx = std::clamp(fu >> 16, command.texelMinX, command.texelMaxX);
            const int ty = std::clamp(fv >> 16, command.texelMinY, command.texelMaxY);
            const std::uint32_t texel = pixels[static_cast<std::size_t>(ty) * width + tx];
            if (texel >> 24 == 0u) {
                continue;
            }
            Put(line[x], tint.white ? texel : modulate(texel));
        }
    }
}

} // namespace engine
