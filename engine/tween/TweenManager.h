#pragma once
// The process-wide owner of every live tween and sequence (the handles share them). It installs
// itself as a ScaledSystems step on the current Engine when a tween is built (again for each new
// Engine) and there advances, in creation order, every Scaled tween by Time::DeltaTime() and every
// Unscaled one by Time::UnscaledDeltaTime(); Manual tweens and tweens placed in a sequence are
// skipped. What is built during that step first advances in the next frame. When its Engine ends,
// every tween is killed. Reset by the engine test reset. Use it through Tweens and the handles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

class TweenManager {
public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Live tweens and sequences (paused and hand-stepped ones included, sequence steps not).
    std::size_t Count() const;
    // Ends the tweens whose target is `target` or, for a scene object, one of its components
    // (its transform); with complete, each jumps to its end first. Answers how many ended.
    int KillAll(const Object& target, bool complete);
    int KillAll(bool complete);

private:
    struct EngineHook;
    TweenManager() = default;
    void Attach();
    void Update();
    void EngineEnded(std::uint64_t attachment);
    void Reset();
    template <class Match> int KillMatching(Match match, bool complete);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_; // creation order
    Subscription system_;
    std::weak_ptr<EngineHook> hook_;
    std::uint64_t attachment_ = 0;
    std::uint64_t nextAttachment_ = 1;
};

} // namespace engine
