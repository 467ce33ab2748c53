#pragma once
// A catalogue of sprites edited as one data asset, looked up by index or by name. The asset owns
// its list (shared sprites); the name map is built in memory when the asset is enabled and is
// never stored. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace Orrin::Game {

class SpriteReference : public engine::Asset {
public:
    explicit SpriteReference(std::vector<std::shared_ptr<engine::Sprite>> spriteList);

    // Builds the name map once, in list order (a repeated name keeps the first sprite).
    void OnEnable();

    // The sprite at index, or null with a warning naming the index.
    std::shared_ptr<engine::Sprite> GetSprite(int index) const;
    // The sprite of that name, or null with a warning (an empty name, or one not in the map).
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

private:
    std::vector<std::shared_ptr<engine::Sprite>> spriteList_;
    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> spriteDict_;
};

} // namespace Orrin::Game
