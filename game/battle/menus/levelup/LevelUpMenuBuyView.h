#pragma once
// The level-up buy dialog of the battle canvas: a backdrop over the menu, the window with the
// upgrade's icon, its title and level, its explanation, the value before and after and the price,
// the close and buy buttons, and the buy button's disable mask, drawn above it as its sibling so
// that it takes the taps of an unaffordable offer. The view is active when the scene loads and
// hides itself once before its first frame. A close click sounds the cancel sound, a buy click the
// button sound, then each runs the action Setup stored. Its parts belong to its tree and are held
// by weak handles; the template sets them through SetFields.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyTextSlot.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuBuyView final : public engine::Component {
public:
    using TextArray = std::array<engine::ui::Text*, static_cast<std::size_t>(LevelUpMenuBuyTextSlot::Count)>;
    static constexpr std::string_view TitleFormat = "{}  Lv.{}"; // the title, then the current level
    static constexpr std::string_view PriceFormat = "{}";        // the price

    void Setup(std::function<void()> onClose, std::function<void()> onBuy);
    // Activates the view and fills it; the mask covers the buy button exactly when !isAffordable.
    // The icon loads meanwhile (a failed load keeps the previous one).
    void Show(int level, const std::string& title, const std::string& explanation,
              const std::string& iconLabel, const std::string& beforeText, const std::string& afterText,
              int price, bool isAffordable);
    void Hide();

    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    engine::ui::Button* BuyButton() const { return _buyButton.Get(); }
    engine::ui::Image* DisableMask() const { return _disableMask.Get(); }
    engine::ui::Image* IconImage() const { return _iconImage.Get(); }
    engine::ui::Text* Text(LevelUpMenuBuyTextSlot slot) const;

    // The template's fields.
    void SetFields(engine::ui::Image* iconImage, const TextArray& texts, engine::ui::Button* closeButton,
                   engine::ui::Button* buyButton, engine::ui::Image* disableMask);

protected:
    // Subscribes both buttons and hides the view (unless a Show came first).
    void OnStart() override;

private:
    engine::Task<void> LoadIconAsync(std::string address, engine::CancellationToken ct);
    void SetText(LevelUpMenuBuyTextSlot slot, std::string text);

    engine::Ref<engine::ui::Image> _iconImage;
    std::array<engine::Ref<engine::ui::Text>, static_cast<std::size_t>(LevelUpMenuBuyTextSlot::Count)> _texts;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Image> _disableMask;
    std::function<void()> onClose_;
    std::function<void()> onBuy_;
    bool shownBeforeStart_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
