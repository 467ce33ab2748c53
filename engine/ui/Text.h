#pragma once
// A UI label: DejaVu Sans at a pixel size (canvas units), regular or bold, coloured, with an
// optional outline, placed in its rect at one of nine anchors, optionally wrapped at the rect's
// width. Rich text marks links as <link="id">label</link> (or <link=id>); the tags are not
// shown, and FindLinkAt tells which link lies under a point. Other tags are shown as written.
// Rendering goes through the renderer's TextCache; measuring through Fonts. A change of what its
// preferred size reads (text, size, face, outline, rich text, wrapping) is told to the layout.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
public:
    // A link of the shown text: its id and its byte range [begin, end) in PlainText().
    struct Link {
        std::string id;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size); // at least 1
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& color) { outlineColor_ = color; }
    int OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(int width); // 0: none
    bool RichText() const { return richText_; }
    void SetRichText(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);

    // The text as shown (link tags removed when rich text is on) and its links in order.
    const std::string& PlainText() const { return plain_; }
    const std::vector<Link>& Links() const { return links_; }
    // The link under a point of the canvas's root space; none when no link is there.
    std::optional<std::string> FindLinkAt(Vector2 canvasPoint) const;
    // The index in Links() of the link under the point, or -1.
    int FindLinkIndexAt(Vector2 canvasPoint) const;
    // The rects a link covers (one per line it spans), in the rect's local space.
    std::vector<Rect> LinkRects(std::size_t index) const;

    // The style this label renders with (wrap width from the current rect when wrapping).
    TextStyle Style() const;
    // Rasterises the shown text into the live renderer's text cache now, so the draw that first
    // shows it finds it there: a label set up in a quiet frame costs its showing frame nothing
    // more. Nothing without a renderer or for empty text; the entry ages out of the cache like any
    // other when it is not drawn.
    void Prepare() const;
    // The size of the shown block in canvas units, outline included.
    Vector2 BlockSize() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void DrawGraphic(Renderer& renderer, const Canvas& canvas, float alpha) override;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void Parse();
    void PreferredSizeChanged();
    std::vector<Line> Lines(const TextStyle& style) const;
    Rect BlockRect() const; // local space
    // The font's box of the plain text in `style` (outline not included), kept for the text and
    // style last measured: a layout pass asks for the same sizes many times.
    Vector2 Fill(const TextStyle& style) const;

    std::string text_;
    std::string plain_;
    std::vector<Link> links_;
    int fontSize_ = 32;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Color outlineColor_ = Color::Black();
    int outlineWidth_ = 0;
    bool richText_ = true;
    bool wordWrap_ = false;
    struct Measured {
        bool valid = false;
        FontFace face = FontFace::Regular;
        int size = 0;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Left;
        Vector2 fill;
    };
    // One for the unwrapped width the layout asks for, one for the block as drawn.
    mutable Measured measured_[2];
};

} // namespace engine::ui
