#pragma once
// Sits on the animated object of the damage number's asset and removes the number when the
// animation says so: its clip ends with the DestroyEvent event, which destroys the target (the
// whole number, set by the template). Nothing else in the battle removes a damage number.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

class DamageTextDestroyer final : public engine::Component {
public:
    static constexpr std::string_view DestroyEvent = "DestroyTarget";

    // Destroys the target (at the end of the frame); does nothing without one.
    void DestroyTarget();

    engine::SceneObject* Target() const { return _destroyTarget.Get(); }
    void SetTarget(engine::SceneObject* target) { _destroyTarget = target; }

protected:
    void OnAnimationEvent(std::string_view name) override;

private:
    engine::Ref<engine::SceneObject> _destroyTarget;
};

} // namespace Orrin::Game::Quillon::Battle
