#pragma once
// The component on a hit effect's asset: its one particle effect, played once before the first
// frame with the weapon-hit sound. When the particles have run out the effect's object destroys
// itself, which ends its child scope. An asset without a particle controller shows and sounds
// nothing and stays. The field is set by HitEffectTemplate, whose template holds the art.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Orrin::Game {
class ParticleController;
}

namespace Orrin::Game::Quillon::Battle {

class HitEffectView final : public engine::Component {
public:
    // Plays the particle with its children, unbounded and not forced, and the weapon-hit sound
    // once; the particle's stop destroys this view's object. Nothing without a particle.
    void Play();
    // Ends the emission of the particle and its children; what was emitted runs out.
    void Stop();

    ParticleController* Particle() const { return _particle.Get(); }
    // The template's field; null for an asset without one.
    void SetFields(ParticleController* particle);

protected:
    void OnStart() override { Play(); }

private:
    engine::Ref<ParticleController> _particle;
};

} // namespace Orrin::Game::Quillon::Battle
