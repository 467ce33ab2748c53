/*
 * Keeps the process-wide table of assets by address, loads each one when it is first acquired and
 * shares it among counted handles. Entries from the catalogue file, AddFile and code registration
 * all pass through RegisterEntry, which keeps the records and the GUID index in step. Acquire
 * finds the record, has Materialize run the factory or the type's loader if nothing is loaded,
 * checks the type and counts a handle; Release gives the handle back and drops the catalogue's
 * reference at zero. Loaders may call back into Assets, so entries are copied before they run and
 * records are looked up again afterwards. Nothing here locks.
 */
#include "engine/assets/Assets.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "engine/assets/Json.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

// A code asset has a factory and no file, a data asset a file and no factory. Materialize tells
// them apart by the factory alone.
struct Entry {
    std::string address;
    std::string guid;
    std::string type;
    std::filesystem::path file;
    Assets::Factory factory; // code assets
    // Set only by LoadCatalog. A reload drops exactly these entries, so those added by AddFile or
    // from code survive it.
    bool fromCatalog = false;
};

// `loaded` is null until the first Acquire and again after the last Release. `handles` counts
// successful Acquires not yet released, which is separate from how many shared_ptrs callers hold.
struct Record {
    Entry entry;
    std::shared_ptr<Asset> loaded;
    int handles = 0;
};

struct State {
    std::filesystem::path root = QUILLON_SOURCE_DIR "/assets";
    // Ordered maps: iteration (Addresses, catalogue reloads) must not depend on hashing.
    std::map<std::string, Record, std::less<>> records;
    // GUID to address, for entries that have a GUID. Change it together with `records`, through
    // RegisterEntry and Forget.
    std::map<std::string, std::string, std::less<>> guids;
    std::map<std::string, Assets::Loader, std::less<>> loaders;
    int latency = 1;
    bool catalogLoaded = false;
};

nlohmann::json ParseOrThrow(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("malformed JSON: ") + error.what());
    }
}

// Used for the first state and for each test reset, so a reset brings back the built-in loaders
// and drops any others.
State MakeState() {
    State state;
    // The built-in loaders throw instead of logging: the load's fault carries the reason to
    // whoever awaits it.
    state.loaders["text"] = [](const AssetSource& source) {
        return std::make_shared<TextAsset>(source.ReadText());
    };
    state.loaders["json"] = [](const AssetSource& source) {
        // The text is parsed before it is moved, as the asset takes both the parsed data and the
        // source text.
        std::string text = source.ReadText();
        nlohmann::json data = ParseOrThrow(text);
        return std::make_shared<JsonAsset>(std::move(data), std::move(text));
    };
    state.loaders["settings"] = [](const AssetSource& source) {
        // ordered_json keeps members in file order, where plain json would sort them by key.
        nlohmann::ordered_json data;
        try {
            data = nlohmann::ordered_json::parse(source.ReadText());
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error(std::string("malformed JSON: ") + error.what());
        }
        if (!data.is_object()) {
            throw std::runtime_error("a settings file holds one JSON object");
        }
        return std::make_shared<SettingsAsset>(std::move(data));
    };
    return state;
}

// Set once the process-wide state has gone at exit: an asset destroyed after it (a template
// giving back what it held) must not reach into it.
bool stateGone = false;

// A destructor's body runs before the members are destroyed, so the flag is already set while the
// assets inside `state` go.
struct StateHolder {
    State state = MakeState();
    ~StateHolder() { stateGone = true; }
};

// Built on first use, so static initialisers in other files can register assets whatever their
// order. A reset swaps the contents and not the object, so the reference stays valid across it.
State& GetState() {
    static StateHolder holder;
    return holder.state;
}

// The old state is swapped out before it goes, so an asset destroyed with it finds the fresh one.
TestResetEntry resetEntry{"Assets", [] {
                              State old = MakeState();
                              std::swap(GetState(), old);
                          }};

// __cxa_demangle allocates its answer with malloc, hence the free, which accepts the null left by
// a failure. In that case the raw type name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The GUID is removed only while it still leads to this address. If A and then B were registered
// with GUID G, G leads to B, and forgetting A must leave that alone. The record is erased last
// because `guid` refers into it; the iterator is invalid afterwards.
void Forget(State& state, std::map<std::string, Record, std::less<>>::iterator it) {
    const std::string& guid = it->second.entry.guid;
    if (!guid.empty()) {
        auto mapped = state.guids.find(guid);
        if (mapped != state.guids.end() && mapped->second == it->first) {
            state.guids.erase(mapped);
        }
    }
    state.records.erase(it);
}

