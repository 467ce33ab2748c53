#pragma once
// The model of one hit effect: it holds nothing, since an effect only plays and goes. Made by the
// hit effect factory and shared with the effect's child scope; Dispose does nothing.
namespace Orrin::Game::Quillon::Battle {

class HitEffectState {
public:
    void Dispose() {}
};

} // namespace Orrin::Game::Quillon::Battle
