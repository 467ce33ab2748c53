// A layout pass works each group's totals out once per axis: deep nests cost what their size does,
// not a power of their depth, and kept totals never outlive the pass that made them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiTestSupport.h"

namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::LayoutUtility;

// A leaf of fixed preferred size that counts how often the layout asks for it.
class CountedLeaf : public engine::Component, public engine::ui::ILayoutElement {
public:
    float PreferredWidth() const override {
        ++asks;
        return width;
    }
    float PreferredHeight() const override {
        ++asks;
        return height;
    }
    float width = 30.0f;
    float height = 20.0f;
    mutable int asks = 0;
};

class LayoutTotals : public uitest::UiFixture {
protected:
    // A group of `kind` (true: a column) controlling its children's sizes, fitted around them.
    engine::SceneObject& Group(const std::string& name, engine::SceneObject& parent, bool column) {
        engine::SceneObject& object = Box(name, parent, {0.0f, 0.0f}, {10.0f, 10.0f});
        engine::ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (column) {
            group = &object.AddComponent<engine::ui::VerticalLayoutGroup>();
        } else {
            group = &object.AddComponent<engine::ui::HorizontalLayoutGroup>();
        }
        group->SetSpacing(2.0f);
        group->SetChildControlWidth(true);
        group->SetChildControlHeight(true);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        auto& fitter = object.AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        return object;
    }
    CountedLeaf& Leaf(engine::SceneObject& parent) {
        CountedLeaf& leaf = Box("Leaf", parent, {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<CountedLeaf>();
        leaves.push_back(&leaf);
        return leaf;
    }
    std::vector<CountedLeaf*> leaves;
};

TEST_F(LayoutTotals, ASixDeepNestAsksEachLeafAFewTimesAPassAndLaysItOutExactly) {
    // Six alternating levels of fitted groups, two children each, 64 leaves of 30 x 20.
    engine::SceneObject& root = Group("Root", *canvasObject, true);
    std::vector<engine::SceneObject*> level{&root};
    for (int depth = 1; depth < 6; ++depth) {
        std::vector<engine::SceneObject*> next;
        for (engine::SceneObject* parent : level) {
            for (int i = 0; i < 2; ++i) {
                next.push_back(&Group("G" + std::to_string(depth), *parent, depth % 2 == 0));
            }
        }
        level = next;
    }
    for (engine::SceneObject* parent : level) {
        Leaf(*parent);
        Leaf(*parent);
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root.GetRectTransform());

    // Each group reads each child's sizes when its totals are worked out and when it places the
    // children, on each axis: at most two asks per axis. Working totals out on every ask instead
    // multiplies that by each level above.
    for (const CountedLeaf* leaf : leaves) {
        EXPECT_LE(leaf->asks, 4);
        EXPECT_GE(leaf->asks, 2);
    }
    // Levels alternate column (even) and row (odd) from the root, leaves in the deepest level's
    // row: along a row widths add with 2 of spacing, across it the largest counts.
    float width = 30.0f;
    float height = 20.0f;
    bool row = true; // the deepest groups (depth 5) are rows
    for (int depth = 5; depth >= 0; --depth) {
        if (row) {
            width = 2.0f * width + 2.0f;
        } else {
            height = 2.0f * height + 2.0f;
        }
        row = !row;
    }
    EXPECT_FLOAT_EQ(root.GetRectTransform()->Rect().width, width);
    EXPECT_FLOAT_EQ(root.GetRectTransform()->Rect().height, height);
}

TEST_F(LayoutTotals, KeptTotalsLastOnlyAsLongAsTheirScope) {
    engine::SceneObject& row = Group("Row", *canvasObject, false);
    CountedLeaf& first = Leaf(row);
    Leaf(row);
    const engine::RectTransform& rect = *row.GetRectTransform();

    // Outside a scope every ask reads the children afresh.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 62.0f);
    first.width = 50.0f;
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 82.0f);

    {
        const engine::ui::LayoutGroup::TotalsScope scope;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 82.0f);
        const int asked = first.asks;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 82.0f);
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(rect, 0), 2.0f); // the leaves have no minimum: the spacing
        EXPECT_EQ(first.asks, asked);                              // kept within the scope
        {
            // A nested scope (a rebuild inside a pass) starts afresh, and so does the outer one after it.
            first.width = 10.0f;
            const engine::ui::LayoutGroup::TotalsScope inner;
            EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 42.0f);
            first.width = 20.0f;
        }
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 52.0f);
    }
    first.width = 5.0f;
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 37.0f);
    // A pass after a change lays out the new sizes.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetRectTransform());
    EXPECT_FLOAT_EQ(rect.Rect().width, 37.0f);
}

// A text keeps the size it measured; every setting that changes the size measures it again.
struct TextChange {
    const char* name;
    void (*change)(engine::ui::Text& text, engine::RectTransform& rect);
};

class TextMeasureKept : public uitest::UiFixture, public testing::WithParamInterface<TextChange> {
protected:
    engine::ui::Text& Label(const std::string& name) {
        engine::SceneObject& object = Box(name, *canvasObject, {0.0f, 0.0f}, {400.0f, 100.0f});
        auto& text = object.AddComponent<engine::ui::Text>();
        text.SetText("Score 1230 and a few more words");
        text.SetFontSize(32);
        text.SetWordWrap(true);
        return text;
    }
};

TEST_P(TextMeasureKept, AfterAChangeTheSizesAreThoseOfAFreshText) {
    engine::ui::Text& kept = Label("Kept");
    engine::RectTransform& keptRect = kept.GetRectTransform();
    ASSERT_GT(kept.PreferredWidth(), 0.0f);
    ASSERT_GT(kept.PreferredHeight(), 0.0f);
    const float widthBefore = kept.PreferredWidth();
    const float heightBefore = kept.PreferredHeight();
    GetParam().change(kept, keptRect);

    engine::ui::Text& fresh = Label("Fresh");
    GetParam().change(fresh, fresh.GetRectTransform());
    EXPECT_FLOAT_EQ(kept.PreferredWidth(), fresh.PreferredWidth());
    EXPECT_FLOAT_EQ(kept.PreferredHeight(), fresh.PreferredHeight());
    // The change did change a size, or the row would show nothing.
    EXPECT_TRUE(kept.PreferredWidth() != widthBefore || kept.PreferredHeight() != heightBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextMeasureKept,
    testing::Values(
        TextChange{"Text", [](engine::ui::Text& t, engine::RectTransform&) { t.SetText("Score 1240000"); }},
        TextChange{"FontSize", [](engine::ui::Text& t, engine::RectTransform&) { t.SetFontSize(44); }},
        TextChange{"Bold", [](engine::ui::Text& t, engine::RectTransform&) { t.SetBold(true); }},
        TextChange{"Outline", [](engine::ui::Text& t, engine::RectTransform&) { t.SetOutlineWidth(3); }},
        TextChange{"WrapWidth",
                   [](engine::ui::Text&, engine::RectTransform& r) {
                       r.SetSizeDelta({180.0f, 100.0f});
                   }},
        TextChange{"NoWrap", [](engine::ui::Text& t, engine::RectTransform&) { t.SetWordWrap(false); }},
        TextChange{"RichTextOff",
                   [](engine::ui::Text& t, engine::RectTransform&) {
                       t.SetText("<link=a>Score</link> 1230");
                       t.SetRichText(false);
                   }}),
    [](const testing::TestParamInfo<TextChange>& info) { return std::string(info.param.name); });

} // namespace
