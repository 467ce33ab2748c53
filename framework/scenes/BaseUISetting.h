#pragma once
// Prepares a UI scene when it arrives: at wake it makes sure a UI event system exists (creating one
// with its pointer module when none is current) and hands the canvas on its own object to the
// shared UI camera, the camera object tagged kUICameraTag, destroying the canvas's own camera
// unless that one is tagged kKeepCameraTag. Put it on the canvas object, after the Canvas.
#include <string_view>

#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class BaseUISetting : public engine::Component {
public:
    static constexpr std::string_view kUICameraTag = "UICamera";
    static constexpr std::string_view kKeepCameraTag = "KeepCanvasCamera";
    static constexpr std::string_view kEventSystemName = "EventSystem";

    // For the screen's close control. Fire and forget, see RemoveSelfSceneAsync.
    void RemoveSelfScene();

protected:
    void OnCreate() override;

private:
    void EnsureEventSystem();
    void UseSharedCamera();
};

} // namespace KestrelFramework::Fw
