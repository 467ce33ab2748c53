#include "framework/samples/StageGroup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace KestrelFramework::Fw {

std::string StageGroup::StageGroupText() const {
    const engine::ui::Text* label = _stageGroupText.Get();
    return label ? label->GetText() : std::string();
}

void StageGroup::SetStageGroupText(std::string text) {
    if (engine::ui::Text* label = _stageGroupText.Get()) {
        label->SetText(std::move(text));
    }
}

void StageGroup::SetGroupInfo(int max, int value) {
    if (engine::ui::Slider* bar = _slider.Get()) {
        bar->SetMaxValue(static_cast<float>(max));
        bar->SetValue(static_cast<float>(value));
    }
    if (engine::ui::Text* label = _sliderText.Get()) {
        label->SetText(std::to_string(value) + std::string(kSeparator) + std::to_string(max));
    }
}

void StageGroup::SetStageGroupLabel(engine::ui::Text* text) {
    _stageGroupText = text;
}

void StageGroup::SetSlider(engine::ui::Slider* slider) {
    _slider = slider;
}

void StageGroup::SetSliderText(engine::ui::Text* text) {
    _sliderText = text;
}

void StageGroup::SetButton(engine::ui::Button* button) {
    _button = button;
}

} // namespace KestrelFramework::Fw
