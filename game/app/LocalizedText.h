#pragma once
// The game's user-interface texts in the selected language: a TextId maps to an entry key of the
// "Game" string table, and the engine's localization service answers that entry for the selected
// locale (then its fallback locale). A missing entry comes back as its key between two markers, so
// an untranslated text shows on screen instead of failing. Static, nothing cached, main thread only.
#include <string>
#include <string_view>

#include "engine/localization/Locale.h"
#include "game/app/TextId.h"

namespace Orrin::Game {

class LocalizedText {
public:
    static constexpr std::string_view kTableName = "Game";
    static constexpr std::string_view kMissingPrefix = "<<";
    static constexpr std::string_view kMissingSuffix = ">>";

    // Get(EntryKeyOf(id)). An id outside 0 ... 20 logs one error line and answers the marked
    // stand-in key of EntryKeyOf.
    static std::string Get(TextId id);
    // The entry key of `id`; outside 0 ... 20 one error line and the stand-in "TextId(<number>)",
    // which no table holds.
    static std::string EntryKeyOf(TextId id);
    // The entry's text in the selected locale or the fallback locale, else the key between the
    // markers; a missing entry is not logged.
    static std::string Get(std::string_view entryKey);

    static engine::Locale SelectedLocale();
    static std::string SelectedLocaleName();
};

} // namespace Orrin::Game
