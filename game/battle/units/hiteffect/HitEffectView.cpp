/*
 * Starts the particles and the hit sound together, then removes the whole scene object once the
 * particles report their finish. The controller is looked up through its handle at each use, so
 * Play and Stop do nothing once it is gone.
 */
#include "game/battle/units/hiteffect/HitEffectView.h"

#include "engine/scene/SceneObject.h"
#include "game/sound/SoundUtility.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

void HitEffectView::SetFields(ParticleController* particle) {
    _particle = particle;
}

void HitEffectView::Play() {
    ParticleController* particle = _particle.Get();
    if (particle == nullptr) {
        return;
    }
    // The finish action may come after the scene has already taken the effect away.
    engine::Ref<engine::SceneObject> self(GetSceneObject());
    // Captures the handle by value, not this, because the view dies with the object.
    particle->Play(true, 0.0f, false, [self] {
        if (engine::SceneObject* object = self.Get()) {
            engine::SceneObject::Destroy(*object);
        }
    });
    SoundUtility::Play(SoundEffectId::SE_WeaponHit, false, SoundChannel::SE);
}

void HitEffectView::Stop() {
    if (ParticleController* particle = _particle.Get()) {
        particle->Stop(true, false);
    }
}

} // namespace Orrin::Game::Quillon::Battle
