/*
 * Checks how a gauge turns an HP rate into the offsets of two sliding bars. Build puts a gauge
 * together by hand, without the template, and passes its parts to the view. SetGauge then places
 * the current bar at once, while the damage bar either jumps with it or, when the last argument is
 * true, trails by 0.005 of the full rate per frame run by Step or Steps. On a bar 200 units wide
 * that is one unit a frame, so frame counts read straight off as offsets.
 */
#include "game/battle/menus/hud/HpGaugeView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::HpGaugeView;

class HpGaugeViewTest : public hudtest::HudFixture {
protected:
    // A 200 x 24 gauge: both bars stretched over the frame, the damage bar behind.
    HpGaugeView& Build(bool isAlwaysVisible, bool withOptionalParts = true) {
        engine::SceneObject& frame = Box("Gauge", nullptr, {0.0f, 0.0f}, {200.0f, 24.0f});
        group = withOptionalParts ? &frame.AddComponent<engine::ui::CanvasGroup>() : nullptr;
        damage = &Bar("DamageBar", frame);
        current = &Bar("CurrentBar", frame);
        text = withOptionalParts
                   ? &Box("HpText", &frame, {0.0f, 0.0f}, {200.0f, 24.0f}).AddComponent<engine::ui::Text>()
                   : nullptr;
        auto& view = frame.AddComponent<HpGaugeView>();
        view.SetFields(group, *damage, *current, text, isAlwaysVisible);
        return view;
    }
    // The anchors sit on the frame's corners and the horizontal offsets start at zero, so a bar
    // begins at full width. Moving both horizontal offsets by the same amount slides it without
    // resizing it.
    engine::ui::Image& Bar(const std::string& name, engine::SceneObject& frame) {
        engine::SceneObject& bar = engine::SceneObject::CreateUI(name, &frame);
        engine::RectTransform& rect = *bar.GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetOffsetMin({0.0f, 2.0f});
        rect.SetOffsetMax({0.0f, -2.0f});
        return bar.AddComponent<engine::ui::Image>();
    }
    static float Left(const engine::ui::Image& bar) { return bar.GetRectTransform().OffsetMin().x; }
    static float Right(const engine::ui::Image& bar) { return bar.GetRectTransform().OffsetMax().x; }

