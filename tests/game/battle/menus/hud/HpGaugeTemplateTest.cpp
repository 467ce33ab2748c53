/*
 * Builds a gauge of each kind from the template on the fixture's canvas, checks its size, colours,
 * bar order and art, then drives it through SetGauge to prove that the template wired the parts to
 * the view. Each round has its own log capture, opened before Build and read last, so an entry
 * recorded while building or driving fails the round.
 */
#include "game/battle/menus/hud/HpGaugeTemplate.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::HpGaugeTemplate;
using Orrin::Game::Quillon::Battle::HpGaugeView;

class HpGaugeTemplateTest : public hudtest::HudFixture {
protected:
    HpGaugeTemplateTest() { LoadArt(); }

    // Walks down from the gauge's own object by one or two child names; an empty second name ends
    // the walk after the first step. Only direct children are compared at each level, and the last
    // child with a matching name is taken.
    static engine::SceneObject& Part(const HpGaugeView& view, std::string_view path0,
                                     std::string_view path1 = {}) {
        engine::SceneObject* object = &view.GetSceneObject();
        for (std::string_view name : {path0, path1}) {
            if (name.empty()) {
                break;
            }
            engine::SceneObject* next = nullptr;
            for (const auto& child : object->Children()) {
                if (child->Name() == name) {
                    next = child.get();
                }
            }
            EXPECT_NE(next, nullptr) << name;
            object = next;
        }
        return *object;
    }
};

TEST_F(HpGaugeTemplateTest, BuildsAWorkingGaugeOfEachKind) {
    for (auto [kind, size, color] : {std::tuple{HpGaugeTemplate::Kind::Player, HpGaugeTemplate::PlayerSize,
                                                HpGaugeTemplate::PlayerBarColor},
                                     std::tuple{HpGaugeTemplate::Kind::Enemy, HpGaugeTemplate::EnemySize,
                                                HpGaugeTemplate::EnemyBarColor}}) {
        engine::LogCapture capture;
        HpGaugeView& view = HpGaugeTemplate::Build(*canvasObject, kind, {0.0f, 100.0f}, false);
        EXPECT_EQ(view.GetSceneObject().GetRectTransform()->Rect().Size(), size);
        auto* current = Part(view, HpGaugeTemplate::BarsName, HpGaugeTemplate::CurrentBarName)
                            .GetComponent<engine::ui::Image>();
        auto* damage = Part(view, HpGaugeTemplate::BarsName, HpGaugeTemplate::DamageBarName)
                           .GetComponent<engine::ui::Image>();
        ASSERT_NE(current, nullptr);
        ASSERT_NE(damage, nullptr);
        EXPECT_EQ(current->GetColor(), color);
        EXPECT_EQ(damage->GetColor(), HpGaugeTemplate::DamageBarColor);
        // Later siblings draw over earlier ones, so the damage bar needs the lower index to show
        // behind the current bar.
        EXPECT_LT(damage->GetSceneObject().SiblingIndex(), current->GetSceneObject().SiblingIndex());
        EXPECT_FALSE(current->GetSprite()->IsPlaceholder());

        view.SetGauge(100, 1.0f, false);
        EXPECT_FLOAT_EQ(view.GetSceneObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);
        view.SetGauge(50, 0.5f, false);
        // The frame's inset is taken off both sides, and the bars slide by a share of what
        // remains. At rate 0.5 the left offset is therefore minus half of this inner width, not of
        // the full width.
        const float inner = size.x - 2.0f * HpGaugeTemplate::FrameInset;
        EXPECT_FLOAT_EQ(current->GetRectTransform().OffsetMin().x, -0.5f * inner);
        EXPECT_EQ(Part(view, HpGaugeTemplate::HpTextName).GetComponent<engine::ui::Text>()->GetText(), "50");
        EXPECT_FLOAT_EQ(view.GetSceneObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

} // namespace
