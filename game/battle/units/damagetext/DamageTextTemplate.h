#pragma once
// The damage number's object template: a small rect root carrying DamageTextView and, on its child
// Label, the number itself (40 px bold, pale yellow, dark outline) with its animation, which pops
// the number in, floats it up and fades it out, and at its end destroys the whole number through
// the label's DamageTextDestroyer. Registered under Address by RegisterBattleAssets().
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class DamageTextTemplate {
public:
    static constexpr std::string_view Address = "battle/DamageText";
    static constexpr std::string_view LabelName = "Label";
    static constexpr std::string_view ClipName = "Pop";
    static constexpr int FontSize = 40;
    static constexpr engine::Vector2 Size{240.0f, 64.0f};
    static constexpr float Duration = 0.8f; // seconds of scaled time, from pop to gone
    static constexpr float Rise = 70.0f;    // canvas units the label floats up
    static const engine::Color TextColor;
    static const engine::Color OutlineColor;

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
    // The label's one clip, not looped; it ends with DamageTextDestroyer::DestroyEvent at Duration.
    static engine::AnimatorController Animation();
};

} // namespace Orrin::Game::Quillon::Battle
