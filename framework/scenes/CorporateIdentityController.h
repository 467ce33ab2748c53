#pragma once
// The logo splash's driver: when it starts it takes the context, hands the framework audio
// manager's master volume and its finish handler to the scene's logo player, and when the logo
// has played it loads the project's start-up scene, which unloads the splash and this component
// with it. The scene owns the player; the controller holds it and the context as weak handles.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessel::CorporateIdentity {
class CIPlayer;
}

namespace KestrelFramework::Fw {

class Context;

class CorporateIdentityController : public engine::Component {
public:
    // Scene field: the logo scene's player, set before the controller starts.
    void SetPlayer(Tessel::CorporateIdentity::CIPlayer& player) { _ciPlayer = player; }
    Tessel::CorporateIdentity::CIPlayer* Player() const { return _ciPlayer.Get(); }

protected:
    // With the context already published, Setup happens inside this call, before the player's
    // first frame update (a later Setup would never be called back).
    void OnStart() override;

private:
    engine::Task<void> StartAsync();
    void OnLogoFinished();
    engine::Task<void> LoadStartupSceneAsync();

    engine::Ref<Tessel::CorporateIdentity::CIPlayer> _ciPlayer;
    engine::Ref<Context> _context;
};

} // namespace KestrelFramework::Fw
