#pragma once
// The game's one helper for loading a single asset by address and awaiting it. With
// isAutoRelease the load handle is given back at once and the caller keeps only the asset it
// receives; without it the caller releases the address when it no longer shows the asset.
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Orrin::Game {

class AssetLoadUtil {
public:
    // Fails with the load's error (engine::AssetLoadError) or OperationCanceled; a failed load
    // holds no handle, so nothing is released then.
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAsync(std::string key, engine::CancellationToken ct,
                                                      bool isAutoRelease) {
        auto load = engine::Assets::LoadAsync<T>(key, ct);
        std::shared_ptr<T> asset = co_await std::move(load);
        if (isAutoRelease) {
            engine::Assets::Release(key);
        }
        co_return asset;
    }
};

} // namespace Orrin::Game