// Code registrations replace whatever held the address (tests register the same assets again).
void RegisterEntry(Entry entry) {
    // The new record starts unloaded with no handles. Whoever holds the replaced asset keeps a
    // working pointer, but releasing that instance is then refused, as the catalogue no longer
    // holds it.
    State& state = GetState();
    if (auto it = state.records.find(entry.address); it != state.records.end()) {
        Forget(state, it);
    }
    if (!entry.guid.empty()) {
        state.guids[entry.guid] = entry.address;
    }
    // Copied because the right-hand side of the assignment below is evaluated first: by the time
    // the map is indexed, entry.address has been moved from.
    std::string address = entry.address;
    state.records[address] = Record{std::move(entry), nullptr, 0};
}

// Checks one data entry; answers the reason it is refused, empty when accepted.
std::string CheckDataEntry(const State& state, const Entry& entry) {
    if (entry.address.empty()) {
        return "no \"address\"";
    }
    if (entry.type.empty()) {
        return "no \"type\"";
    }
    if (entry.file.empty()) {
        return "no \"file\"";
    }
    if (entry.file.is_absolute()) {
        return "\"file\" must be relative to the assets folder";
    }
    // RegisterEntry would silently replace the earlier entry, so duplicates must be caught before
    // it. Between data entries the first one listed wins, and an address already registered from
    // code wins over the catalogue.
    if (state.records.count(entry.address) != 0) {
        return "the address '" + entry.address + "' is already listed";
    }
    if (!entry.guid.empty() && state.guids.count(entry.guid) != 0) {
        return "the GUID '" + entry.guid + "' is already used by '" + state.guids.find(entry.guid)->second +
               "'";
    }
    return {};
}

// A missing member is no problem here: it answers an empty text, and CheckDataEntry decides
// whether the field may be empty. Only a wrong type sets `problem`; when several members are
// wrong, the last one read is reported.
std::string StringMember(const nlohmann::json& item, const char* key, std::string& problem) {
    auto it = item.find(key);
    if (it == item.end()) {
        return {};
    }
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" is not a text";
        return {};
    }
    return it->get<std::string>();
}

// Runs the factory or loader and turns whatever goes wrong, a null answer included, into an
// AssetLoadError. It does not store the result; Acquire does that.
std::shared_ptr<Asset> Materialize(const State& state, const Entry& entry) {
    std::shared_ptr<Asset> asset;
    try {
        if (entry.factory) {
            asset = entry.factory();
        } else {
            auto loader = state.loaders.find(entry.type);
            if (loader == state.loaders.end()) {
                throw AssetLoadError(entry.address, "no loader is registered for type '" + entry.type + "'");
            }
            // The path is joined at load time, so a changed root applies to entries registered
            // before the change.
            AssetSource source{entry.address, entry.guid, entry.type, entry.file, state.root / entry.file};
            Assets::Loader load = loader->second; // a copy: the loader may register others
            asset = load(source);
        }
    } catch (const AssetLoadError&) {
        // Passed on untouched, so a failed load inside a loader keeps the address of the asset
        // that really failed. This handler must stay ahead of the general ones.
        throw;
    } catch (const std::exception& error) {
        throw AssetLoadError(entry.address, error.what());
    } catch (...) {
        throw AssetLoadError(entry.address, "the " + entry.type + " loader threw an unknown exception");
    }
    if (!asset) {
        throw AssetLoadError(entry.address, "the " + entry.type + " loader answered nothing");
    }
    return asset;
}

} // namespace

std::string AssetSource::ReadText() const {
    std::string text;
    std::string error;
    if (!FileSystem::TryReadText(path, text, error)) {
        throw std::runtime_error("cannot read " + path.string() + ": " + error);
    }
    return text;
}

void Assets::SetRoot(std::filesystem::path root) {
    GetState().root = std::move(root);
}

std::filesystem::path Assets::Root() {
    return GetState().root;
}

