/*
 * Checks that a fitter sizes a label to its text and that a fitted column then grows around that
 * label. The first half rebuilds the layout explicitly and compares with a direct font
 * measurement; the second changes the text and lets an ordinary frame update the size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiTestSupport.h"

namespace {

using engine::ui::ContentSizeFitter;

using ContentSizeFit = uitest::UiFixture;

TEST_F(ContentSizeFit, FitterSizesLabelsToTheirTextAndParentsToTheirFittedChildren) {
    engine::SceneObject& list = Box("List", *canvasObject, {0.0f, 0.0f}, {600.0f, 10.0f});
    auto& column = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetPadding({0.0f, 0.0f, 4.0f, 6.0f});
    column.SetSpacing(8.0f);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    engine::SceneObject& label = Box("Label", list, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText("Fitted label");
    text.SetFontSize(36);
    text.SetOutlineWidth(2);
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Has no fitter or layout component, so it counts in the column with its own height of 30.
    Box("Spacer", list, {0.0f, 0.0f}, {100.0f, 30.0f});
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetRectTransform());

    // The measurement knows nothing of the outline. An outline of 2 on both sides adds 4 to the
    // width and to the height, which the expectations add by hand.
    engine::TextStyle style;
    style.size = 36;
    const engine::Vector2 measured = engine::Fonts::Measure("Fitted label", style);
    // If the text measured zero, the size checks below could pass on the outline alone.
    ASSERT_GT(measured.x, 0.0f);
    const engine::Rect labelRect = label.GetRectTransform()->Rect();
    EXPECT_FLOAT_EQ(labelRect.width, measured.x + 4.0f);
    EXPECT_FLOAT_EQ(labelRect.height, measured.y + 4.0f);
    // The column fits around the fitted label, the spacer, the spacing and the padding.
    EXPECT_FLOAT_EQ(list.GetRectTransform()->Rect().height, 4.0f + (measured.y + 4.0f) + 8.0f + 30.0f + 6.0f);

    text.SetText("A longer fitted label");
    // No rebuild is requested here, so changing the text must itself lead to a new layout by the
    // next frame.
    Step();
    EXPECT_GT(label.GetRectTransform()->Rect().width, labelRect.width);
}

} // namespace
