#pragma once
// The localization service: string tables by name, one file per locale, and a selected locale.
// Files live under <assets>/localization/: locales.json lists the locales and the fallback
//   {"fallback": "en", "locales": [{"code": "en", "name": "English"}, ...]}
// and <Table>/<code>.json holds a table's entries: {"entries": {"key": "text", ...}}.
// Lookup goes to the selected locale, then to the fallback locale; a key found in neither is
// reported as absent (nullopt), never logged. Files are read on first use of each (table, locale)
// and kept. A bad file logs one line naming it and counts as an empty table.
// Process-wide, main thread only; reset through engine::TestReset.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Locale.h"

namespace engine {

class Localization {
public:
    // Reads locales.json (once; again after Reset) and picks the start locale: `requested`
    // (from --locale) when it is available, else the system's language (LC_ALL, LC_MESSAGES,
    // LANG), else the fallback. Answers the chosen locale.
    static Locale Initialize(std::string_view requested = {});
    static const std::vector<Locale>& AvailableLocales();
    static const Locale& SelectedLocale();
    static const Locale& FallbackLocale();
    // False (with one warning line) when no such locale is available; the selection stays.
    static bool SelectLocale(std::string_view code);

    static std::optional<std::string> Find(std::string_view table, std::string_view key);

    // The language code of a POSIX locale text: "fr_FR.UTF-8" -> "fr"; "C" and "POSIX" -> "".
    static std::string LanguageOf(std::string_view posixLocale);
    static void Reset();
};

} // namespace engine
