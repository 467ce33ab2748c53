#pragma once
// What the framework adds to the asset catalogue: the loader of the project settings file and the
// manager templates the project settings list by GUID (each a scene object carrying its manager,
// instantiated under the context). Call RegisterAssets() once before the catalogue is read; again
// after a test reset.
#include <string_view>

namespace KestrelFramework::Fw {

class FrameworkAssets {
public:
    static constexpr std::string_view kSceneManagerAddress = "managers/SceneManager";
    static constexpr std::string_view kSceneManagerGuid = "6a0f3c1e8b2d4f57a91c0e3b5d7f9a21";
    static constexpr std::string_view kSimpleAudioManagerAddress = "managers/SimpleAudioManager";
    static constexpr std::string_view kSimpleAudioManagerGuid = "c4e82b7f1d3a4e6c8b05f29a7d1e3c48";

    static void RegisterAssets();
};

} // namespace KestrelFramework::Fw
