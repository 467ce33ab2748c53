/*
 * Assembles the damage number as a plain root with an animated label beneath it, and builds the
 * clip in code. Motion is applied to the label alone, which leaves the root free to be placed by
 * whoever creates the number. The label's last event then reaches up to destroy the root, so the
 * label goes with it.
 */
#include "game/battle/units/damagetext/DamageTextTemplate.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/damagetext/DamageTextDestroyer.h"
#include "game/battle/units/damagetext/DamageTextView.h"

namespace Orrin::Game::Quillon::Battle {

const engine::Color DamageTextTemplate::TextColor(1.0f, 0.95f, 0.62f, 1.0f);
const engine::Color DamageTextTemplate::OutlineColor(0.30f, 0.12f, 0.04f, 1.0f);

engine::AnimatorController DamageTextTemplate::Animation() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    engine::AnimationClip clip;
    clip.name = std::string(ClipName);
    clip.duration = Duration;
    clip.loop = false;
    // A quick overshooting pop, a float upward that slows, and a fade over the last part.
    const AnimationCurve scale =
        AnimationCurve::Smooth({{0.0f, 0.4f}, {0.1f, 1.35f}, {0.22f, 1.0f}, {Duration, 1.0f}});
    // Both axes share one curve, so the digits keep their proportions: from 0.4 up to 1.35 at 0.1
    // s, then settled at 1 from 0.22 s.
    clip.curves.push_back({AnimatedProperty::ScaleX, scale});
    clip.curves.push_back({AnimatedProperty::ScaleY, scale});
    // By 0.22 s the label has risen 70 * 0.45 = 31.5 units; the other 38.5 take the remaining 0.58
    // s.
    clip.curves.push_back({AnimatedProperty::PositionY,
                           AnimationCurve::Smooth({{0.0f, 0.0f}, {0.22f, Rise * 0.45f}, {Duration, Rise}})});
    // Opaque until 0.5 s, then a straight fade: alpha is 0.5 at 0.65 s and 0 at 0.8 s.
    clip.curves.push_back(
        {AnimatedProperty::ColorA, AnimationCurve::Linear({{0.0f, 1.0f}, {0.5f, 1.0f}, {Duration, 0.0f}})});
    // Fires at the moment alpha reaches 0, so the number is already invisible when it is
    // destroyed. The name must be the one the destroyer compares with.
    clip.events.push_back({Duration, std::string(DamageTextDestroyer::DestroyEvent)});

    engine::AnimatorController controller;
    controller.name = "DamageText";
    engine::AnimatorLayer layer;
    layer.name = "Base";
    // The clip is moved into the state, so curves and events have to be added before this.
    layer.states.push_back({std::string(ClipName), std::move(clip), 1.0f});
    controller.layers.push_back(std::move(layer));
    return controller;
}

engine::SceneObject& DamageTextTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot("DamageText");
    engine::RectTransform& rootRect = *root.GetRectTransform();
    // Anchors that meet at one point make the size delta below the root's actual size.
    rootRect.SetAnchorMin({0.5f, 0.5f});
    rootRect.SetAnchorMax({0.5f, 0.5f});
    rootRect.SetPivot({0.5f, 0.5f});
    rootRect.SetSizeDelta(Size);
    auto& view = root.AddComponent<DamageTextView>();

    auto& text = HudBuilder::Label(LabelName, root, {0.0f, 0.0f}, Size, FontSize, TextColor, OutlineColor);
    // Matches the state's starting value until the real damage arrives.
    text.SetText("0");
    engine::SceneObject& label = text.GetSceneObject();
    // The destroyer hears the label's animation events, so it sits beside the animator.
    label.AddComponent<DamageTextDestroyer>().SetTarget(&root);
    label.AddComponent<engine::Animator>().SetController(Animation());

    view.SetFields(text);
    return root;
}

void DamageTextTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle
