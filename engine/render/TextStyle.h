#pragma once
// How a piece of text looks: DejaVu Sans regular or bold at a pixel size, fill colour, an optional
// outline (width in pixels, colour) and, for wrapped text, the wrap width and line alignment.
// A plain value; FontFace and TextAlign are its satellites.
#include <compare>

#include "engine/math/Color.h"

namespace engine {

enum class FontFace { Regular, Bold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontFace face = FontFace::Regular;
    int size = 32; // pixels
    Color color = Color::White();
    int outlineWidth = 0; // pixels around the letters; 0: none
    Color outlineColor = Color::Black();
    int wrapWidth = 0;                 // pixels; 0: one line per '\n'-free run, never wrapped
    TextAlign align = TextAlign::Left; // of wrapped lines within the block
};

} // namespace engine
