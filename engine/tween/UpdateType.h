#pragma once
// Which clock advances a tween or sequence. Scaled and Unscaled tweens advance in the engine's
// systems step (Time::DeltaTime() and Time::UnscaledDeltaTime()); Manual ones advance only
// through ManualUpdate, for owners that keep their own clock, and the engine never steps them.
namespace engine {

enum class UpdateType { Scaled, Unscaled, Manual };

} // namespace engine
