#include "game/app/LocalizedText.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace Orrin::Game {

namespace {

// Indexed by TextId; the keys must match assets/localization/Game/<code>.json.
constexpr std::array<std::string_view, TextIdCount> kEntryKeys = {
    "yes",
    "ok",
    "start_auto_battle",
    "card_list",
    "card_pickup",
    "get",
    "close",
    "game_over",
    "merge",
    "carry_over",
    "restart",
    "keep",
    "sell",
    "player_status",
    "lv_up",
    "level_up",
    "max_hp",
    "card_speed",
    "max_hp_explanation",
    "card_speed_explanation",
    "carry_over_explanation",
};

} // namespace

std::string LocalizedText::Get(TextId id) {
    return Get(EntryKeyOf(id));
}

std::string LocalizedText::EntryKeyOf(TextId id) {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= TextIdCount) {
        // A stored or computed id can be anything; the stand-in keeps the screen readable and
        // names the bad value, instead of reading past the key table.
        const std::string standIn = "TextId(" + std::to_string(index) + ")";
        engine::Log::Error("LocalizedText: " + standIn + " is not a text id (0 to " +
                           std::to_string(TextIdCount - 1) + ")");
        return standIn;
    }
    return std::string(kEntryKeys[static_cast<std::size_t>(index)]);
}

std::string LocalizedText::Get(std::string_view entryKey) {
    if (auto text = engine::Localization::Find(kTableName, entryKey)) {
        return *std::move(text);
    }
    std::string marked;
    marked.reserve(kMissingPrefix.size() + entryKey.size() + kMissingSuffix.size());
    marked.append(kMissingPrefix).append(entryKey).append(kMissingSuffix);
    return marked;
}

engine::Locale LocalizedText::SelectedLocale() {
    return engine::Localization::SelectedLocale();
}

std::string LocalizedText::SelectedLocaleName() {
    return engine::Localization::SelectedLocale().displayName;
}

} // namespace Orrin::Game
