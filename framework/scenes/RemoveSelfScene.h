#pragma once
// The "close this screen" step that content scenes share: once the context is published, asks its
// scene manager to remove the scene that holds `member`. The scene manager answers true without
// unloading anything for a scene it did not load. Fire and forget: callers run it with
// ForgetAsRoutine(), so a missing object or scene manager ends up in the log as the routine's error.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace KestrelFramework::Fw {

// Faults with engine::Error when `member` is gone by the time the context is published or when no
// scene manager is registered; a failing removal passes its error on.
engine::Task<void> RemoveSelfSceneAsync(engine::Ref<engine::SceneObject> member);

} // namespace KestrelFramework::Fw
