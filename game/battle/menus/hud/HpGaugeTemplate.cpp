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

namespace Orrin::Game::Quillon::Battle {

namespace {

engine::SceneObject& Stretched(std::string_view name, engine::SceneObject& parent, float inset) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

engine::ui::Image& Sliced(engine::SceneObject& object, std::string_view address, const engine::Color& color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(HudArt::Load(address));
    image.SetType(engine::ui::ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

HpGaugeView& HpGaugeTemplate::Build(engine::SceneObject& parent, Kind kind, engine::Vector2 position,
                                    bool isAlwaysVisible) {
    const engine::Vector2 size = kind == Kind::Player ? PlayerSize : EnemySize;
    engine::SceneObject& gauge = engine::SceneObject::CreateUI(std::string(GaugeName), &parent);
    engine::RectTransform& rect = *gauge.GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& group = gauge.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);

    Sliced(Stretched(FrameName, gauge, 0.0f), HudArt::GaugeFrame, engine::Color::White());
    // The bars slide left by what is missing; the clip keeps them inside the frame.
    engine::SceneObject& bars = Stretched(BarsName, gauge, FrameInset);
    bars.AddComponent<engine::ui::RectMask2D>();
    auto& damage = Sliced(Stretched(DamageBarName, bars, 0.0f), HudArt::GaugeBar, DamageBarColor);
    auto& current = Sliced(Stretched(CurrentBarName, bars, 0.0f), HudArt::GaugeBar,
                           kind == Kind::Player ? PlayerBarColor : EnemyBarColor);

    engine::SceneObject& textObject = Stretched(HpTextName, gauge, 0.0f);
    textObject.GetRectTransform()->SetOffsetMax({0.0f, 2.0f}); // the digits sit optically centred
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.SetFontSize(static_cast<int>(size.y) - 2);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(HpTextColor);
    text.SetOutlineColor(HpTextOutlineColor);
    text.SetOutlineWidth(2);
    text.SetRaycastTarget(false);

    auto& view = gauge.AddComponent<HpGaugeView>();
    view.SetFields(&group, damage, current, &text, isAlwaysVisible);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
