/*
 * Renders text into textures on demand and keeps them in an ordered map between frames. A lookup
 * stamps its entry with the frame counter; the end-of-frame sweep advances that counter and erases
 * stale entries. Returned pointers refer into map nodes, so later insertions leave them valid, but
 * a sweep or clear can end them.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include "engine/render/Fonts.h"

namespace engine {

const TextImage* TextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    const int outline = std::max(style.outlineWidth, 0);
    Key key{
        static_cast<int>(style.face), style.size, std::string(text), outline, std::max(style.wrapWidth, 0),
        static_cast<int>(style.align)};
    if (auto found = entries_.find(key); found != entries_.end()) {
        ++hits_;
        found->second.lastUsedFrame = frame_;
        return &found->second.image;
    }
    ++misses_;
    SDL_Surface* fill = Fonts::RenderMask(text, style, 0);
    // A failed render is not stored, so the next call with the same key counts another miss and
    // tries again.
    if (!fill) {
        return nullptr;
    }
    Entry entry;
    entry.lastUsedFrame = frame_;
    entry.image.fill = Texture::FromSurface(fill, std::string(text));
    entry.image.size = {static_cast<float>(entry.image.fill->Width()),
                        static_cast<float>(entry.image.fill->Height())};
    if (outline > 0) {
        if (SDL_Surface* ring = Fonts::RenderMask(text, style, outline)) {
            entry.image.outline = Texture::FromSurface(ring, std::string(text) + " (outline)");
            entry.image.outlineWidth = outline;
            entry.image.size = {static_cast<float>(entry.image.outline->Width()),
                                static_cast<float>(entry.image.outline->Height())};
        }
    }
    auto inserted = entries_.emplace(std::move(key), std::move(entry)).first;
    return &inserted->second.image;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With the default 120, an entry last used in frame 10 survives the sweep that reaches 130
        // and goes at 131.
        if (frame_ - it->second.lastUsedFrame > evictAfterFrames_) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    entries_.clear();
}

} // namespace engine
