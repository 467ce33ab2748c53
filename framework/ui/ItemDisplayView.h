#pragma once
// One page of a tab view: hides its object when created (after measuring its own width), raises
// _onStartDisplay with itself on its first display, and slides in or out by 1.1 page widths along
// its local x (rest at x = 0; y and z never change). Place pages active in the scene so that they
// are measured when it loads. A slide-out hides the page 500 ms of real time after the call; showing
// the page again (SetActive(true) or SlideIn) cancels that pending hide, and so does the page's
// destruction. Any new placement also ends the slide still running, so one slide moves a page at a time.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace KestrelFramework::Fw {

class ItemDisplayView : public engine::Component {
public:
    enum class SlideDirection : int { Right = 0, Left = 1, Count };
    static constexpr std::array<std::string_view, 2> kSlideDirectionNames{"Right", "Left"};
    static_assert(kSlideDirectionNames.size() == static_cast<std::size_t>(SlideDirection::Count));

    // How far a page slides, in page widths; the slide's length in game time; the hide's wait in
    // real time.
    static constexpr float kSlideDistance = 1.1f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHideDelaySeconds = 0.5f;

    // Raised once, when the component starts (the first frame its object is active).
    engine::SceneEvent<ItemDisplayView&>& OnStartDisplay() { return _onStartDisplay; }

    // The root of the page's content, set by the scene; owners fill the page through it.
    engine::SceneObject* Content() const { return _content.Get(); }
    void SetContent(engine::SceneObject* content) { _content = content; }

    // The own width measured when the component was created (0 before).
    float PageWidth() const { return pageWidth_; }

    // true: back to x = 0 and active; false: inactive where it is.
    void SetActive(bool active);
    // Places the page 1.1 widths to the right (Right) or left (Left) and slides it to x = 0 over
    // 0.5 s; any other direction logs one line and slides from where it is.
    void SlideIn(SlideDirection direction);
    // Jumps to x = 0, slides out to the right or left over 0.5 s and hides the page 500 ms of real
    // time after the call; returns at once. Any other direction logs one line and stays at 0.
    void SlideOut(SlideDirection direction);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CancelPending();
    void SetLocalX(float x);
    void TweenLocalX(float x);
    engine::Task<void> HideLater();

    engine::SceneEvent<ItemDisplayView&> _onStartDisplay;
    engine::Ref<engine::SceneObject> _content;
    float pageWidth_ = 0.0f;
    engine::Tween slide_;
    std::uint64_t hideRoutine_ = 0; // 0: no hide pending
};

} // namespace KestrelFramework::Fw
