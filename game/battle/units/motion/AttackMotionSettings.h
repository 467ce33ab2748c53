#pragma once
// The numbers the four attack motions fly by, in world units of the battle canvas (1 unit = 192
// canvas units) and seconds of the unit clock. The defaults are the game's; a test or a tuning pass
// may give others. A flight time or duration of 0 or less makes that flight an instant move.
namespace Orrin::Game::Quillon::Battle {

struct AttackMotionSettings {
    // Every thrown attack ends after this long, whatever its motion.
    float Lifetime = 5.0f;
    // A Single attack that hit something lingers this long at most (straight and parabola).
    float SingleHitLinger = 0.1f;
    // Straight: units per second along the throw, and the look-ahead point it steers to.
    float StraightSpeed = 5.0f;
    float StraightLookAhead = 10.0f;
    // Parabola: downward pull in units per second squared, the time it takes to reach the target
    // and how far left of the target it aims.
    float ParabolaGravity = 14.715f;
    float ParabolaFlightTime = 1.0f;
    float ParabolaTargetShiftX = 0.15f;
    // Boomerang: how far past the target it turns, and the time out and back.
    float BoomerangReach = 2.0f;
    float BoomerangDuration = 2.0f;
    // Direct: the wait before its collider comes on.
    float DirectCollisionDelay = 0.01f;
};

} // namespace Orrin::Game::Quillon::Battle