    // Parts of the gauge last made by Build, not owned here. The group and the text are null when
    // it was built without its optional parts.
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Image* damage = nullptr;
    engine::ui::Image* current = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(HpGaugeViewTest, TheCurrentBarMovesAtOnceAndTheDamageBarTrailsOneStepAFrame) {
    HpGaugeView& view = Build(true);
    view.SetGauge(100, 1.0f, false);
    view.SetGauge(50, 0.5f, true);
    // The shift is (rate - 1) * width: (0.5 - 1) * 200 = -100.
    EXPECT_FLOAT_EQ(Left(*current), -100.0f);
    EXPECT_FLOAT_EQ(Right(*current), -100.0f);
    // The bar slides; its size and vertical offsets stay.
    EXPECT_FLOAT_EQ(current->GetRectTransform().Rect().width, 200.0f);
    EXPECT_FLOAT_EQ(current->GetRectTransform().OffsetMin().y, 2.0f);
    EXPECT_FLOAT_EQ(current->GetRectTransform().OffsetMax().y, -2.0f);
    EXPECT_FLOAT_EQ(Left(*damage), 0.0f);

    // 0.005 a frame, summed in float: the bar lands within a rounding of its goal and rests there.
    Steps(99);
    EXPECT_NEAR(Left(*damage), -99.0f, 0.001f);
    Step();
    EXPECT_NEAR(Left(*damage), -100.0f, 0.001f);
    EXPECT_NEAR(Right(*damage), -100.0f, 0.001f);
    EXPECT_NEAR(view.DamageRate(), 0.5f, 0.000001f);
    // Compared exactly below, so a bar that kept creeping or swung around its goal would fail even
    // within the tolerance used above.
    const float rested = Left(*damage);
    Steps(5);
    EXPECT_EQ(Left(*damage), rested);
}

TEST_F(HpGaugeViewTest, AFreshGaugesDamageBarGrowsToFullOver200Frames) {
    HpGaugeView& view = Build(true);
    view.SetGauge(80, 1.0f, true);
    EXPECT_FLOAT_EQ(Left(*current), 0.0f);
    Step();
    // The damage rate of a fresh gauge starts at zero, so one frame gives (0.005 - 1) * 200 =
    // -199.
    EXPECT_NEAR(Left(*damage), -199.0f, 0.001f); // nearly empty
    Steps(198);
    EXPECT_NEAR(Left(*damage), -1.0f, 0.001f);
    Step();
    EXPECT_NEAR(Left(*damage), 0.0f, 0.001f);
    EXPECT_NEAR(view.DamageRate(), 1.0f, 0.000001f);
}

TEST_F(HpGaugeViewTest, WithoutKeepingTheDamageBarBothBarsJump) {
    HpGaugeView& view = Build(true);
    view.SetGauge(100, 1.0f, false);
    view.SetGauge(25, 0.25f, false);
    EXPECT_FLOAT_EQ(Left(*current), -150.0f);
    EXPECT_FLOAT_EQ(Left(*damage), -150.0f);
    EXPECT_EQ(text->GetText(), "25");
}

TEST_F(HpGaugeViewTest, TheDamageBarCatchesUpWhileTheBattleIsPaused) {
    HpGaugeView& view = Build(true);
    view.SetGauge(100, 1.0f, false);
    view.SetGauge(90, 0.9f, true);
    // With both clocks stopped the bar must still move: 20 frames * 0.005 = 0.1, which takes it
    // from 1.0 to 0.9, or -20 units.
    BattleClocks::DeckClock().SetPaused(true);
    BattleClocks::UnitClock().SetPaused(true);
    Steps(20);
    EXPECT_NEAR(Left(*damage), -20.0f, 0.001f);
}

TEST_F(HpGaugeViewTest, TheBarWidthIsMeasuredAtTheFirstCallOnly) {
    HpGaugeView& view = Build(true);
    view.SetGauge(100, 1.0f, false);
    // The frame doubles after the first SetGauge. A fresh measurement would give -200 at half
    // rate; the expected -100 shows that the first width of 200 is kept.
    view.GetSceneObject().GetRectTransform()->SetSizeDelta({400.0f, 24.0f});
    view.SetGauge(50, 0.5f, false);
    EXPECT_FLOAT_EQ(Left(*current), -100.0f);
}

struct VisibilityCase {
    const char* name;
    bool isAlwaysVisible;
    float rate;
    float alpha;
};

// Adds a parameter to the gauge fixture, so each row of the table builds its own gauge.
class HpGaugeVisibility : public HpGaugeViewTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(HpGaugeVisibility, AlphaFollowsTheRateUnlessAlwaysVisible) {
    HpGaugeView& view = Build(GetParam().isAlwaysVisible);
    view.SetGauge(100, GetParam().rate, false);
    EXPECT_FLOAT_EQ(group->Alpha(), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Cases, HpGaugeVisibility,
                         testing::Values(VisibilityCase{"HiddenWhileFull", false, 1.0f, 0.0f},
                                         VisibilityCase{"AlwaysVisibleWhileFull", true, 1.0f, 1.0f},
                                         VisibilityCase{"ShownOnceHurt", false, 0.99f, 1.0f},
                                         VisibilityCase{"AlwaysVisibleHurt", true, 0.5f, 1.0f}),
                         [](const testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

TEST_F(HpGaugeViewTest, AGaugeWithoutCanvasGroupOrNumberStillMovesItsBars) {
    HpGaugeView& view = Build(false, false);
    // The gauge is hurt and not always visible, the case that would set an alpha and a number, yet
    // both parts are null. The bars must move regardless.
    view.SetGauge(10, 0.5f, true);
    EXPECT_FLOAT_EQ(Left(*current), -100.0f);
    Step();
    EXPECT_NEAR(Left(*damage), -199.0f, 0.001f);
}

} // namespace
