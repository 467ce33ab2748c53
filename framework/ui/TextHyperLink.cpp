/*
 * Resolves a tap to a link id by taking the screen point into the text's plane, from there into
 * the root canvas, and then to a link index. A stage that finds nothing ends the tap, so only a
 * real hit reaches the subscribers or the address opener.
 */
#include "framework/ui/TextHyperLink.h"

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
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
    // The tap's ray meets the text's own plane, so a tilted world-space canvas is hit where drawn.
    const engine::ui::Canvas& root = canvas->RootCanvas();
    const engine::RectTransform& rect = text->GetRectTransform();
    engine::Vector2 local;
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                              root.ViewCamera(), local)) {
        return;
    }
    const int index =
        text->FindLinkIndexAt(root.WorldToCanvas(rect.TransformPoint({local.x, local.y, 0.0f})));
    // This has to come before the cast below, which would turn -1 into a huge index.
    if (index < 0) {
        return;
    }
    // The id is copied, so it stays valid even if a subscriber changes the text and its links.
    const std::string id = text->Links()[static_cast<std::size_t>(index)].id;
    // Any subscriber replaces the default opening; the two never both happen for one tap.
    if (onClick_.Count() > 0) {
        onClick_.Invoke(id);
        return;
    }
    engine::UrlOpener::Open(id);
}

} // namespace KestrelFramework::Fw
