#pragma once
// Checks the authored master tables (their JSON form, {"Rows": [...]} per table) for what the
// game relies on but never checks at run time: ids that point at rows, the first wave, upgrade
// levels numbered from 1, rising prices and difficulty, enum numbers in range, positive
// durations, card icons that name sprites, and (given a lookup) the templates the battle must
// register. Used by the content test and by tools over
// assets/master/; it owns nothing and keeps no state between calls.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orrin::Game {

// What Validate found: one readable line per fault, and the template addresses the battle must
// register (sorted, each once).
struct ContentReport {
    std::vector<std::string> problems;
    std::vector<std::string> enemyTemplates;
    std::vector<std::string> attackTemplates;

    bool Ok() const { return problems.empty(); }
    // The first problem containing `fragment`, or empty.
    std::string Find(std::string_view fragment) const;
};

class ContentValidator {
public:
    // Table name ("CardMaster") to its parsed JSON text.
    using Tables = std::map<std::string, nlohmann::json>;
    // Answers whether an address names a sprite of the generated art.
    using SpriteLookup = std::function<bool(const std::string& address)>;

    // The eleven table names, each also the file name (without ".json") under assets/master/.
    static const std::vector<std::string>& TableNames();
    // Reads <folder>/<Table>.json for every table; a file that is missing or not JSON is left
    // out and reported in `problems`.
    static Tables ReadFolder(const std::filesystem::path& folder, std::vector<std::string>& problems);
    // The sprite an enemy template draws: "enemy/<name>" draws "art/enemy_<name>"; empty for an
    // address of another form.
    static std::string EnemySpriteAddress(std::string_view templateAddress);

    // Answers whether an address names a registered object template.
    using TemplateLookup = std::function<bool(const std::string& address)>;

    // With a template lookup, every enemy and attack template the content names must be registered
    // too (the battle registers them; this layer cannot see them, so the caller answers).
    static ContentReport Validate(const Tables& tables, const SpriteLookup& isSprite,
                                  const TemplateLookup& isTemplate = {});
};

} // namespace Orrin::Game
