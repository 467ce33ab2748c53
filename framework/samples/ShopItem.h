#pragma once
// One cell of the sample shop's item grid: a toggle the player selects the item with and a lock
// image drawn over items not yet unlocked. The item's template sets both (weak handles here); a
// cell without one of them skips what that part would do.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class Toggle;
class ToggleGroup;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class ShopItem : public engine::Component {
public:
    // Puts the item's toggle into `group` (null takes it out of any group); no toggle: nothing.
    void SetToggleGroup(engine::ui::ToggleGroup* group);
    // The lock image shows exactly when locked; the toggle takes taps exactly when not locked.
    void SetLocked(bool locked);
    // Turns the toggle on (the other toggles of its group go off).
    void SetActive();

    int ItemId() const { return itemId_; }
    void SetItemId(int id) { itemId_ = id; }

    engine::ui::Toggle* ItemToggle() const { return _itemToggle.Get(); }
    void SetItemToggle(engine::ui::Toggle* toggle);
    engine::ui::Image* LockImage() const { return _lockImage.Get(); }
    void SetLockImage(engine::ui::Image* image);

private:
    engine::Ref<engine::ui::Toggle> _itemToggle;
    engine::Ref<engine::ui::Image> _lockImage;
    int itemId_ = 0;
};

} // namespace KestrelFramework::Fw
