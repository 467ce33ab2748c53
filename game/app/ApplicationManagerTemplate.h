#pragma once
// The application root's object template, which the project's manager list names by GUID: one
// canvas carrying the ApplicationManager, with the full-screen fade overlay, the loading screen
// (its labels in the safe-area container) and the input-blocking processing mask, drawn in that
// order. The overlay and the loading screen start active and opaque, the mask active, so nothing
// of a content scene shows until it reveals itself. Instances belong to the context's object.
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game {

class ApplicationManagerTemplate {
public:
    static constexpr std::string_view Address = "managers/ApplicationManager";
    static constexpr std::string_view Guid = "d52a8f3e6b1c4d79a0e4f7b2c9d8e613";

    // Names of the parts, as the instance's objects are called.
    static constexpr std::string_view FadeOverlayName = "FadeOverlay";
    static constexpr std::string_view LoadingScreenName = "LoadingScreen";
    static constexpr std::string_view SafeAreaName = "SafeArea";
    static constexpr std::string_view LoadingTextName = "LoadingText";
    static constexpr std::string_view VersionTextName = "VersionText";
    static constexpr std::string_view ProcessingMaskName = "ProcessingMask";

    static constexpr engine::Color FadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color LoadingBackdropColor{0.07f, 0.08f, 0.15f, 1.0f};
    static constexpr engine::Color LoadingTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color VersionTextColor{0.45f, 0.85f, 1.0f, 1.0f};

    static engine::SceneObject& Build(engine::TemplateContext& context);
    // Adds the template to the catalogue under Address and Guid.
    static void Register();
};

} // namespace Orrin::Game
