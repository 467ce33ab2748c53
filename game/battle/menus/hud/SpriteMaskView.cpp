/*
 * Each frame until it succeeds once, the update copies the target's rectangle into the shape's
 * scale; done_ then turns later updates into an early return.
 */
#include "game/battle/menus/hud/SpriteMaskView.h"

#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/SpriteMask.h"

namespace Orrin::Game::Quillon::Battle {

void SpriteMaskView::SetFields(engine::ui::SpriteMask* spriteMask, engine::RectTransform* spriteRectTransform,
                               engine::RectTransform* sizeSyncTarget) {
    _spriteMask = spriteMask;
    _spriteRectTransform = spriteRectTransform;
    _sizeSyncTarget = sizeSyncTarget;
}

void SpriteMaskView::OnUpdate() {
    if (done_) {
        return;
    }
    engine::RectTransform* target = _sizeSyncTarget.Get();
    if (!target) {
        return;
    }
    const engine::Rect size = target->Rect();
    // Written as a negated comparison so that a NaN width waits too, like zero or a negative one.
    // The height is not tested.
    if (!(size.width > 0.0f)) {
        return;
    }
    if (engine::RectTransform* shape = _spriteRectTransform.Get()) {
        shape->SetLocalScale({size.width, size.height, 0.0f});
    }
    done_ = true;
}

} // namespace Orrin::Game::Quillon::Battle
