#pragma once
// The sort button of a card list window: a button and the image showing the list's order, one icon
// per SortOrder. Every click plays the button sound, then calls the click callback when one is set
// (SortButtonPresenter sets it). Its fields are set by SortButtonTemplate; it holds them by weak
// handles, as they belong to the view's tree.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/cardsort/SortOrder.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class SortButtonView final : public engine::Component {
public:
    using SortSprites =
        std::array<std::shared_ptr<const engine::Sprite>, static_cast<std::size_t>(SortOrder::Count)>;

    // Replaces the click callback; an empty one leaves clicks with their sound only.
    void Setup(std::function<void()> callback) { callback_ = std::move(callback); }
    // Shows the icon of `order`; an order outside the table logs one line and changes nothing.
    void SetSortType(SortOrder order);

    engine::ui::Button* GetButton() const { return _button.Get(); }
    engine::ui::Image* SortImage() const { return _sortImage.Get(); }
    const SortSprites& Sprites() const { return _sortSprites; }

    // The template's fields; the button and the image may be null.
    void SetFields(engine::ui::Button* button, engine::ui::Image* sortImage, SortSprites sortSprites);

protected:
    void OnStart() override; // subscribes to the button's clicks for the view's life

private:
    void OnClick();

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _sortImage;
    SortSprites _sortSprites{};
    std::function<void()> callback_;
};

} // namespace Orrin::Game::Quillon::Battle
