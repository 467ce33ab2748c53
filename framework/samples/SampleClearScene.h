#pragma once
// The stage-clear sample as a scene of its own, loaded by its name kSceneName through the scene
// manager: a "Stage Clear!" banner over a panel with the bonus roulette (a Meter whose background
// shows the seven multiplier segments, its needle and the multiplier label), a stop button wired
// to SampleClearController::StopRoulette and a plain-reward button wired to GetReward. Drawn with
// the catalogue's art/sample_clear_* sprites. Register() adds the builder to engine::SceneRegistry;
// call it with the other asset registrations (again after a test reset).
#include <string_view>

namespace engine {
class Scene;
}

namespace KestrelFramework::Fw {

class SampleClearScene {
public:
    static constexpr std::string_view kSceneName = "SampleClear";

    // Names of the screen's objects (the scene's root is the canvas, named kSceneName, and carries
    // the SampleClearController).
    static constexpr std::string_view kBannerName = "Banner";
    static constexpr std::string_view kTitleName = "Title";
    static constexpr std::string_view kMeterName = "BonusMeter";
    static constexpr std::string_view kNeedleName = "Needle";
    static constexpr std::string_view kBonusTextName = "BonusText";
    static constexpr std::string_view kStopButtonName = "StopRouletteButton";
    static constexpr std::string_view kRewardButtonName = "GetRewardButton";

    static void Register();

private:
    // Builds the screen inactive, wires it, then activates it, so the meter measures its
    // background and the controller has its fields before they wake. A missing sprite is logged by
    // the catalogue and drawn as the placeholder.
    static void Build(engine::Scene& scene);
};

} // namespace KestrelFramework::Fw
