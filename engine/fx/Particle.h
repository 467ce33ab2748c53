#pragma once
// One live particle of a ParticleSystem, in world space: what the renderer draws (position, size,
// colour) and what the simulation needs. Values owned by their system's particle list.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity; // world units per second
    float age = 0.0f; // seconds since birth
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f; // start size times the size over lifetime
    Color startColor = Color::White();
    Color color = Color::White(); // start colour times the colour over lifetime
    float gravityModifier = 0.0f;
};

} // namespace engine
