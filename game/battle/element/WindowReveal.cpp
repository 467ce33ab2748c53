#include "game/battle/element/WindowReveal.h"

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

void WindowReveal::Show(engine::Component& view, engine::SceneObject* body) {
    if (!view.HasStarted()) {
        shownBeforeStart_ = true;
    }
    view.GetSceneObject().SetActive(true);
    cancellation_.Cancel();
    if (body == nullptr) {
        return;
    }
    body->SetActive(false);
    // Held as a member: the link to the view's destruction lasts as long as the source does.
    cancellation_ = engine::CancellationTokenSource::CreateLinked({view.DestroyCancellationToken()});
    RevealNextFrameAsync(engine::Ref<engine::SceneObject>(body), cancellation_.Token()).Forget();
}

void WindowReveal::Cancel() {
    cancellation_.Cancel();
}

void WindowReveal::Start(engine::Component& view) {
    // A Show that came before this first frame stands: hiding now would swallow it.
    if (!shownBeforeStart_) {
        view.GetSceneObject().SetActive(false);
    }
}

engine::Task<void> WindowReveal::RevealNextFrameAsync(engine::Ref<engine::SceneObject> body,
                                                      engine::CancellationToken ct) {
    try {
        co_await engine::NextFrame(ct);
    } catch (const engine::OperationCanceled&) {
        co_return; // hidden, shown again or destroyed meanwhile
    }
    if (engine::SceneObject* object = body.Get()) {
        object->SetActive(true);
    }
}

} // namespace Orrin::Game::Quillon::Battle
