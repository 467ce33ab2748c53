#pragma once
// The labels of a window view, one a slot of its `Slot` enumeration (with its `Count`
// enumerator): the template sets them, the view reads and writes them by slot. Each is held by a
// weak handle, so a destroyed label reads as null and a write to it is dropped; so is a slot out of
// range.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

template <class Slot> class SlotTexts {
public:
    static constexpr std::size_t Count = static_cast<std::size_t>(Slot::Count);
    using Array = std::array<engine::ui::Text*, Count>;

    void Set(const Array& texts) {
        for (std::size_t i = 0; i < Count; ++i) {
            texts_[i] = texts[i];
        }
    }
    engine::ui::Text* Get(Slot slot) const {
        const auto index = static_cast<std::size_t>(slot);
        return index < Count ? texts_[index].Get() : nullptr;
    }
    void SetText(Slot slot, std::string text) const {
        if (engine::ui::Text* label = Get(slot)) {
            label->SetText(std::move(text));
        }
    }

private:
    std::array<engine::Ref<engine::ui::Text>, Count> texts_;
};

} // namespace Orrin::Game::Quillon::Battle
