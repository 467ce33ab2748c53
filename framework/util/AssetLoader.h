#pragma once
// Loads assets by address through the catalogue and keeps one load per address, so that a second
// request for an address shares the first load instead of starting another. Preload starts a load
// ahead of need; LoadAsync awaits it. The cache is keyed by the address alone (exact text): the
// first request decides the type loaded, and a later request for another type fails in the
// conversion with AssetConversionError. A failed load is not kept: the next request for its address
// loads again, while the requests that awaited it fail with its AssetLoadError. Loaded assets stay
// loaded; there is no release, and dropping the loader releases nothing. Main thread only; a
// pending LoadAsync may outlive the loader.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace KestrelFramework::Fw {

// The loaded asset at an address is not of the type a request asked for.
class AssetConversionError : public engine::Error {
public:
    AssetConversionError(std::string address, const std::string& loaded, const std::string& wanted)
        : engine::Error("the asset '" + address + "' is a " + loaded + ", not a " + wanted),
          address_(std::move(address)) {}
    const std::string& Address() const { return address_; }

private:
    std::string address_;
};

class AssetLoader {
public:
    // Starts loading a T at `assetName` unless a load of that name is running or has succeeded.
    // Returns at once; a failure that no LoadAsync awaits is logged.
    template <class T> void Preload(const std::string& assetName) {
        Load& load = Ensure<T>(assetName);
        if (!load.lazy->IsStarted() || load.lazy->IsCompleted()) {
            WatchPreload(load.lazy->Get(), assetName).Forget();
        }
    }
    // The asset at `assetName` as a T, sharing the cached load. Faults with the catalogue's
    // AssetLoadError when the load fails, AssetConversionError when the asset is not a T.
    template <class T> engine::Task<std::shared_ptr<T>> LoadAsync(const std::string& assetName) {
        return Convert<T>(Ensure<T>(assetName).lazy->Get(), assetName);
    }

    // The same with the type fixed to object templates.
    void Preload(const std::string& assetName) { Preload<engine::ObjectTemplate>(assetName); }
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadAsync(const std::string& assetName) {
        return LoadAsync<engine::ObjectTemplate>(assetName);
    }

    // Whether a load of `assetName` is cached (running or succeeded; a failed one counts until the
    // next request replaces it).
    bool IsCached(const std::string& assetName) const { return loads_.contains(assetName); }

private:
    using Untyped = std::shared_ptr<engine::Asset>;
    struct Load {
        std::unique_ptr<engine::AsyncLazy<Untyped>> lazy;
        std::shared_ptr<bool> failed = std::make_shared<bool>(false);
    };

    // The cached load of the name, replaced by a new one of type T when the cached one failed.
    template <class T> Load& Ensure(const std::string& assetName) {
        auto found = loads_.find(assetName);
        if (found != loads_.end() && !(found->second.lazy->IsCompleted() && *found->second.failed)) {
            return found->second;
        }
        Load load;
        std::shared_ptr<bool> failed = load.failed;
        load.lazy = std::make_unique<engine::AsyncLazy<Untyped>>(
            [assetName, failed] { return LoadAs<T>(assetName, failed); });
        return loads_.insert_or_assign(assetName, std::move(load)).first->second;
    }

    template <class T>
    static engine::Task<Untyped> LoadAs(std::string assetName, std::shared_ptr<bool> failed) {
        try {
            std::shared_ptr<T> asset = co_await engine::Assets::LoadAsync<T>(assetName);
            co_return asset;
        } catch (...) {
            *failed = true;
            throw;
        }
    }

    template <class T>
    static engine::Task<std::shared_ptr<T>> Convert(engine::Task<Untyped> load, std::string assetName) {
        Untyped asset = co_await std::move(load);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            throw AssetConversionError(assetName, engine::TypeName::Of(typeid(*asset)),
                                       engine::TypeName::Of(typeid(T)));
        }
        co_return typed;
    }

    static engine::Task<void> WatchPreload(engine::Task<Untyped> load, std::string assetName);

    std::map<std::string, Load> loads_;
};

} // namespace KestrelFramework::Fw