// The file is read and its outline checked before any entry is touched, so an unreadable or
// malformed catalogue leaves the current entries as they were.
bool Assets::LoadCatalog() {
    State& state = GetState();
    const std::filesystem::path file = state.root / "catalog.json";
    const std::string what = "asset catalogue " + file.string();
    std::string text;
    std::string error;
    if (!FileSystem::TryReadText(file, text, error)) {
        Log::Error(what + ": " + error);
        return false;
    }
    auto document = Json::Parse(text, what);
    if (!document) {
        return false;
    }
    if (!document->is_object() || !document->contains("assets") || !(*document)["assets"].is_array()) {
        Log::Error(what + ": expected an object with an \"assets\" list");
        return false;
    }
    // Erasing from a map invalidates only the erased iterator, so the next one is taken first.
    // Forgetting an entry also drops its loaded asset and its handle count.
    for (auto it = state.records.begin(); it != state.records.end();) {
        auto next = std::next(it);
        if (it->second.entry.fromCatalog) {
            Forget(state, it);
        }
        it = next;
    }
    const auto& items = (*document)["assets"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        std::string problem;
        Entry entry;
        entry.fromCatalog = true;
        if (!item.is_object()) {
            problem = "not an object";
        } else {
            entry.address = StringMember(item, "address", problem);
            entry.guid = StringMember(item, "guid", problem);
            entry.type = StringMember(item, "type", problem);
            entry.file = StringMember(item, "file", problem);
        }
        if (problem.empty()) {
            problem = CheckDataEntry(state, entry);
        }
        // A bad entry costs only itself: the rest are still registered and the call still answers
        // true.
        if (!problem.empty()) {
            Log::Error(what + ": entry " + std::to_string(i) + " skipped: " + problem);
            continue;
        }
        RegisterEntry(std::move(entry));
    }
    state.catalogLoaded = true;
    return true;
}

bool Assets::IsCatalogLoaded() {
    return GetState().catalogLoaded;
}

// A token cancelled beforehand stops the call before anything is read. A catalogue that is already
// loaded is not read again, but the latency is still waited out: one frame at the default of 1,
// none at 0.
Task<void> Assets::InitializeAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!IsCatalogLoaded() && !LoadCatalog()) {
        throw AssetLoadError("catalog.json",
                             "the asset catalogue under " + Root().string() + " could not be read");
    }
    for (int frame = LatencyFrames(); frame > 0; --frame) {
        co_await NextFrame(token);
    }
}

// Only the entry is checked, not the disk: a file that does not exist shows up at the first load.
bool Assets::AddFile(std::string address, std::string type, std::filesystem::path file, std::string guid) {
    State& state = GetState();
    Entry entry{std::move(address), std::move(guid), std::move(type), std::move(file), nullptr, false};
    if (std::string problem = CheckDataEntry(state, entry); !problem.empty()) {
        Log::Error("asset entry refused: " + problem);
        return false;
    }
    RegisterEntry(std::move(entry));
    return true;
}

// Loaders are looked up when an asset loads, so one may be registered after the entries that need
// it. Replacing a loader does not affect assets already loaded.
void Assets::RegisterLoader(std::string type, Loader loader) {
    GetState().loaders[std::move(type)] = std::move(loader);
}

void Assets::RegisterTemplate(std::string address, std::string guid, TemplateBuilder builder) {
    // The message uses the address, so the check has to come before the address is moved. The
    // factory below can run again after an unload, so it keeps the builder and does not move it
    // out.
    ENGINE_ASSERT(builder != nullptr, "RegisterTemplate without a builder: " + address);
    RegisterCode(
        std::move(address), "template",
        [builder = std::move(builder)] { return std::make_shared<ObjectTemplate>(builder); },
        std::move(guid));
}

void Assets::RegisterTemplate(std::string address, TemplateBuilder builder) {
    RegisterTemplate(std::move(address), {}, std::move(builder));
}

void Assets::RegisterCode(std::string address, std::string type, Factory factory, std::string guid) {
    ENGINE_ASSERT(!address.empty(), "a code asset needs an address");
    ENGINE_ASSERT(factory != nullptr, "RegisterCode without a factory: " + address);
    // The file stays empty, and for a code asset the type picks no loader; it is only a label in
    // the asset and in error messages.
    RegisterEntry(Entry{std::move(address), std::move(guid), std::move(type), {}, std::move(factory), false});
}

bool Assets::Contains(std::string_view address) {
    return GetState().records.count(address) != 0;
}

std::optional<std::string> Assets::AddressOfGuid(std::string_view guid) {
    const State& state = GetState();
    auto it = state.guids.find(guid);
    if (it == state.guids.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> Assets::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, record] : GetState().records) {
        addresses.push_back(address);
    }
    return addresses;
}

// Answers the shared asset with one more handle, which the caller owes a Release, or throws and
// adds none.
std::shared_ptr<Asset> Assets::Acquire(const std::string& address, const std::type_info& wanted,
                                       Matcher matches) {
    State& state = GetState();
    auto it = state.records.find(address);
    if (it == state.records.end()) {
        throw AssetLoadError(address, "no asset has this address");
    }
    if (!it->second.loaded) {
        const Entry entry = it->second.entry; // the loader may register or load other assets
        std::shared_ptr<Asset> asset = Materialize(state, entry);
        asset->address_ = entry.address;
        asset->guid_ = entry.guid;
        asset->type_ = entry.type;
        // Looked up again because the loader may have changed the records, which can leave the old
        // iterator dangling.
        it = state.records.find(address);
        if (it == state.records.end()) {
            throw AssetLoadError(address, "the entry was removed while it loaded");
        }
        // The loader may have acquired this same address itself. The instance stored first is kept
        // and ours is dropped, so that all holders share one.
        if (!it->second.loaded) {
            it->second.loaded = std::move(asset);
        }
    }
    Record& record = it->second;
    if (!matches(*record.loaded)) {
        const Asset& loaded = *record.loaded;
        // The name must be taken before the reset below, which can destroy the asset that `loaded`
        // refers to.
        std::string actual = TypeName(typeid(loaded));
        if (record.handles == 0) {
            record.loaded.reset(); // nobody holds it: a failed load keeps nothing loaded
        }
        throw AssetLoadError(address, "it is a " + record.entry.type + " asset (" + actual + "), not a " +
                                          TypeName(wanted));
    }
    ++record.handles;
    return record.loaded;
}

std::string Assets::ResolveGuid(const std::string& guid) {
    auto address = AddressOfGuid(guid);
    if (!address) {
        throw AssetLoadError(guid, "no asset has this GUID");
    }
    return *address;
}

// The GUID is resolved inside the try, so an unknown GUID is logged and answered as a failure just
// like a failed load.
Result<std::shared_ptr<Asset>> Assets::AcquireOrLog(const std::string& key, bool byGuid,
                                                    const std::type_info& wanted, Matcher matches) {
    try {
        return Acquire(byGuid ? ResolveGuid(key) : key, wanted, matches);
    } catch (const AssetLoadError& error) {
        Log::Error(error.what());
        return Result<std::shared_ptr<Asset>>::Failure(error.what());
    }
}

bool Assets::Release(std::string_view address) {
    State& state = GetState();
    auto it = state.records.find(address);
    if (it == state.records.end() || it->second.handles == 0) {
        Log::Error("Release of asset '" + std::string(address) + "', which holds no load");
        return false;
    }
    Record& record = it->second;
    // After two Acquires the first Release leaves 1 and the asset stays; the second reaches 0 and
    // drops the catalogue's reference. The asset itself lives on while a caller holds a pointer.
    // `address` may point into the asset, as it does when called by the overload below, so it must
    // not be read after the reset.
    if (--record.handles == 0) {
        record.loaded.reset();
    }
    return true;
}

bool Assets::Release(const Asset& asset) {
    State& state = GetState();
    auto it = state.records.find(asset.Address());
    // Compares the instance and not just the address: if the entry was registered again and
    // reloaded, releasing the old asset must not take a handle from the new one.
    if (it == state.records.end() || it->second.loaded.get() != &asset) {
        Log::Error("Release of an instance of asset '" + asset.Address() +
                   "' that the catalogue no longer holds");
        return false;
    }
    return Release(asset.Address());
}

bool Assets::Holds(const Asset& asset) {
    // Must come before GetState, which after exit would answer a destroyed object.
    if (stateGone) {
        return false;
    }
    const State& state = GetState();
    auto it = state.records.find(asset.Address());
    return it != state.records.end() && it->second.loaded.get() == &asset && it->second.handles > 0;
}

int Assets::HandleCount(std::string_view address) {
    const State& state = GetState();
    auto it = state.records.find(address);
    return it == state.records.end() ? 0 : it->second.handles;
}

bool Assets::IsLoaded(std::string_view address) {
    const State& state = GetState();
    auto it = state.records.find(address);
    return it != state.records.end() && it->second.loaded != nullptr;
}

int Assets::UnloadUnusedAssets() {
    // Destroyed after the walk: an asset's destructor may release or load others.
    std::vector<std::shared_ptr<Asset>> unused;
    for (auto& [address, record] : GetState().records) {
        // use_count is exact here: assets are handed out and dropped on the main thread only.
        if (record.loaded && record.loaded.use_count() == 1) {
            unused.push_back(std::move(record.loaded));
        }
    }
    // The size is read before the vector is destroyed. An asset held by another unused one has a
    // use count of 2 during the walk, so it stays until a later call. Handle counts are not
    // changed; the next Acquire loads the asset again.
    return static_cast<int>(unused.size());
}

Task<int> Assets::UnloadUnusedAssetsAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The unloading happens at once; only the answer waits for the latency frames.
    const int unloaded = UnloadUnusedAssets();
    for (int frame = LatencyFrames(); frame > 0; --frame) {
        co_await NextFrame(token);
    }
    co_return unloaded;
}

void Assets::SetLatencyFrames(int frames) {
    ENGINE_ASSERT(frames >= 0, "the asset latency is a number of frames, 0 or more");
    GetState().latency = frames;
}

int Assets::LatencyFrames() {
    return GetState().latency;
}

} // namespace engine
