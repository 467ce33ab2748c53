/*
 * Awaits a preload for its outcome alone and turns a failure into one log line, so the forgotten
 * watching task does not itself end with the load's exception.
 */
#include "framework/util/AssetLoader.h"

#include <exception>

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

engine::Task<void> AssetLoader::WatchPreload(engine::Task<Untyped> load, std::string assetName) {
    std::exception_ptr error;
    try {
        co_await std::move(load);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        engine::Log::Error("AssetLoader: preloading '" + assetName +
                           "' failed: " + engine::DescribeException(error));
    }
}

} // namespace KestrelFramework::Fw
