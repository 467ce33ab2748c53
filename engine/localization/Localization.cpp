/*
 * Looks up texts in JSON string tables, first for the selected locale, then for the fallback.
 * Everything lives in one process-wide State filled on demand: the accessors run Initialize if
 * nobody has, and it reads the locale list once and picks the selection. Find gets its entries
 * from Table, which reads each file at most once and keeps the result. A later Initialize call
 * picks the locale again without rereading the list; Reset drops it all.
 */
#include "engine/localization/Localization.h"

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

// The default locales serve when locales.json is missing or unusable. Once ReadLocales has run,
// `locales` is never empty and `fallback` is one of its elements.
struct State {
    bool initialized = false;
    std::vector<Locale> locales;
    Locale fallback{"en", "English"};
    Locale selected{"en", "English"};
    // (table, locale code) -> entries; std::map keeps iteration deterministic.
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string, std::less<>>> tables;
};

State& Get() {
    // Built on first call, so it is ready even for code that runs during static initialisation.
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::Localization", [] { Localization::Reset(); }};

std::filesystem::path Folder() {
    return Assets::Root() / "localization";
}

void ReadLocales(State& state) {
    const auto path = Folder() / "locales.json";
    state.locales.clear();
    auto text = FileSystem::ReadText(path);
    // No locale list is an accepted setup, not an error: the default fallback becomes the only
    // locale.
    if (!text) {
        state.locales.push_back(state.fallback);
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // checks first.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("locales") ||
        !json["locales"].is_array()) {
        Log::Error("localization: " + path.string() + " is not a locale list (needs a \"locales\" array)");
        state.locales.push_back(state.fallback);
        return;
    }
    for (const auto& item : json["locales"]) {
        if (!item.is_object() || !item.contains("code") || !item["code"].is_string()) {
            Log::Error("localization: " + path.string() + ": a locale without a \"code\" text is skipped");
            continue;
        }
        // The code doubles as the display name until a valid "name" replaces it.
        Locale locale{item["code"].get<std::string>(), item["code"].get<std::string>()};
        if (item.contains("name")) {
            if (item["name"].is_string()) {
                locale.displayName = item["name"].get<std::string>();
            } else {
                Log::Error("localization: " + path.string() + ": locale '" + locale.code +
                           "' has a \"name\" that is not a text; its code names it");
            }
        }
        state.locales.push_back(std::move(locale));
    }
    // Happens when the array is empty or every item was skipped. The front() calls below need at
    // least one element.
    if (state.locales.empty()) {
        state.locales.push_back(state.fallback);
    }
    std::string fallbackCode = state.locales.front().code;
    if (json.contains("fallback")) {
        if (json["fallback"].is_string()) {
            fallbackCode = json["fallback"].get<std::string>();
        } else {
            Log::Error("localization: " + path.string() +
                       ": \"fallback\" is not a text; the first locale is the fallback");
        }
    }
    // The first locale stands unless the wanted code is listed: with en and ja listed and
    // "fallback" set to "fr", the fallback is en, without a log line.
    state.fallback = state.locales.front();
    for (const auto& locale : state.locales) {
        if (locale.code == fallbackCode) {
            state.fallback = locale;
        }
    }
}

// Matches the code exactly, case included. The pointer goes into state.locales and holds only
// while that list is unchanged, so callers copy the Locale they keep.
const Locale* FindLocale(const State& state, std::string_view code) {
    for (const auto& locale : state.locales) {
        if (locale.code == code) {
            return &locale;
        }
    }
    return nullptr;
}

void EnsureInitialized() {
    if (!Get().initialized) {
        Localization::Initialize();
    }
}

const std::map<std::string, std::string, std::less<>>& Table(std::string_view table,
                                                             const std::string& code) {
    auto& state = Get();
    auto key = std::make_pair(std::string(table), code);
    auto it = state.tables.find(key);
    if (it != state.tables.end()) {
        return it->second;
    }
    // The entry is created before the file is read, so a missing or malformed file is remembered
    // as an empty table: it is neither read nor logged again until Reset.
    auto& entries = state.tables[key];
    const auto path = Folder() / std::string(table) / (code + ".json");
    std::string text;
    std::string error;
    if (!FileSystem::TryReadText(path, text, error)) {
        return entries; // a locale may lack a table: the fallback answers
    }
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("entries") ||
        !json["entries"].is_object()) {
        Log::Error("localization: " + path.string() + " is not a string table (needs an \"entries\" object)");
        return entries;
    }
    for (const auto& [entryKey, value] : json["entries"].items()) {
        if (!value.is_string()) {
            Log::Error("localization: " + path.string() + ": entry \"" + entryKey + "\" is not a text");
            // Only this key is dropped; Find then treats it as absent here and goes on to the
            // fallback locale.
            continue;
        }
        entries.emplace(entryKey, value.get<std::string>());
    }
    return entries;
}

} // namespace

Locale Localization::Initialize(std::string_view requested) {
    auto& state = Get();
    if (!state.initialized) {
        ReadLocales(state);
        state.initialized = true;
    }
    const Locale* chosen = nullptr;
    if (!requested.empty()) {
        chosen = FindLocale(state, requested);
        if (!chosen) {
            // Not final: the system's language is still tried, then the fallback.
            Log::Warning("localization: locale '" + std::string(requested) + "' is not available");
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (chosen) {
            break;
        }
        // An empty variable counts as unset. LANG=ja_JP.UTF-8 picks ja when it is listed, but
        // LC_ALL=C before it ends the search with no language, and the fallback is used.
        if (const char* value = std::getenv(variable); value && *value) {
            chosen = FindLocale(state, LanguageOf(value));
            break; // the first variable that is set decides, as the C library does
        }
    }
    state.selected = chosen ? *chosen : state.fallback;
    return state.selected;
}

const std::vector<Locale>& Localization::AvailableLocales() {
    EnsureInitialized();
    return Get().locales;
}

const Locale& Localization::SelectedLocale() {
    EnsureInitialized();
    return Get().selected;
}

const Locale& Localization::FallbackLocale() {
    EnsureInitialized();
    return Get().fallback;
}

bool Localization::SelectLocale(std::string_view code) {
    EnsureInitialized();
    const Locale* locale = FindLocale(Get(), code);
    if (!locale) {
        Log::Warning("localization: locale '" + std::string(code) + "' is not available");
        return false;
    }
    // Cached tables are keyed by locale, so those of the previous one stay loaded and switching
    // back reads no file again.
    Get().selected = *locale;
    return true;
}

std::optional<std::string> Localization::Find(std::string_view table, std::string_view key) {
    EnsureInitialized();
    auto& state = Get();
    // When the selected locale is the fallback, the second pass only searches the same cached
    // table again.
    for (const std::string& code : {state.selected.code, state.fallback.code}) {
        const auto& entries = Table(table, code);
        if (auto it = entries.find(key); it != entries.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

std::string Localization::LanguageOf(std::string_view posixLocale) {
    // Cuts at the first separator: "de@euro" gives "de". Without one, `end` is npos and substr
    // keeps the whole text.
    const auto end = posixLocale.find_first_of("_.@");
    std::string language(posixLocale.substr(0, end));
    // Tested after the cut, so "C.UTF-8" counts as "C", and before the lowercasing, which would
    // turn it into "c".
    if (language == "C" || language == "POSIX") {
        return {};
    }
    for (char& c : language) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return language;
}

void Localization::Reset() {
    // Clears `initialized` too, so the next access reads the files again. References to locales or
    // tables taken earlier must not be used after this.
    Get() = State{};
}

} // namespace engine
