#pragma once
// The fonts text and generated art use: DejaVu Sans (regular and bold) from fonts-dejavu-core,
// opened once per pixel size through SDL2_ttf and kept open for the process. Needs no video
// subsystem, so it works in headless runs. Use Measure for layout; TextCache for drawing.
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/TextStyle.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    static std::string Path(FontFace face);
    // Null (logged once per face) when the font file cannot be opened.
    static TTF_Font* Get(FontFace face, int size);
    // Size in pixels of the text as RenderMask would draw it without an outline (wrapping and
    // line breaks included); zero for empty text or a missing font.
    static Vector2 Measure(std::string_view text, const TextStyle& style);
    // The letters in white with coverage in alpha (RGBA32), the caller owns the surface. With
    // outline > 0 it is the outline ring grown by that many pixels on every side instead.
    // Null for empty text or on failure (logged).
    static SDL_Surface* RenderMask(std::string_view text, const TextStyle& style, int outline);
    static int LineHeight(FontFace face, int size);
};

} // namespace engine
