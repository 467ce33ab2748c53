#pragma once
// The battle screen's title label (world, stage and wave), set by the main canvas. The label belongs
// to the view's tree and is held by a weak handle.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class BattleTitleView final : public engine::Component {
public:
    // Nothing while no label is set.
    void SetTitle(std::string text);

    engine::ui::Text* NameText() const { return _nameText.Get(); }
    void SetFields(engine::ui::Text* nameText);

private:
    engine::Ref<engine::ui::Text> _nameText;
};

} // namespace Orrin::Game::Quillon::Battle
