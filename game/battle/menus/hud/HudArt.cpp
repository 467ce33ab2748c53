/*
 * Loads a sprite by address, blocking until the load ends; a failure becomes a placeholder here,
 * so HudBuilder::Picture needs no error branch.
 */
#include "game/battle/menus/hud/HudArt.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace Orrin::Game::Quillon::Battle {

std::shared_ptr<const engine::Sprite> HudArt::Load(std::string_view address) {
    const std::string key(address);
    auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(key);
    if (!sprite.Ok()) {
        return engine::Sprite::Placeholder(key); // the load has logged why
    }
    return sprite.Value();
}

} // namespace Orrin::Game::Quillon::Battle
