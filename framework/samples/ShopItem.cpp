#include "framework/samples/ShopItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace KestrelFramework::Fw {

void ShopItem::SetToggleGroup(engine::ui::ToggleGroup* group) {
    if (engine::ui::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetGroup(group);
    }
}

void ShopItem::SetLocked(bool locked) {
    if (engine::ui::Image* lock = _lockImage.Get()) {
        lock->SetEnabled(locked);
    }
    if (engine::ui::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetInteractable(!locked);
    }
}

void ShopItem::SetActive() {
    if (engine::ui::Toggle* toggle = _itemToggle.Get()) {
        toggle->SetIsOn(true);
    }
}

void ShopItem::SetItemToggle(engine::ui::Toggle* toggle) {
    _itemToggle = toggle;
}

void ShopItem::SetLockImage(engine::ui::Image* image) {
    _lockImage = image;
}

} // namespace KestrelFramework::Fw
