#pragma once
// The start-up's splash scenes, registered with the scene registry by the framework's assets: the
// logo splash (our emblem, ring and wordmark drawn from the art assets, with sparkles and a chime,
// played by CIPlayer under CorporateIdentityController) and a video splash (the same logo as a drawn
// video clip, ended by SplashLogoScene). Each scene owns everything its builder makes.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class VideoClip;
}

namespace KestrelFramework::Fw {

class SplashScenes {
public:
    static constexpr std::string_view kLogoScene = "CorporateLogo";
    static constexpr std::string_view kVideoSplashScene = "VideoSplash";

    static constexpr std::string_view kLogoMarkAddress = "art/logo_mark";
    static constexpr std::string_view kLogoRingAddress = "art/logo_ring";
    static constexpr std::string_view kLogoWordmarkAddress = "art/logo_wordmark";
    static constexpr std::string_view kLogoChimeAddress = "audio/logo_chime";

    // The logo camera draws above the game's canvases (the application's loading screen is up from
    // the start), at the order a video splash takes too.
    static constexpr int kOverlaySortingOrder = 30000;

    // The colours the logo shows on: the camera's backdrop, and the cover that fades in and out.
    static constexpr engine::Color kBackdrop{0.97f, 0.96f, 0.92f, 1.0f};
    static constexpr engine::Color kFadeIn{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kFadeOut{1.0f, 1.0f, 1.0f, 1.0f};

    static void Register();

    // The video splash's clip: the logo fading in and settling over two seconds.
    static std::shared_ptr<engine::VideoClip> MakeVideoClip();
};

} // namespace KestrelFramework::Fw
