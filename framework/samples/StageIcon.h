#pragma once
// One stage of the sample stage select's list: the stage's number label, its picture and the
// button that plays it. The icon's template sets the three parts (weak handles here) and wires the
// button; code writes only the number.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class StageIcon : public engine::Component {
public:
    // The number label's text (empty without a label).
    std::string StageId() const;
    void SetStageId(std::string text);

    void SetStageIdLabel(engine::ui::Text* text);
    engine::ui::Image* Icon() const { return _icon.Get(); }
    void SetIcon(engine::ui::Image* image);
    engine::ui::Button* PlayButton() const { return _playButton.Get(); }
    void SetPlayButton(engine::ui::Button* button);

private:
    engine::Ref<engine::ui::Text> _stageId;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Button> _playButton;
};

} // namespace KestrelFramework::Fw
