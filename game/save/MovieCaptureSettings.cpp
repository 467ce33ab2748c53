/*
 * Turns the stored capture settings into a plain value and back, and converts its two ID texts
 * into lists on demand. LoadAsync waits for the asset and hands back the value, while FromSettings
 * does the reading member by member. The ID texts are stored unparsed, so a malformed list does
 * not show at load time but when GetInitialCardIds or GetFixEnemyIds is called. Both go through
 * ParseIds, which cuts the text at commas and lets ParseInt judge each piece.
 */
#include "game/save/MovieCaptureSettings.h"

#include <charconv>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Orrin::Game {

namespace {

// An unset text (null, as the authoring tool may leave it) reads as empty, not as a wrong kind.
std::string ReadText(const engine::SettingsAsset& asset, const char* key) {
    // Looks at the raw member first because Value would treat a null as a wrong kind and log it.
    auto member = asset.Data().find(key);
    if (member != asset.Data().end() && member->is_null()) {
        return {};
    }
    return asset.Value<std::string>(key, "");
}

// Narrows the view without copying, so the result points into the caller's text and is valid only
// as long as that text. A text of blanks alone comes back empty.
std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole piece as a decimal int; none for anything else, out-of-range values included.
std::optional<int> ParseInt(std::string_view piece) {
    piece = TrimBlanks(piece);
    // from_chars accepts a leading minus but no plus, so the plus is removed by hand. The second
    // test is needed because "+-5" would otherwise lose its plus and read as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    // Comparing stop with end rejects trailing characters: for "12x" from_chars succeeds with 12
    // but stops at the x. A value such as 2147483648 fails through the error code instead.
    if (piece.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

engine::Task<MovieCaptureSettings> MovieCaptureSettings::LoadAsync() {
    auto asset = co_await engine::Assets::LoadAsync<engine::SettingsAsset>(std::string(AssetPath));
    co_return asset->As<MovieCaptureSettings>();
}

MovieCaptureSettings MovieCaptureSettings::FromSettings(const engine::SettingsAsset& asset) {
    MovieCaptureSettings settings;
    // Each field's own initial value is passed as the fallback, so the defaults are written down
    // once, in the class. A new stored field needs a line here and one in ToJson under the same
    // key.
    settings._isEndlessEnemy = asset.Value("_isEndlessEnemy", settings._isEndlessEnemy);
    settings._endlessEnemySpawnSecond =
        asset.Value("_endlessEnemySpawnSecond", settings._endlessEnemySpawnSecond);
    settings._isHpGaugeOn = asset.Value("_isHpGaugeOn", settings._isHpGaugeOn);
    settings._isMoneyBoxOn = asset.Value("_isMoneyBoxOn", settings._isMoneyBoxOn);
    settings._isBgGrayscale = asset.Value("_isBgGrayscale", settings._isBgGrayscale);
    settings._isBattleSpeedButtonOn = asset.Value("_isBattleSpeedButtonOn", settings._isBattleSpeedButtonOn);
    settings._isBattleTitleOn = asset.Value("_isBattleTitleOn", settings._isBattleTitleOn);
    settings._isPlayerInvincible = asset.Value("_isPlayerInvincible", settings._isPlayerInvincible);
    settings._overridePlayerHp = asset.Value("_overridePlayerHp", settings._overridePlayerHp);
    settings._cardAutoLevelUpSecond = asset.Value("_cardAutoLevelUpSecond", settings._cardAutoLevelUpSecond);
    settings._initialCards = ReadText(asset, "_initialCards");
    settings._fixEnemyIds = ReadText(asset, "_fixEnemyIds");
    return settings;
}

nlohmann::ordered_json MovieCaptureSettings::ToJson() const {
    // The list becomes a JSON object, not an array, because every element is a pair that starts
    // with a string.
    return nlohmann::ordered_json{
        {"_isEndlessEnemy", _isEndlessEnemy},     {"_endlessEnemySpawnSecond", _endlessEnemySpawnSecond},
        {"_isHpGaugeOn", _isHpGaugeOn},           {"_isMoneyBoxOn", _isMoneyBoxOn},
        {"_isBgGrayscale", _isBgGrayscale},       {"_isBattleSpeedButtonOn", _isBattleSpeedButtonOn},
        {"_isBattleTitleOn", _isBattleTitleOn},   {"_isPlayerInvincible", _isPlayerInvincible},
        {"_overridePlayerHp", _overridePlayerHp}, {"_cardAutoLevelUpSecond", _cardAutoLevelUpSecond},
        {"_initialCards", _initialCards},         {"_fixEnemyIds", _fixEnemyIds},
    };
}

engine::Result<std::optional<std::vector<int>>> MovieCaptureSettings::GetInitialCardIds() const {
    return ParseIds(_initialCards, "_initialCards");
}

engine::Result<std::optional<std::vector<int>>> MovieCaptureSettings::GetFixEnemyIds() const {
    return ParseIds(_fixEnemyIds, "_fixEnemyIds");
}

engine::Result<std::optional<std::vector<int>>> MovieCaptureSettings::ParseIds(std::string_view text,
                                                                               std::string_view field) {
    using Ids = std::optional<std::vector<int>>;
    // A successful result holding no list, which callers can tell apart from a failure. Only a
    // truly empty text counts: a single blank goes on to the loop and fails as a piece without
    // digits.
    if (text.empty()) {
        return Ids();
    }
    std::vector<int> ids;
    std::size_t start = 0;
    // For "3, 5,3" the commas at 1 and 4 give the pieces "3", " 5" and "3", and so the ids 3, 5,
    // 3. The last piece is the one with no comma after it, so the exit test comes after its id is
    // added.
    while (true) {
        const std::size_t comma = text.find(',', start);
        // After a trailing comma start equals the text's length, which substr allows; it yields an
        // empty piece, and ParseInt rejects that. "3," therefore fails as a whole, and the 3
        // already read is discarded.
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::optional<int> id = ParseInt(piece);
        if (!id) {
            std::string error = "MovieCaptureSettings: " + std::string(field) + " \"" + std::string(text) +
                                "\" has a piece that is not an integer: \"" + std::string(piece) + "\"";
            // Logged before the return because the next line moves the text into the result.
            engine::Log::Error(error);
            return engine::Result<Ids>::Failure(std::move(error));
        }
        ids.push_back(*id);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return Ids(std::move(ids));
}

} // namespace Orrin::Game
