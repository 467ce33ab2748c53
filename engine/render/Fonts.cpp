#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct FontTable {
    std::mutex mutex;
    std::map<std::pair<int, int>, TTF_Font*> fonts; // (face, size)
    bool failedRegular = false;
    bool failedBold = false;
    bool initialised = false;
};

FontTable& Table() {
    // Fonts stay open for the process: they hold no game state, and reopening them per test
    // would only cost time.
    static FontTable* table = new FontTable();
    return *table;
}

bool EnsureInit(FontTable& table) {
    if (table.initialised) {
        return true;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL2_ttf did not start: ") + TTF_GetError());
        return false;
    }
    table.initialised = true;
    return true;
}

// Sizes already measured, by text and the style fields that shape it. Layout asks for the same
// text's size on every pass, and measuring renders it, so a long wrapped text would otherwise be
// rendered each frame. Bounded: cleared when full, since the working set of a screen is small.
struct MeasureCache {
    using Key = std::tuple<std::string, int, int, int, int>; // text, face, size, wrap width, align
    static constexpr std::size_t Capacity = 1024;
    std::mutex mutex;
    std::map<Key, Vector2> sizes;
};

MeasureCache& Measured() {
    static MeasureCache* cache = new MeasureCache();
    return *cache;
}

int WrapAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
} // namespace

std::string Fonts::Path(FontFace face) {
    return face == FontFace::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TTF_Font* Fonts::Get(FontFace face, int size) {
    FontTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (size <= 0 || !EnsureInit(table)) {
        return nullptr;
    }
    const auto key = std::make_pair(static_cast<int>(face), size);
    if (auto found = table.fonts.find(key); found != table.fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(Path(face).c_str(), size);
    if (!font) {
        bool& failed = face == FontFace::Bold ? table.failedBold : table.failedRegular;
        if (!failed) {
            Log::Error("Fonts: cannot open " + Path(face) +
                       " (install fonts-dejavu-core): " + TTF_GetError());
            failed = true;
        }
        return nullptr;
    }
    table.fonts.emplace(key, font);
    return font;
}

int Fonts::LineHeight(FontFace face, int size) {
    TTF_Font* font = Get(face, size);
    return font ? TTF_FontLineSkip(font) : 0;
}

Vector2 Fonts::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return {};
    }
    MeasureCache& cache = Measured();
    MeasureCache::Key key(std::string(text), static_cast<int>(style.face), style.size, style.wrapWidth,
                          static_cast<int>(style.align));
    {
        std::lock_guard lock(cache.mutex);
        if (auto found = cache.sizes.find(key); found != cache.sizes.end()) {
            return found->second;
        }
    }
    Vector2 size;
    const std::string owned(text);
    const bool wrapped = style.wrapWidth > 0 || owned.find('\n') != std::string::npos;
    int width = 0;
    int height = 0;
    if (!wrapped) {
        // One line: the font's own sizing gives the same box the blended rendering makes, without
        // drawing a pixel (text that changes every frame, such as a counter, is measured anew).
        TTF_Font* font = Get(style.face, style.size);
        if (!font) {
            return {}; // not cached: a font that failed to open is reported once and stays failed
        }
        std::lock_guard lock(Table().mutex);
        if (TTF_SizeUTF8(font, owned.c_str(), &width, &height) != 0) {
            width = 0;
        }
    }
    if (width > 0 && height > 0) {
        size = Vector2(static_cast<float>(width), static_cast<float>(height));
    } else {
        // Measuring by rendering keeps wrapped and multi-line text exact; the cache pays it once.
        SDL_Surface* surface = RenderMask(text, style, 0);
        if (!surface) {
            return {}; // not cached: a font that failed to open is reported once and stays failed
        }
        size = Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h));
        SDL_FreeSurface(surface);
    }
    std::lock_guard lock(cache.mutex);
    if (cache.sizes.size() >= MeasureCache::Capacity) {
        cache.sizes.clear();
    }
    cache.sizes.emplace(std::move(key), size);
    return size;
}

SDL_Surface* Fonts::RenderMask(std::string_view text, const TextStyle& style, int outline) {
    if (text.empty()) {
        return nullptr;
    }
    TTF_Font* font = Get(style.face, style.size);
    if (!font) {
        return nullptr;
    }
    const std::string owned(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = nullptr;
    {
        std::lock_guard lock(Table().mutex);
        TTF_SetFontOutline(font, outline);
        TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
        // Wrapped rendering also honours '\n', so it is used for any text with line breaks.
        const bool wrapped = style.wrapWidth > 0 || owned.find('\n') != std::string::npos;
        rendered = wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white,
                                                            static_cast<Uint32>(std::max(style.wrapWidth, 0)))
                           : TTF_RenderUTF8_Blended(font, owned.c_str(), white);
        TTF_SetFontOutline(font, 0);
    }
    if (!rendered) {
        Log::Error("Fonts: cannot render '" + owned + "': " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

} // namespace engine
