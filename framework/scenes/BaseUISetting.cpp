#include "framework/scenes/BaseUISetting.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/RemoveSelfScene.h"

namespace KestrelFramework::Fw {

void BaseUISetting::RemoveSelfScene() {
    RemoveSelfSceneAsync(engine::Ref<engine::SceneObject>(GetSceneObject())).ForgetAsRoutine();
}

void BaseUISetting::OnCreate() {
    EnsureEventSystem();
    UseSharedCamera();
}

void BaseUISetting::EnsureEventSystem() {
    if (engine::input::EventSystem::Current()) {
        return;
    }
    // The first enabled event system is the current one, and there is none: the new one is it.
    engine::SceneObject& object = engine::SceneObject::Create(std::string(kEventSystemName));
    object.AddComponent<engine::input::EventSystem>();
    object.AddComponent<engine::input::PointerInputModule>();
}

void BaseUISetting::UseSharedCamera() {
    engine::SceneObject* shared = engine::SceneObject::FindWithTag(kUICameraTag);
    if (!shared) {
        return;
    }
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) {
        engine::Log::Error("BaseUISetting needs a Canvas on its object", this);
        return;
    }
    engine::Camera* own = canvas->WorldCamera();
    if (own && own->GetSceneObject().CompareTag(kKeepCameraTag)) {
        return;
    }
    // A canvas that already looks through the shared camera keeps it: destroying "its own" camera
    // here would take the shared camera away from every other UI scene.
    if (own && &own->GetSceneObject() == shared) {
        return;
    }
    if (own) {
        engine::SceneObject::Destroy(own->GetSceneObject());
        canvas->SetWorldCamera(nullptr);
    }
    canvas->SetWorldCamera(shared->GetComponent<engine::Camera>());
}

} // namespace KestrelFramework::Fw
