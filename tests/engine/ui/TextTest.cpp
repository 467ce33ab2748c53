/*
 * Checks that link tags vanish from the shown text, that each link keeps its range in that text,
 * and that a canvas point is matched to the link drawn under it. For the single-line label the
 * test points come from measuring the text with the font code, so an error in the link rectangles
 * cannot hide itself. The two-line test takes its points from those rectangles instead.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::TextAnchor;

// Used by both TEST_F and TEST_P. GetParam is valid only in the TEST_P cases, so the alignment is
// set there and not in the constructor.
class TextLinks : public uitest::UiFixture, public testing::WithParamInterface<TextAnchor> {
protected:
    TextLinks() {
        // A 900 x 300 rect with its bottom-left at (100, 800) of the canvas.
        engine::SceneObject& object = Box(
            "Label", *canvasObject, {100.0f + 450.0f - 540.0f, 800.0f + 150.0f - 960.0f}, {900.0f, 300.0f});
        text = &object.AddComponent<engine::ui::Text>();
        text->SetFontSize(40);
        text->SetText("Go to the <link=\"shop\">store</link> now");
    }
    // Where a run of the shown text sits, measured by rendering (independent of the hit test).
    Vector2 CentreOfRun(std::string_view before, std::string_view run) const {
        engine::TextStyle style;
        // Must equal the label's font size, or the measured runs would not match the drawn ones.
        style.size = 40;
        const Vector2 block = engine::Fonts::Measure(text->PlainText(), style);
        const float start = engine::Fonts::Measure(before, style).x;
        const float end = engine::Fonts::Measure(std::string(before) + std::string(run), style).x;
        const Vector2 fraction = engine::ui::AnchorFraction(text->Alignment());
        // The alignment's fraction shares out the free space: a block 400 wide at fraction 0.5
        // would start at 100 + (900 - 400) * 0.5 = 350.
        const Vector2 blockMin(100.0f + (900.0f - block.x) * fraction.x,
                               800.0f + (300.0f - block.y) * fraction.y);
        // Half the block's height is the middle of the line only while the text has a single line.
        return {blockMin.x + (start + end) / 2.0f, blockMin.y + block.y / 2.0f};
    }
    engine::ui::Text* text = nullptr;
};

TEST_F(TextLinks, TagsAreHiddenAndLinksKeepTheirRanges) {
    EXPECT_EQ(text->PlainText(), "Go to the store now");
    ASSERT_EQ(text->Links().size(), 1u);
    EXPECT_EQ(text->Links()[0].id, "shop");
    // Ranges count characters of the shown text, not of the source: "Go to the " has 10, so the
    // link runs from 10 up to, not including, 15.
    EXPECT_EQ(text->PlainText().substr(text->Links()[0].begin, text->Links()[0].end - text->Links()[0].begin),
              "store");
    // With rich text off the tags are ordinary characters.
    text->SetRichText(false);
    EXPECT_TRUE(text->Links().empty());
    EXPECT_EQ(text->PlainText(), text->GetText());
}

TEST_P(TextLinks, PointOverTheLinkRunFindsItsIdAndElsewhereNothing) {
    text->SetAlignment(GetParam());
    EXPECT_EQ(text->FindLinkAt(CentreOfRun("Go to the ", "store")), std::optional<std::string>("shop"));
    EXPECT_EQ(text->FindLinkAt(CentreOfRun("Go to ", "the")), std::nullopt);
    EXPECT_EQ(text->FindLinkAt(CentreOfRun("Go to the store ", "now")), std::nullopt);
    const Vector2 onLink = CentreOfRun("Go to the ", "store");
    EXPECT_EQ(text->FindLinkAt({onLink.x, onLink.y + 60.0f}), std::nullopt); // above the line
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextLinks,
                         testing::Values(TextAnchor::UpperLeft, TextAnchor::MiddleCenter,
                                         TextAnchor::LowerRight));

TEST_F(TextLinks, LinkOnASecondLineIsFoundOnThatLine) {
    text->SetText("<link=a>first</link>\n<link=b>second</link>");
    const std::vector<Rect> first = text->LinkRects(0);
    const std::vector<Rect> second = text->LinkRects(1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Y grows upward, so the second line has the smaller top.
    EXPECT_LT(second[0].YMax(), first[0].YMax());
    // Local rect space is centred on the rect; the canvas point adds the rect's centre (550, 950).
    const Vector2 centre(550.0f, 950.0f);
    EXPECT_EQ(text->FindLinkAt(second[0].Center() + centre), std::optional<std::string>("b"));
    EXPECT_EQ(text->FindLinkAt(first[0].Center() + centre), std::optional<std::string>("a"));
}

} // namespace
