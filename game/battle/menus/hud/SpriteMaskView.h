#pragma once
// Sizes a sprite mask once to a target rectangle: in the first frame in which the target has a
// positive width, the masked shape's local scale becomes (target width, target height, 0), so a
// one-unit mask sprite covers the target; it never runs again. The mask itself is only held. All
// three parts belong to the view's tree (weak handles); without a target it keeps waiting.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class SpriteMask;
}

namespace Orrin::Game::Quillon::Battle {

class SpriteMaskView final : public engine::Component {
public:
    bool IsDone() const { return done_; }

    // The template's fields.
    void SetFields(engine::ui::SpriteMask* spriteMask, engine::RectTransform* spriteRectTransform,
                   engine::RectTransform* sizeSyncTarget);

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::SpriteMask> _spriteMask;
    engine::Ref<engine::RectTransform> _spriteRectTransform;
    engine::Ref<engine::RectTransform> _sizeSyncTarget;
    bool done_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
