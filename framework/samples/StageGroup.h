#pragma once
// The card of one stage group in the sample stage select: its title, a progress bar with its
// "value / max" label and the button that opens the group's stages. The group's template sets the
// four parts (weak handles here); a missing part is skipped where it would be written.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class StageGroup : public engine::Component {
public:
    // Between the value and the maximum in the bar's label.
    static constexpr std::string_view kSeparator = " / ";

    // The title label's text (empty without a label).
    std::string StageGroupText() const;
    void SetStageGroupText(std::string text);

    // The bar's maximum first, then its value (so the value is clamped against the new maximum);
    // then the label reads value, separator, max.
    void SetGroupInfo(int max, int value);

    engine::ui::Button* Button() const { return _button.Get(); }

    void SetStageGroupLabel(engine::ui::Text* text);
    engine::ui::Slider* Slider() const { return _slider.Get(); }
    void SetSlider(engine::ui::Slider* slider);
    engine::ui::Text* SliderText() const { return _sliderText.Get(); }
    void SetSliderText(engine::ui::Text* text);
    void SetButton(engine::ui::Button* button);

private:
    engine::Ref<engine::ui::Text> _stageGroupText;
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::Text> _sliderText;
    engine::Ref<engine::ui::Button> _button;
};

} // namespace KestrelFramework::Fw
