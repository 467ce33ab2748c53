#pragma once
// The switches for recording battle footage from the editor: endless enemies, forced HP, HUD pieces
// shown or hidden, a grey background, a fixed starting hand and fixed enemies. A settings asset at
// AssetPath (catalogue type "settings"), read into this value with As<MovieCaptureSettings>() or
// LoadAsync(); the running game reads none of it. Every field but _isPlayerHpZero is stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SettingsAsset.h"
#include "engine/async/Task.h"
#include "engine/core/Result.h"

namespace Orrin::Game {

class MovieCaptureSettings {
public:
    static constexpr std::string_view AssetPath = "settings/movie-capture";

    // The settings at AssetPath; faults with the catalogue's AssetLoadError when they cannot load.
    static engine::Task<MovieCaptureSettings> LoadAsync();
    // The stored members named like the fields; a missing one keeps its default, one of the wrong
    // kind is logged (naming the asset and member) and keeps its default. _isPlayerHpZero is never
    // read: it always starts false.
    static MovieCaptureSettings FromSettings(const engine::SettingsAsset& asset);
    // The stored form: every field but _isPlayerHpZero, in declaration order.
    nlohmann::ordered_json ToJson() const;

    bool IsEndlessEnemy() const { return _isEndlessEnemy; }
    float EndlessEnemySpawnSecond() const { return _endlessEnemySpawnSecond; }
    bool IsHpGaugeOn() const { return _isHpGaugeOn; }
    bool IsMoneyBoxOn() const { return _isMoneyBoxOn; }
    bool IsBgGrayscale() const { return _isBgGrayscale; }
    bool IsBattleSpeedButtonOn() const { return _isBattleSpeedButtonOn; }
    bool IsBattleTitleOn() const { return _isBattleTitleOn; }
    bool IsPlayerInvincible() const { return _isPlayerInvincible; }
    // -1: no override.
    int OverridePlayerHp() const { return _overridePlayerHp; }
    float CardAutoLevelUpSecond() const { return _cardAutoLevelUpSecond; }
    bool IsPlayerHpZero() const { return _isPlayerHpZero; }

    // The comma-separated IDs in order, duplicates kept; none for an empty text. Every piece must be
    // a decimal integer in int range (surrounding blanks and a sign allowed), so an empty piece (a
    // trailing comma, say) fails the whole list: logged, naming the field and the piece.
    engine::Result<std::optional<std::vector<int>>> GetInitialCardIds() const;
    engine::Result<std::optional<std::vector<int>>> GetFixEnemyIds() const;
    // The same conversion on any text; `field` names it in the log line.
    static engine::Result<std::optional<std::vector<int>>> ParseIds(std::string_view text,
                                                                    std::string_view field);

    bool operator==(const MovieCaptureSettings&) const = default;

private:
    bool _isEndlessEnemy = false;
    float _endlessEnemySpawnSecond = 1.5f;
    bool _isHpGaugeOn = false;
    bool _isMoneyBoxOn = false;
    bool _isBgGrayscale = false;
    bool _isBattleSpeedButtonOn = false;
    bool _isBattleTitleOn = false;
    bool _isPlayerInvincible = false;
    int _overridePlayerHp = -1;
    float _cardAutoLevelUpSecond = 0.0f;
    std::string _initialCards;
    std::string _fixEnemyIds;
    bool _isPlayerHpZero = false;
};

} // namespace Orrin::Game
