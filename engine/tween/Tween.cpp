/*
 * Registers a factory-built tween with the manager first, then moves the pointer into the returned
 * handle.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(std::shared_ptr<detail::PropertyTween> core) : TweenHandle<Tween>(std::move(core)) {}

Tween Tween::Adopt(std::shared_ptr<detail::PropertyTween> core) {
    TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}

} // namespace engine
