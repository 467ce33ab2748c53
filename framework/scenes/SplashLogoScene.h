#pragma once
// The video splash: when the scene's video player reaches the end of its clip, the project's
// start-up scene is loaded, which unloads the splash and this component with it. A clip that never
// ends never leaves the splash. The scene owns the player; this component holds it weakly.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class VideoPlayer;
}

namespace KestrelFramework::Fw {

class SplashLogoScene : public engine::Component {
public:
    // Scene field: the player that shows the splash clip, set before this component starts.
    void SetVideoPlayer(engine::VideoPlayer& player) { _videoPlayer = player; }
    engine::VideoPlayer* VideoPlayer() const { return _videoPlayer.Get(); }

protected:
    void OnStart() override;

private:
    void OnVideoFinished();
    engine::Task<void> LoadStartupSceneAsync();

    engine::Ref<engine::VideoPlayer> _videoPlayer;
};

} // namespace KestrelFramework::Fw
