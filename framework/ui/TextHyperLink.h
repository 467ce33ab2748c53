#pragma once
// Makes the links of a rich UI text on the same object tappable (<link="id">label</link>). A tap
// on a link hands its id to the OnClick subscribers, in subscription order; with no subscriber the
// id is opened as a web address through engine::UrlOpener, which opens only http and https
// addresses and logs one line for anything else. A tap beside every link does nothing. The hit
// test uses the tap's own position.
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class TextHyperLink : public engine::Component, public engine::input::IPointerClickHandler {
public:
    // Subscribes to link taps; disposing the subscription unsubscribes.
    [[nodiscard]] engine::Subscription OnClick(std::function<void(const std::string&)> handler) {
        return onClick_.Add(std::move(handler));
    }
    std::size_t ClickSubscriberCount() const { return onClick_.Count(); }

    // Kept for scenes built for browser players; does nothing on this platform.
    static void OpenURLInWebGL(const std::string& url);

    // The engine's pointer click. Without a Text on this object: one error line, nothing opened.
    void OnPointerClick(engine::input::PointerEventData& eventData) override;

private:
    engine::Callback<const std::string&> onClick_;
};

} // namespace KestrelFramework::Fw
