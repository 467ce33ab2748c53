#pragma once
// The asset catalogue: one process-wide map from address (and GUID) to an asset. Data assets are
// files under the assets folder listed in its catalog.json; code assets (templates, settings made
// in code) are registered by each layer's RegisterAssets(), with a loader per data type it defines.
// Main thread only. Reset through engine::TestReset (default root, latency 1, the built-in "text",
// "json" and "settings" loaders, no entries): fixtures register what they use again.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Result.h"

namespace engine {

class SceneObject;
class TemplateContext;
// Builds one object tree for a template (see ObjectTemplate.h) and answers its root.
using TemplateBuilder = std::function<SceneObject&(TemplateContext&)>;

// A load that failed: the address (or GUID) and why.
class AssetLoadError : public Error {
public:
    AssetLoadError(std::string address, const std::string& reason)
        : Error("cannot load asset '" + address + "': " + reason), address_(std::move(address)) {}
    const std::string& Address() const { return address_; }

private:
    std::string address_;
};

class Assets {
public:
    // A loader answers the asset or throws (its text becomes the load error); null is a failure.
    using Loader = std::function<std::shared_ptr<Asset>(const AssetSource&)>;
    using Factory = std::function<std::shared_ptr<Asset>()>;

    // The assets folder; default: the source tree's assets/.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();
    // Reads <root>/catalog.json, replacing the entries of an earlier read (code assets stay):
    //   {"assets": [{"address": "settings/engine", "guid": "optional", "type": "settings",
    //                "file": "settings/engine.json"}, ...]}      ("file" relative to the root)
    // A missing or malformed file logs one line naming it and answers false; a bad entry (a
    // missing member, a taken address or GUID) is logged and skipped.
    static bool LoadCatalog();
    // Readies loading by address for the frame loop: reads the catalogue unless a read succeeded
    // already, then completes LatencyFrames() frames later at the update walk (inside the call
    // with latency 0). Faults with AssetLoadError when the catalogue cannot be read (logged like
    // LoadCatalog), OperationCanceled when `token` fires first.
    static Task<void> InitializeAsync(CancellationToken token = {});
    static bool IsCatalogLoaded();
    // One data entry, checked like a catalogue entry (false with one log line when refused).
    static bool AddFile(std::string address, std::string type, std::filesystem::path file,
                        std::string guid = {});

    static void RegisterLoader(std::string type, Loader loader);
    // Code assets. A registration replaces an earlier one of the same address.
    static void RegisterTemplate(std::string address, std::string guid, TemplateBuilder builder);
    static void RegisterTemplate(std::string address, TemplateBuilder builder);
    static void RegisterCode(std::string address, std::string type, Factory factory, std::string guid = {});

    static bool Contains(std::string_view address);
    static std::optional<std::string> AddressOfGuid(std::string_view guid);
    static std::vector<std::string> Addresses(); // sorted

    // Lookup rules: addresses and GUIDs match exactly; the asset must be a T (dynamic_cast, so a
    // base class matches), else the load fails like a missing address or a failing loader. Every
    // successful load takes one handle on the address; the last Release makes the catalogue forget
    // the asset (callers' shared_ptr copies stay valid; the next load makes a new one).
    // LoadAsync completes LatencyFrames() frames later, at the update walk (inside the call with
    // latency 0), faulted with AssetLoadError, or OperationCanceled when `token` fires first.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string address, CancellationToken token = {});
    template <class T>
    static Task<std::shared_ptr<T>> LoadByGuidAsync(std::string guid, CancellationToken token = {});
    // Loads at once without the frame loop. A failure is logged (one line, the AssetLoadError's
    // text) and answered as a failed Result carrying that text.
    template <class T> static Result<std::shared_ptr<T>> WaitForCompletion(const std::string& address);
    template <class T> static Result<std::shared_ptr<T>> WaitForCompletionByGuid(const std::string& guid);

    // Gives back one handle. Releasing an address that holds none logs and answers false.
    static bool Release(std::string_view address);
    // The same by asset; refused (logged) for an instance the catalogue no longer holds.
    static bool Release(const Asset& asset);
    // True while the catalogue holds a load of this very instance (not of a newer one made after
    // a reset or a full release): a holder that outlives the catalogue's state checks it first.
    static bool Holds(const Asset& asset);
    static int HandleCount(std::string_view address);
    static bool IsLoaded(std::string_view address);

    // Forgets every loaded asset that only the catalogue still holds: its loaders kept handles but
    // dropped their copies (destroyed with a scene, say). The next load makes it anew; the handles
    // stay counted, so a late Release still balances. Answers how many were forgotten.
    static int UnloadUnusedAssets();
    // The same as an operation of the frame loop: unloads inside the call, completes
    // LatencyFrames() frames later at the update walk (inside the call with latency 0) with the
    // count, or with OperationCanceled when `token` fires first.
    static Task<int> UnloadUnusedAssetsAsync(CancellationToken token = {});

    // Frames a LoadAsync (and a scene load) waits before it completes; default 1.
    static void SetLatencyFrames(int frames);
    static int LatencyFrames();

private:
    using Matcher = bool (*)(const Asset&);
    template <class T> static bool Is(const Asset& asset) {
        if constexpr (std::is_base_of_v<T, Asset>) {
            return true; // every asset is one
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }
    // Loads if needed, checks the type and takes a handle; throws AssetLoadError.
    static std::shared_ptr<Asset> Acquire(const std::string& address, const std::type_info& wanted,
                                          Matcher matches);
    static std::string ResolveGuid(const std::string& guid); // throws AssetLoadError
    static Result<std::shared_ptr<Asset>> AcquireOrLog(const std::string& address, bool byGuid,
                                                       const std::type_info& wanted, Matcher matches);
};

template <class T> Task<std::shared_ptr<T>> Assets::LoadAsync(std::string address, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (int frame = LatencyFrames(); frame > 0; --frame) {
        co_await NextFrame(token);
    }
    co_return std::dynamic_pointer_cast<T>(Acquire(address, typeid(T), &Is<T>));
}

template <class T>
Task<std::shared_ptr<T>> Assets::LoadByGuidAsync(std::string guid, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (int frame = LatencyFrames(); frame > 0; --frame) {
        co_await NextFrame(token);
    }
    co_return std::dynamic_pointer_cast<T>(Acquire(ResolveGuid(guid), typeid(T), &Is<T>));
}

template <class T> Result<std::shared_ptr<T>> Assets::WaitForCompletion(const std::string& address) {
    auto asset = AcquireOrLog(address, false, typeid(T), &Is<T>);
    if (!asset) {
        return Result<std::shared_ptr<T>>::Failure(asset.ErrorText());
    }
    return std::dynamic_pointer_cast<T>(asset.Value());
}

template <class T> Result<std::shared_ptr<T>> Assets::WaitForCompletionByGuid(const std::string& guid) {
    auto asset = AcquireOrLog(guid, true, typeid(T), &Is<T>);
    if (!asset) {
        return Result<std::shared_ptr<T>>::Failure(asset.ErrorText());
    }
    return std::dynamic_pointer_cast<T>(asset.Value());
}

} // namespace engine
