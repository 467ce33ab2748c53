#include "framework/ui/TextHyperLink.h"

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace KestrelFramework::Fw {

void TextHyperLink::OpenURLInWebGL(const std::string& url) {
    (void)url;
}

void TextHyperLink::OnPointerClick(engine::input::PointerEventData& eventData) {
    const engine::ui::Text* text = GetComponent<engine::ui::Text>();
    if (!text) {
        engine::Log::Error("TextHyperLink: no Text on this object, so the tap opens nothing", this);
        return;
    }
    const engine::ui::Canvas* canvas = text->GetCanvas();
    if (!canvas) {
        return;
    }
    // The canvas maps the tap through its world camera when it has one.
    const int index = text->FindLinkIndexAt(canvas->RootCanvas().ScreenToCanvas(eventData.position));
    if (index < 0) {
        return;
    }
    const std::string id = text->Links()[static_cast<std::size_t>(index)].id;
    if (onClick_.Count() > 0) {
        onClick_.Invoke(id);
        return;
    }
    engine::UrlOpener::Open(id);
}

} // namespace KestrelFramework::Fw
