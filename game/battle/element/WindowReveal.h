#pragma once
// How the battle's window views open: Show activates the view at once and its window body from the
// next frame on, so the body first draws with its contents laid out; a later Show or Cancel takes
// over a pending reveal, and the view's destruction ends it. The view is active when the scene loads
// and hides itself on its first frame, but a Show that came before that frame stands. The view owns
// one as a member and calls Show, Cancel and Start from its own Show, Hide and OnStart.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class WindowReveal {
public:
    // Activates `view`'s object, hides `body` and shows it again on the next frame. A null body:
    // the view shows whole at once.
    void Show(engine::Component& view, engine::SceneObject* body);
    // Drops a pending reveal; the body stays as it is.
    void Cancel();
    // From the view's OnStart: hides the view unless a Show came before this first frame.
    void Start(engine::Component& view);
    bool ShownBeforeStart() const { return shownBeforeStart_; }

private:
    static engine::Task<void> RevealNextFrameAsync(engine::Ref<engine::SceneObject> body,
                                                   engine::CancellationToken ct);

    bool shownBeforeStart_ = false;
    engine::CancellationTokenSource cancellation_;
};

} // namespace Orrin::Game::Quillon::Battle
