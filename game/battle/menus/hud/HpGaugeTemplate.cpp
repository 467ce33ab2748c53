/*
 * Assembles a gauge from HudBuilder rectangles and HudArt sprites, then hands the parts to a new
 * HpGaugeView. Creation order is drawing order: frame, damage bar, current bar, number. No HP is
 * set here, so both bars stand at full width until SetGauge is called on the returned view.
 */
#include "game/battle/menus/hud/HpGaugeTemplate.h"

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// The image colour multiplies the sprite's own, so one bar sprite serves both bars, and white
// leaves the frame as drawn.
engine::ui::Image& Sliced(engine::SceneObject& object, std::string_view address, const engine::Color& color) {
    auto& image = HudBuilder::Picture(object, address, true);
    image.SetColor(color);
    return image;
}

} // namespace

HpGaugeView& HpGaugeTemplate::Build(engine::SceneObject& parent, Kind kind, engine::Vector2 position,
                                    bool isAlwaysVisible) {
    const engine::Vector2 size = kind == Kind::Player ? PlayerSize : EnemySize;
    engine::SceneObject& gauge = HudBuilder::Place(GaugeName, parent, position, size);
    auto& group = gauge.AddComponent<engine::ui::CanvasGroup>();
    // The gauge is for display only, so the pointer reaches what lies beneath it.
    group.SetBlocksRaycasts(false);

    Sliced(HudBuilder::Stretched(FrameName, gauge), HudArt::GaugeFrame, engine::Color::White());
    // The bars slide left by what is missing; the clip keeps them inside the frame.
    engine::SceneObject& bars = HudBuilder::Stretched(BarsName, gauge, FrameInset);
    bars.AddComponent<engine::ui::RectMask2D>();
    // Built before the current bar, so it shows only where that bar has slid away.
    auto& damage = Sliced(HudBuilder::Stretched(DamageBarName, bars), HudArt::GaugeBar, DamageBarColor);
    auto& current = Sliced(HudBuilder::Stretched(CurrentBarName, bars), HudArt::GaugeBar,
                           kind == Kind::Player ? PlayerBarColor : EnemyBarColor);

    engine::SceneObject& textObject = HudBuilder::Stretched(HpTextName, gauge);
    textObject.GetRectTransform()->SetOffsetMax({0.0f, 2.0f}); // the digits sit optically centred
    // The font follows the gauge's height: 24 gives 22 for the player, 20 gives 18 for an enemy.
    auto& text = HudBuilder::AddText(textObject, static_cast<int>(size.y) - 2, HpTextColor,
                                     engine::ui::TextAnchor::MiddleCenter);
    text.SetOutlineColor(HpTextOutlineColor);
    text.SetOutlineWidth(2);

    auto& view = gauge.AddComponent<HpGaugeView>();
    view.SetFields(&group, damage, current, &text, isAlwaysVisible);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
