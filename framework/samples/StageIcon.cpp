#include "framework/samples/StageIcon.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KestrelFramework::Fw {

std::string StageIcon::StageId() const {
    const engine::ui::Text* label = _stageId.Get();
    return label ? label->GetText() : std::string();
}

void StageIcon::SetStageId(std::string text) {
    if (engine::ui::Text* label = _stageId.Get()) {
        label->SetText(std::move(text));
    }
}

void StageIcon::SetStageIdLabel(engine::ui::Text* text) {
    _stageId = text;
}

void StageIcon::SetIcon(engine::ui::Image* image) {
    _icon = image;
}

void StageIcon::SetPlayButton(engine::ui::Button* button) {
    _playButton = button;
}

} // namespace KestrelFramework::Fw
