#include "game/master/MasterTableAsset.h"

#include "engine/assets/Assets.h"

namespace Orrin::Game {

void MasterTableAsset::RegisterLoader() {
    // The text is kept as it is: the manager parses it into the table class of its address, so
    // one loader serves all eleven tables.
    engine::Assets::RegisterLoader(std::string(kType), [](const engine::AssetSource& source) {
        return std::make_shared<MasterTableAsset>(source.ReadText());
    });
}

} // namespace Orrin::Game
