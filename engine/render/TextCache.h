#pragma once
// Rasterised text kept between frames, so a label is rendered once and then only drawn. Entries
// are keyed by (face, size, text, outline width, wrap width, alignment); colours are not part of
// the key: the images are white and take their colours as a tint when drawn, so a fading or
// recoloured label reuses its entry. An entry unused for EvictAfterFrames() frames is dropped at
// EndFrame. Each Renderer owns one; a TextImage pointer is kept within the current frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math/Vector2.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextImage {
    std::shared_ptr<Texture> fill;    // the letters, white
    std::shared_ptr<Texture> outline; // the outline ring, white; null without an outline
    int outlineWidth = 0;             // the fill sits this many pixels in from the outline's corner
    Vector2 size;                     // of the whole block in pixels, outline included
};

class TextCache {
public:
    static constexpr std::uint64_t kDefaultEvictAfterFrames = 120;

    // The image for `text` in `style`, rasterised on a miss. Null for empty text or when the font
    // is missing (logged by Fonts).
    const TextImage* Get(std::string_view text, const TextStyle& style);
    // Advances the cache's frame and drops entries not used for EvictAfterFrames() frames.
    void EndFrame();
    void Clear();

    std::uint64_t Hits() const { return hits_; }
    std::uint64_t Misses() const { return misses_; }
    std::size_t Size() const { return entries_.size(); }
    std::uint64_t EvictAfterFrames() const { return evictAfterFrames_; }
    void SetEvictAfterFrames(std::uint64_t frames) { evictAfterFrames_ = frames; }

private:
    using Key = std::tuple<int, int, std::string, int, int, int>;
    struct Entry {
        TextImage image;
        std::uint64_t lastUsedFrame = 0;
    };
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
    std::uint64_t evictAfterFrames_ = kDefaultEvictAfterFrames;
};

} // namespace engine
