#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Lives inside the system function the Engine holds, so it is destroyed exactly when that Engine
// drops its systems: the one dependable sign that the Engine is gone (a new Engine may reuse the
// old one's address).
struct TweenManager::EngineHook {
    explicit EngineHook(std::uint64_t id) : attachment(id) {}
    EngineHook(const EngineHook&) = delete;
    EngineHook& operator=(const EngineHook&) = delete;
    std::uint64_t attachment;
    ~EngineHook() { TweenManager::Instance().EngineEnded(attachment); }
};

TweenManager& TweenManager::Instance() {
    // Never destroyed: an Engine torn down during static destruction still finds it.
    static TweenManager* instance = [] {
        auto* manager = new TweenManager();
        TestReset::Register("engine::TweenManager", [] { Instance().Reset(); });
        return manager;
    }();
    return *instance;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tweens_.push_back(std::move(tween));
    Attach();
}

void TweenManager::Attach() {
    if (!hook_.expired() || !Engine::Exists()) {
        return;
    }
    attachment_ = nextAttachment_++;
    auto hook = std::make_shared<EngineHook>(attachment_);
    hook_ = hook;
    system_ = Engine::Current().AddSystem(FramePhase::ScaledSystems, [hook] { Instance().Update(); });
}

void TweenManager::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // By index up to the count at the start: tweens built by callbacks wait for the next frame,
    // and nothing is removed until the walk is over.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        detail::TweenCore* tween = tweens_[i].get();
        if (!tween->IsActive() || tween->nested || tween->updateType == UpdateType::Manual) {
            continue;
        }
        const bool unscaledClock = tween->updateType == UpdateType::Unscaled || tween->ignoreTimeScale;
        tween->Advance(unscaledClock ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive() || tween->nested; });
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->nested;
    }));
}

template <class Match> int TweenManager::KillMatching(Match match, bool complete) {
    int ended = 0;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->nested || !match(*tween)) {
            continue;
        }
        if (complete) {
            tween->Complete();
        }
        tween->Kill();
        ++ended;
    }
    return ended;
}

int TweenManager::KillAll(const Object& target, bool complete) {
    const auto* object = dynamic_cast<const SceneObject*>(&target);
    return KillMatching(
        [&](const detail::TweenCore& tween) {
            const Object* current = tween.Target();
            if (current == &target) {
                return true;
            }
            const auto* component = object ? dynamic_cast<const Component*>(current) : nullptr;
            return component && &component->GetSceneObject() == object;
        },
        complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const detail::TweenCore&) { return true; }, complete);
}

void TweenManager::EngineEnded(std::uint64_t attachment) {
    if (attachment != attachment_) {
        return;
    }
    attachment_ = 0;
    auto ended = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : ended) {
        tween->Kill();
    }
}

void TweenManager::Reset() {
    attachment_ = 0;
    hook_.reset();
    auto dropped = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : dropped) {
        tween->Kill();
    }
    system_.Dispose();
}

} // namespace engine
