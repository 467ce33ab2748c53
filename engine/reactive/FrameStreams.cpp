/*
 * Each Subscribe adds its handler to the current Engine's frame update; the completion callback is
 * ignored and never runs.
 */
#include "engine/reactive/FrameStreams.h"

namespace engine {

Observable<Unit> EveryUpdate() {
    return Observable<Unit>([](Handler<Unit> onNext, std::function<void()>) {
        return Engine::Current().EveryUpdate().Add([onNext = std::move(onNext)] {
            if (onNext) {
                onNext(Unit{});
            }
        });
    });
}

} // namespace engine
