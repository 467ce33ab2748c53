/*
 * Splits source text into plain text and link ranges, measures and draws it, and finds the link
 * under a point. Setters that affect size tell the layout system; SetText and SetRichText run
 * Parse first, since measuring, drawing and links all work on plain_. Style gathers the settings
 * for one rendering, and Fill caches the measured size under them. Link hit testing rebuilds the
 * line breaks in Lines and must agree with the font's own layout.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include "engine/math/Mathf.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

namespace {
int WidthOf(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    // TTF_SizeUTF8 needs a terminated string, which a view into the middle of the text is not.
    const std::string owned(text);
    return TTF_SizeUTF8(font, owned.c_str(), &width, &height) == 0 ? width : 0;
}

TextAlign LineAlign(TextAnchor anchor) {
    const float x = AnchorFraction(anchor).x;
    return x < 0.25f ? TextAlign::Left : (x < 0.75f ? TextAlign::Center : TextAlign::Right);
}
} // namespace

void Text::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Parse();
    PreferredSizeChanged();
}

void Text::SetFontSize(int size) {
    size = Mathf::Max(size, 1);
    if (size == fontSize_) {
        return;
    }
    fontSize_ = size;
    PreferredSizeChanged();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) {
        return;
    }
    bold_ = bold;
    PreferredSizeChanged();
}

void Text::SetOutlineWidth(int width) {
    width = Mathf::Max(width, 0);
    if (width == outlineWidth_) {
        return;
    }
    outlineWidth_ = width;
    PreferredSizeChanged();
}

void Text::SetWordWrap(bool value) {
    if (value == wordWrap_) {
        return;
    }
    wordWrap_ = value;
    PreferredSizeChanged();
}

void Text::PreferredSizeChanged() {
    LayoutSystem::MarkPreferredSizeChanged(GetSceneObject());
}

void Text::SetRichText(bool value) {
    if (value == richText_) {
        return;
    }
    richText_ = value;
    Parse();
    PreferredSizeChanged();
}

void Text::Parse() {
    // The cache key in Fill does not include the text, so both slots must be dropped whenever
    // plain_ is rebuilt.
    measured_[0].valid = false;
    measured_[1].valid = false;
    plain_.clear();
    links_.clear();
    if (!richText_) {
        plain_ = text_;
        return;
    }
    static constexpr std::string_view kOpen = "<link=";
    static constexpr std::string_view kClose = "</link>";
    // Link ranges are byte offsets into plain_, end exclusive: a<link="x">bc</link>d becomes
    // "abcd" with link x at 1..3.
    std::optional<Link> open;
    std::size_t at = 0;
    while (at < text_.size()) {
        const std::string_view rest = std::string_view(text_).substr(at);
        if (rest.starts_with(kOpen)) {
            const std::size_t closeAngle = rest.find('>');
            // A tag without its closing '>' falls through and is kept as ordinary text.
            if (closeAngle != std::string_view::npos) {
                std::string_view id = rest.substr(kOpen.size(), closeAngle - kOpen.size());
                // Quotes are stripped only as a matching pair; the length check keeps a lone quote
                // from counting as both ends.
                if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
                    id = id.substr(1, id.size() - 2);
                }
                // Links do not nest: a new opening tag ends the running link where the new one
                // starts.
                if (open) {
                    open->end = plain_.size();
                    links_.push_back(*open);
                }
                open = Link{std::string(id), plain_.size(), plain_.size()};
                at += closeAngle + 1;
                continue;
            }
        }
        // A closing tag with no open link is not consumed and shows as text.
        if (rest.starts_with(kClose) && open) {
            open->end = plain_.size();
            links_.push_back(*open);
            open.reset();
            at += kClose.size();
            continue;
        }
        plain_.push_back(text_[at]);
        ++at;
    }
    // An unclosed link runs to the end of the text.
    if (open) {
        open->end = plain_.size();
        links_.push_back(*open);
    }
}

TextStyle Text::Style() const {
    TextStyle style;
    style.face = bold_ ? FontFace::Bold : FontFace::Regular;
    style.size = fontSize_;
    style.color = GetColor();
    style.outlineWidth = outlineWidth_;
    style.outlineColor = outlineColor_;
    style.align = LineAlign(alignment_);
    if (wordWrap_) {
        const RectTransform* rect = GetSceneObject().GetRectTransform();
        // The outline takes its width on both sides, so the text wraps in what is left: a rect 200
        // wide with outline 2 wraps at 196.
        const int width = rect ? Mathf::FloorToInt(rect->Rect().width) - 2 * outlineWidth_ : 0;
        // At least 1, because a wrap width of 0 means no wrapping and would put a too narrow
        // rect's text on one line.
        style.wrapWidth = Mathf::Max(width, 1);
    }
    return style;
}

void Text::Prepare() const {
    if (plain_.empty()) {
        return;
    }
    RenderSystem* system = RenderSystem::Current();
    if (Renderer* renderer = system != nullptr ? system->GetRenderer() : nullptr) {
        // Asks for the same text and style as DrawGraphic does; the result is dropped, as only the
        // request matters here.
        renderer->Texts().Get(plain_, Style());
    }
}

Vector2 Text::BlockSize() const {
    if (plain_.empty()) {
        return {};
    }
    const Vector2 fill = Fill(Style());
    // A measured width of zero gives no block at all, rather than one made of outline alone.
    if (fill.x <= 0.0f) {
        return {};
    }
    const float outline = static_cast<float>(2 * outlineWidth_);
    return {fill.x + outline, fill.y + outline};
}

float Text::PreferredWidth() const {
    if (plain_.empty()) {
        return 0.0f;
    }
    // The width the text takes on its own lines, whether or not it wraps in the current rect.
    TextStyle style = Style();
    style.wrapWidth = 0;
    const Vector2 fill = Fill(style);
    return fill.x > 0.0f ? fill.x + static_cast<float>(2 * outlineWidth_) : 0.0f;
}

float Text::PreferredHeight() const {
    return BlockSize().y;
}

Vector2 Text::Fill(const TextStyle& style) const {
    // Unwrapped and wrapped measurements have a slot each, so a layout pass asking for
    // PreferredWidth and then PreferredHeight does not evict one with the other.
    Measured& slot = measured_[style.wrapWidth == 0 ? 0 : 1];
    // The wrap width follows the rect, which can change without a call to any setter here, so it
    // is compared on every use. The outline width is left out because callers add it to the result
    // themselves.
    if (!slot.valid || slot.face != style.face || slot.size != style.size ||
        slot.wrapWidth != style.wrapWidth || slot.align != style.align) {
        slot = {true, style.face, style.size, style.wrapWidth, style.align, Fonts::Measure(plain_, style)};
    }
    return slot.fill;
}

Rect Text::BlockRect() const {
    const Rect local = GetRectTransform().Rect();
    const Vector2 size = BlockSize();
    const Vector2 fraction = AnchorFraction(alignment_);
    return Rect(local.x + (local.width - size.x) * fraction.x, local.y + (local.height - size.y) * fraction.y,
                size.x, size.y);
}

std::vector<Text::Line> Text::Lines(const TextStyle& style) const {
    // Line breaks as the font renders them: at '\n', and with a wrap width greedily at spaces,
    // a word that does not fit on its own staying whole.
    TTF_Font* font = Fonts::Get(style.face, style.size);
    std::vector<Line> lines;
    std::size_t begin = 0;
    // Running while begin equals the size gives a trailing '\n' its empty last line, and empty
    // text one empty line.
    while (begin <= plain_.size()) {
        std::size_t end = plain_.find('\n', begin);
        if (end == std::string::npos) {
            end = plain_.size();
        }
        if (style.wrapWidth <= 0) {
            lines.push_back({begin, end});
        } else {
            std::size_t lineBegin = begin;
            std::size_t lastBreak = std::string::npos;
            for (std::size_t at = begin; at <= end; ++at) {
                if (at != end && plain_[at] != ' ') {
                    continue;
                }
                const int width = WidthOf(font, std::string_view(plain_).substr(lineBegin, at - lineBegin));
                // Without an earlier break the line is a single word, which stays whole however
                // wide it is.
                if (width > style.wrapWidth && lastBreak != std::string::npos) {
                    lines.push_back({lineBegin, lastBreak});
                    lineBegin = lastBreak + 1;
                    lastBreak = std::string::npos;
                    // One before the new line, since the loop's increment then lands on its first
                    // character; the space at the break belongs to neither line.
                    at = lineBegin - 1;
                    continue;
                }
                lastBreak = at;
            }
            lines.push_back({lineBegin, end});
        }
        begin = end + 1;
    }
    return lines;
}

std::vector<Rect> Text::LinkRects(std::size_t index) const {
    std::vector<Rect> rects;
    if (index >= links_.size()) {
        return rects;
    }
    const TextStyle style = Style();
    TTF_Font* font = Fonts::Get(style.face, style.size);
    if (!font) {
        return rects;
    }
    const Link& link = links_[index];
    const Rect block = BlockRect();
    const float outline = static_cast<float>(outlineWidth_);
    const float innerWidth = block.width - 2.0f * outline;
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    const float lineHeight = static_cast<float>(TTF_FontHeight(font));
    const float alignFraction = AnchorFraction(alignment_).x;
    const std::vector<Line> lines = Lines(style);
    const std::string_view plain(plain_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // The overlap of link and line: a link that wraps gets one rect per line it touches, and
        // an empty link gets none.
        const std::size_t from = std::max(link.begin, line.begin);
        const std::size_t to = std::min(link.end, line.end);
        if (from >= to) {
            continue;
        }
        const float lineWidth =
            static_cast<float>(WidthOf(font, plain.substr(line.begin, line.end - line.begin)));
        const float lineX = block.x + outline + (innerWidth - lineWidth) * alignFraction;
        // Local y grows upwards, so lines step down from the top. With YMax 100, outline 2, line
        // skip 20 and line height 18, the second line covers 60..78.
        const float top = block.YMax() - outline - static_cast<float>(i) * lineSkip;
        // Widths of prefixes rather than sums of glyph advances keep kerning across the edges.
        const float x0 =
            lineX + static_cast<float>(WidthOf(font, plain.substr(line.begin, from - line.begin)));
        const float x1 = lineX + static_cast<float>(WidthOf(font, plain.substr(line.begin, to - line.begin)));
        rects.emplace_back(x0, top - lineHeight, x1 - x0, lineHeight);
    }
    return rects;
}

int Text::FindLinkIndexAt(Vector2 canvasPoint) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || links_.empty() || !IsActiveAndEnabled()) {
        return -1;
    }
    // The point is read in the root canvas's space, then taken through world space into this
    // rect's local space, where LinkRects gives its answers.
    const Vector3 local =
        GetRectTransform().InverseTransformPoint(canvas->RootCanvas().CanvasToWorld(canvasPoint));
    for (std::size_t i = 0; i < links_.size(); ++i) {
        for (const Rect& rect : LinkRects(i)) {
            if (rect.Contains({local.x, local.y})) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

std::optional<std::string> Text::FindLinkAt(Vector2 canvasPoint) const {
    const int index = FindLinkIndexAt(canvasPoint);
    if (index < 0) {
        return std::nullopt;
    }
    return links_[static_cast<std::size_t>(index)].id;
}

void Text::DrawGraphic(Renderer& renderer, const Canvas& canvas, float alpha) {
    if (plain_.empty()) {
        return;
    }
    const TextStyle style = Style();
    const TextImage* image = renderer.Texts().Get(plain_, style);
    if (!image) {
        return;
    }
    const RectTransform& rect = GetRectTransform();
    const Rect local = rect.Rect();
    const Vector2 fraction = AnchorFraction(alignment_);
    // Shares out the spare room by the anchor: an image 80 wide in a rect 200 wide, centred,
    // starts 60 from the left edge.
    const Vector2 low(local.x + (local.width - image->size.x) * fraction.x,
                      local.y + (local.height - image->size.y) * fraction.y);
    const Vector2 high = low + image->size;
    const Vector2 pixelLow = canvas.WorldToScreen(rect.TransformPoint(Vector3(low.x, low.y)));
    const Vector2 pixelHigh = canvas.WorldToScreen(rect.TransformPoint(Vector3(high.x, high.y)));
    // Screen pixels per image pixel, from the two projected corners: an image 100 wide that spans
    // 150 pixels on screen is drawn at 1.5.
    const Vector2 scale((pixelHigh.x - pixelLow.x) / image->size.x,
                        (pixelHigh.y - pixelLow.y) / image->size.y);
    Color fill = GetColor();
    // The passed alpha multiplies both colours, so fill and outline fade together.
    fill.a = fill.a * alpha;
    Color outline = outlineColor_;
    outline.a = outline.a * alpha;
    renderer.DrawTextImage(*image, pixelLow, scale, fill, outline);
}

} // namespace engine::ui
