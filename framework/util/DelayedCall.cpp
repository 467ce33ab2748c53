/*
 * The overloads narrow step by step: a component yields its object, an object yields a destroy
 * token, and the token overload does the waiting. Only that last one is a coroutine, so an owner
 * reference is used up before the call returns and is not held across the wait.
 */
#include "framework/util/DelayedCall.h"

#include "engine/async/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KestrelFramework::Fw {

engine::Task<void> DelayedCall::DelayCall(const engine::Component& owner, std::function<void()> action,
                                          float timeSpan) {
    return DelayCall(owner.GetSceneObject(), std::move(action), timeSpan);
}

engine::Task<void> DelayedCall::DelayCall(const engine::SceneObject& owner, std::function<void()> action,
                                          float timeSpan) {
    // The transform lives exactly as long as its object, so its destroy token is the object's.
    return DelayCall(owner.GetTransform().DestroyCancellationToken(), std::move(action), timeSpan);
}

engine::Task<void> DelayedCall::DelayCall(engine::CancellationToken cancellationToken,
                                          std::function<void()> action, float timeSpan) {
    auto wait = engine::Delay(timeSpan, cancellationToken, engine::DelayType::Scaled);
    // A cancelled wait does not continue past this point, so the action is skipped.
    co_await wait;
    if (action) {
        action();
    }
}

} // namespace KestrelFramework::Fw
