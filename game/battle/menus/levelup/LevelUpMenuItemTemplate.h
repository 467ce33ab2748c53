#pragma once
// The level-up menu row's object template: a light plate carrying LevelUpMenuItemView, the status's
// icon in a round gold-rimmed frame at its left, its title and current value beside the icon, and
// the green level-up button at its right. Registered under Address by RegisterBattleAssets(); the
// menu's item root lays the rows out.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemTemplate {
public:
    static constexpr std::string_view Address = "battle/LevelUpMenuItem";
    static constexpr std::string_view RootName = "Item";
    static constexpr std::string_view IconFrameName = "IconFrame";
    static constexpr std::string_view IconName = "Icon";
    static constexpr std::string_view TitleName = "Title";
    static constexpr std::string_view ValueName = "Value";
    static constexpr std::string_view ButtonName = "Button";
    static constexpr std::string_view ButtonLabelName = "Label";

    // Canvas units, from the row's centre.
    static constexpr engine::Vector2 Size{860.0f, 250.0f};
    static constexpr engine::Vector2 IconFramePosition{-320.0f, 0.0f};
    static constexpr engine::Vector2 IconFrameSize{170.0f, 170.0f};
    static constexpr engine::Vector2 IconSize{124.0f, 124.0f};
    static constexpr engine::Vector2 TitlePosition{-10.0f, 44.0f};
    static constexpr engine::Vector2 ValuePosition{-10.0f, -42.0f};
    static constexpr engine::Vector2 LabelSize{420.0f, 72.0f};
    static constexpr engine::Vector2 ButtonPosition{268.0f, 0.0f};
    static constexpr engine::Vector2 ButtonSize{260.0f, 120.0f};
    static constexpr int TitleFontSize = 42;
    static constexpr int ValueFontSize = 54;
    static constexpr int ButtonFontSize = 44;
    static constexpr engine::Color TitleColor{0.42f, 0.24f, 0.08f, 1.0f};
    static constexpr engine::Color ValueColor{0.16f, 0.18f, 0.40f, 1.0f};
    static constexpr engine::Color ButtonTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color ButtonOutlineColor{0.06f, 0.26f, 0.10f, 1.0f};

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle
