/*
 * Serves sprites by list position or by name. Index lookups read the list directly and need no
 * set-up, while name lookups use a map that OnEnable fills from the list, so until then each name
 * gives a warning and null.
 */
#include "game/ui/SpriteReference.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game {

SpriteReference::SpriteReference(std::vector<std::shared_ptr<engine::Sprite>> spriteList)
    : spriteList_(std::move(spriteList)) {}

void SpriteReference::OnEnable() {
    // Enabling again keeps the map already built.
    if (spriteDict_) {
        return;
    }
    spriteDict_.emplace();
    for (const std::shared_ptr<engine::Sprite>& sprite : spriteList_) {
        // An empty slot gets no name entry but keeps its place in the list, so later indices do
        // not shift.
        if (sprite) {
            spriteDict_->try_emplace(sprite->Name(), sprite);
        }
    }
}

std::shared_ptr<engine::Sprite> SpriteReference::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(spriteList_.size())) {
        engine::Log::Warning(fmt::format("SpriteReference: no sprite at index {}", index));
        return nullptr;
    }
    // An empty slot within range comes back as null without a warning.
    return spriteList_[static_cast<std::size_t>(index)];
}

std::shared_ptr<engine::Sprite> SpriteReference::GetSprite(const std::string& name) const {
    if (name.empty()) {
        engine::Log::Warning("SpriteReference: a sprite was asked for without a name");
        return nullptr;
    }
    if (spriteDict_) {
        const auto found = spriteDict_->find(name);
        if (found != spriteDict_->end()) {
            return found->second;
        }
    }
    engine::Log::Warning(fmt::format("{}: no sprite of this name in the sprite reference", name));
    return nullptr;
}

} // namespace Orrin::Game
