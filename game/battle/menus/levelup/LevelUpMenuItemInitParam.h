#pragma once
// What one row of the level-up menu is made from: its index (the PlayerStatusType it upgrades), the
// menu's item root it is placed under, its title (already localized) and the address of its icon.
// Fixed at construction; the factory shares it with the row's child scope. The parent belongs to
// the menu's view and is held weakly: it reads null once destroyed.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemInitParam {
public:
    LevelUpMenuItemInitParam(int index, engine::Transform* parent, std::string title, std::string iconAddress)
        : index_(index), parent_(parent), title_(std::move(title)), iconAddress_(std::move(iconAddress)) {}

    int Index() const { return index_; }
    engine::Transform* Parent() const { return parent_.Get(); }
    const std::string& Title() const { return title_; }
    const std::string& IconAddress() const { return iconAddress_; }

private:
    int index_;
    engine::Ref<engine::Transform> parent_;
    std::string title_;
    std::string iconAddress_;
};

} // namespace Orrin::Game::Quillon::Battle
