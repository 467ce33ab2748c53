#pragma once
// The display-only cell's object template: a rectangle of the grid's cell size carrying ReadCardView,
// with a soft shadow under the card and the card root that the face fills. Registered under Address
// by RegisterBattleAssets(); the list's card root lays the cells out.
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class ReadCardTemplate {
public:
    static constexpr std::string_view Address = "battle/ReadCard";
    static constexpr std::string_view RootName = "ReadCard";
    static constexpr std::string_view ShadowName = "Shadow";
    static constexpr std::string_view CardRootName = "CardRoot";

    // Canvas units: the card face's size.
    static constexpr engine::Vector2 Size{200.0f, 280.0f};
    static constexpr engine::Vector2 ShadowOffset{6.0f, -8.0f};
    static constexpr float ShadowAlpha = 0.35f;

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle
