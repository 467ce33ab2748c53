#include "framework/storage/LocalPrefs.h"

#include <array>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FileSystem.h"

namespace KestrelFramework::Fw {

namespace {

using nlohmann::ordered_json;

// The variant's order is the order of the kind names below.
using Value = std::variant<std::string, float, std::int32_t, bool, mpz_class>;
using Content = std::map<std::string, Value, std::less<>>;
constexpr std::array<std::string_view, 5> kKindNames{"string", "float", "int", "bool", "bigint"};

template <class T, std::size_t I = 0> constexpr std::size_t KindIndex() {
    if constexpr (std::is_same_v<T, std::variant_alternative_t<I, Value>>) {
        return I;
    } else {
        return KindIndex<T, I + 1>();
    }
}

template <class T> constexpr std::string_view KindName() {
    return kKindNames[KindIndex<T>()];
}

struct WriteRequest {
    std::filesystem::path path;
    Content content;
};

// Main-thread state, plus what the worker shares with it under `mutex`. The worker only ever sees
// copies (its request, the seams), so reads and sets never wait for a write.
struct Store {
    bool open = false;
    std::filesystem::path path;
    Content content;

    std::mutex mutex;
    std::condition_variable wake; // the worker: a request is waiting, or it should stop
    std::condition_variable idle; // the main thread: a write has ended
    std::optional<WriteRequest> pending;
    bool writing = false;
    bool stopping = false;
    std::thread worker;
    std::function<void()> hook;
    std::function<void()> saveHook;
    LocalPrefs::FileWriter writer;

    ~Store() { StopWorker(false); }

    void StopWorker(bool dropPending) {
        std::thread finishing;
        {
            std::lock_guard lock(mutex);
            if (dropPending) {
                pending.reset();
            }
            stopping = true;
            finishing = std::move(worker);
        }
        wake.notify_all();
        if (finishing.joinable()) {
            finishing.join();
        }
        std::lock_guard lock(mutex);
        stopping = false;
    }
};

Store& GetStore() {
    static Store store;
    return store;
}

Store& OpenStore() {
    Store& store = GetStore();
    ENGINE_ASSERT(store.open, "LocalPrefs is used before LocalPrefs::Init");
    return store;
}

engine::TestResetEntry resetEntry{"LocalPrefs", [] {
                                      LocalPrefs::Close();
                                      LocalPrefs::SetBackgroundWriteHookForTests({});
                                      LocalPrefs::SetSaveHookForTests({});
                                      LocalPrefs::SetFileWriterForTests({});
                                  }};

ordered_json FloatToJson(float value) {
    // JSON has no NaN or infinities; they are kept as text so that what was set reads back.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

ordered_json ToJson(const Content& content) {
    ordered_json root = ordered_json::object();
    for (const auto& [key, value] : content) {
        ordered_json entry = ordered_json::object();
        entry["kind"] = std::string(kKindNames[value.index()]);
        if (const auto* text = std::get_if<std::string>(&value)) {
            entry["value"] = *text;
        } else if (const auto* number = std::get_if<float>(&value)) {
            entry["value"] = FloatToJson(*number);
        } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            entry["value"] = *integer;
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            entry["value"] = *flag;
        } else {
            entry["value"] = std::get<mpz_class>(value).get_str(10);
        }
        root[key] = std::move(entry);
    }
    return root;
}

std::optional<float> FloatFromJson(const ordered_json& value) {
    if (value.is_number()) {
        // A number beyond the float range has no float value; our writer never makes one.
        return engine::Json::FloatIn(value);
    }
    if (value == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (value == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<std::int32_t> IntFromJson(const ordered_json& value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high)) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

std::optional<mpz_class> BigIntegerFromJson(const ordered_json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    // Plain decimal only: mpz_set_str would also take spaces and signs we never write.
    const auto& text = value.get_ref<const std::string&>();
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos) {
        return std::nullopt;
    }
    mpz_class number;
    if (mpz_set_str(number.get_mpz_t(), text.c_str(), 10) != 0) {
        return std::nullopt;
    }
    return number;
}

std::optional<Value> ValueFromJson(std::string_view kind, const ordered_json& value) {
    if (kind == KindName<std::string>() && value.is_string()) {
        return Value(std::in_place_type<std::string>, value.get<std::string>());
    }
    if (kind == KindName<float>()) {
        if (auto number = FloatFromJson(value)) {
            return Value(std::in_place_type<float>, *number);
        }
    }
    if (kind == KindName<std::int32_t>()) {
        if (auto number = IntFromJson(value)) {
            return Value(std::in_place_type<std::int32_t>, *number);
        }
    }
    if (kind == KindName<bool>() && value.is_boolean()) {
        return Value(std::in_place_type<bool>, value.get<bool>());
    }
    if (kind == KindName<mpz_class>()) {
        if (auto number = BigIntegerFromJson(value)) {
            return Value(std::in_place_type<mpz_class>, std::move(*number));
        }
    }
    return std::nullopt;
}

// Every entry that reads is kept; a bad one is dropped with one error line naming it and counted
// in `dropped`, so that one damaged value does not cost the player the rest of the store. A root
// that is not an object gives nothing.
std::optional<Content> ContentFromJson(const ordered_json& root, std::string& error, int& dropped) {
    dropped = 0;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Content content;
    for (auto item = root.begin(); item != root.end(); ++item) {
        const std::string& key = item.key();
        const ordered_json& entry = item.value();
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("kind") || !entry.contains("value") ||
            !entry["kind"].is_string()) {
            engine::Log::Error("local store: entry \"" + key + "\" is not a {kind, value} record; dropped");
            ++dropped;
            continue;
        }
        const auto& kind = entry["kind"].get_ref<const std::string&>();
        auto parsed = ValueFromJson(kind, entry["value"]);
        if (!parsed) {
            engine::Log::Error("local store: entry \"" + key + "\" holds no valid " + kind +
                               " value; dropped");
            ++dropped;
            continue;
        }
        content.insert_or_assign(key, std::move(*parsed));
    }
    return content;
}

Content LoadContent(const std::filesystem::path& path, bool& repaired) {
    repaired = false;
    std::error_code code;
    const bool exists = std::filesystem::exists(path, code);
    if (code) {
        engine::Log::Error("local store: cannot look for " + path.string() + ": " + code.message() +
                           "; starting empty");
        return {};
    }
    if (!exists) {
        return {}; // the first run
    }
    std::string text;
    std::string error;
    if (!engine::FileSystem::TryReadText(path, text, error)) {
        engine::FileSystem::KeepCorruptAside(path, "cannot read: " + error + "; the store starts empty");
        return {};
    }
    ordered_json root;
    try {
        root = ordered_json::parse(text);
    } catch (const std::exception& parseError) {
        engine::FileSystem::KeepCorruptAside(path, std::string("malformed JSON: ") + parseError.what() +
                                                       "; the store starts empty");
        return {};
    }
    int dropped = 0;
    auto content = ContentFromJson(root, error, dropped);
    if (!content) {
        engine::FileSystem::KeepCorruptAside(path, error + "; the store starts empty");
        return {};
    }
    if (dropped > 0) {
        // The original goes aside whole and the store file holds what was kept, at once: the next
        // start reads the kept entries even if nothing is written before then.
        engine::FileSystem::KeepCorruptAside(path, std::to_string(dropped) + " bad " +
                                                       (dropped == 1 ? "entry" : "entries") +
                                                       " dropped; the others are kept");
        repaired = true;
    }
    return std::move(*content);
}

// The writer logs a failure with its reason; the content in memory is untouched either way, so
// the next write carries whatever this one could not.
void WriteContent(const std::filesystem::path& path, const Content& content,
                  const LocalPrefs::FileWriter& writer) {
    const std::string text = engine::Json::Dump(ToJson(content), 2);
    if (text.empty()) {
        return; // Dump has logged; an empty file would read as corrupt at the next start
    }
    if (writer) {
        writer(path, text);
    } else {
        engine::FileSystem::WriteTextAtomic(path, text);
    }
}

// The one background writer. It takes the newest waiting request, so requests made during a write
// coalesce into one later write; it leaves only when stopped with nothing waiting.
void WorkerLoop() {
    Store& store = GetStore();
    std::unique_lock lock(store.mutex);
    for (;;) {
        store.wake.wait(lock, [&] { return store.pending.has_value() || store.stopping; });
        if (!store.pending) {
            return;
        }
        WriteRequest request = std::move(*store.pending);
        store.pending.reset();
        store.writing = true;
        const auto hook = store.hook;
        const auto writer = store.writer;
        lock.unlock();
        try {
            if (hook) {
                hook();
            }
            WriteContent(request.path, request.content, writer);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "local store background write");
        }
        lock.lock();
        store.writing = false;
        store.idle.notify_all();
    }
}

template <class T> const T* Find(std::string_view key) {
    Store& store = OpenStore();
    const auto found = store.content.find(key);
    if (found == store.content.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return value;
    }
    engine::Log::Error("local store: \"" + std::string(key) + "\" holds a " +
                       std::string(kKindNames[found->second.index()]) + ", not a " +
                       std::string(KindName<T>()) + "; read as the default");
    return nullptr;
}

template <class T, class V> void Put(std::string_view key, V&& value) {
    Store& store = OpenStore();
    Value stored(std::in_place_type<T>, std::forward<V>(value));
    if (const auto found = store.content.find(key); found != store.content.end()) {
        found->second = std::move(stored);
    } else {
        store.content.emplace(std::string(key), std::move(stored));
    }
}

} // namespace

void LocalPrefs::Init() {
    Store& store = GetStore();
    if (store.open) {
        // The content in memory is newer than the file; reading the file again would lose sets.
        engine::Log::Warning("local store: Init while open; the content in memory is kept");
        return;
    }
    store.path = engine::FileSystem::PersistentDataPath() / kFileName;
    // What an interrupted write left beside the file; never the next write's own temporary.
    engine::FileSystem::RemoveStaleTemporaries(store.path);
    bool repaired = false;
    store.content = LoadContent(store.path, repaired);
    if (repaired) {
        WriteContent(store.path, store.content, store.writer);
    }
    store.open = true;
}

bool LocalPrefs::IsOpen() {
    return GetStore().open;
}

std::filesystem::path LocalPrefs::FilePath() {
    return OpenStore().path;
}

bool LocalPrefs::HasKey(std::string_view key) {
    const Store& store = OpenStore();
    return store.content.find(key) != store.content.end();
}

void LocalPrefs::DeleteKey(std::string_view key) {
    Store& store = OpenStore();
    if (const auto found = store.content.find(key); found != store.content.end()) {
        store.content.erase(found);
    }
}

void LocalPrefs::DeleteAll() {
    OpenStore().content.clear();
}

std::optional<std::string> LocalPrefs::GetString(std::string_view key) {
    if (const auto* value = Find<std::string>(key)) {
        return *value;
    }
    return std::nullopt;
}

void LocalPrefs::SetString(std::string_view key, std::string value) {
    Put<std::string>(key, std::move(value));
}

float LocalPrefs::GetFloat(std::string_view key) {
    const auto* value = Find<float>(key);
    return value ? *value : 0.0f;
}

void LocalPrefs::SetFloat(std::string_view key, float value) {
    Put<float>(key, value);
}

std::int32_t LocalPrefs::GetInt(std::string_view key) {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : 0;
}

void LocalPrefs::SetInt(std::string_view key, std::int32_t value) {
    Put<std::int32_t>(key, value);
}

bool LocalPrefs::GetBool(std::string_view key) {
    const auto* value = Find<bool>(key);
    return value ? *value : false;
}

void LocalPrefs::SetBool(std::string_view key, bool value) {
    Put<bool>(key, value);
}

mpz_class LocalPrefs::GetBigInteger(std::string_view key) {
    const auto* value = Find<mpz_class>(key);
    return value ? *value : mpz_class(0);
}

void LocalPrefs::SetBigInteger(std::string_view key, const mpz_class& value) {
    Put<mpz_class>(key, value);
}

void LocalPrefs::Save() {
    Store& store = OpenStore();
    std::function<void()> hook;
    {
        // The waiting snapshot is older than what is written below: written after it, it would
        // take the newer content back.
        std::lock_guard lock(store.mutex);
        store.pending.reset();
        hook = store.saveHook;
    }
    if (hook) {
        hook();
    }
    FileWriter writer;
    {
        // Once the worker is idle with nothing waiting, only this thread can ask for a write, so
        // the synchronous write below is the only one running.
        std::unique_lock lock(store.mutex);
        store.idle.wait(lock, [&] { return !store.writing; });
        writer = store.writer;
    }
    WriteContent(store.path, store.content, writer);
}

void LocalPrefs::SaveInBackground() {
    Store& store = GetStore();
    if (!store.open) {
        return;
    }
    // The snapshot is taken here, on the main thread, so later sets never reach this write.
    WriteRequest request{store.path, store.content};
    {
        std::lock_guard lock(store.mutex);
        store.pending = std::move(request);
        if (!store.worker.joinable()) {
            store.worker = std::thread(WorkerLoop);
        }
    }
    store.wake.notify_one();
}

void LocalPrefs::SaveBeforeQuit() {
    Store& store = GetStore();
    if (!store.open) {
        return;
    }
    // A waiting snapshot is older than the content written below, so it is dropped, not written.
    store.StopWorker(true);
    FileWriter writer;
    {
        std::lock_guard lock(store.mutex);
        writer = store.writer;
    }
    WriteContent(store.path, store.content, writer);
}

void LocalPrefs::WaitForBackgroundWrites() {
    Store& store = GetStore();
    std::unique_lock lock(store.mutex);
    store.idle.wait(lock, [&] { return !store.pending && !store.writing; });
}

void LocalPrefs::Close() {
    Store& store = GetStore();
    store.StopWorker(false);
    store.content.clear();
    store.path.clear();
    store.open = false;
}

void LocalPrefs::SetBackgroundWriteHookForTests(std::function<void()> hook) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.hook = std::move(hook);
}

void LocalPrefs::SetSaveHookForTests(std::function<void()> hook) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.saveHook = std::move(hook);
}

void LocalPrefs::SetFileWriterForTests(FileWriter writer) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.writer = std::move(writer);
}

} // namespace KestrelFramework::Fw
