/*
 * Checks the authored master tables as raw JSON, before any typed row exists, and gathers every
 * finding as one line of text instead of stopping at the first. ReadFolder turns the files into a
 * map from table name to JSON; Validate runs a Checker over that map and then tests the template
 * addresses the Checker collected. The Checker looks at the layout of each table first and at
 * values and cross-table references afterwards. The value checks read through RowView, which turns
 * absent or wrongly typed members into zero or empty text, so a broken table yields messages
 * rather than exceptions.
 */
#include "game/master/ContentValidator.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "game/master/EnemyListParser.h"

namespace Orrin::Game {

namespace {

using nlohmann::json;

// The JSON kinds a member may be required to have. Enumerations are stored by number, so they are
// listed as Int.
enum class Kind { Int, Float, Text };

// One allowed member of a row; CheckLayout reports members of a row that have no Field in the
// table's layout.
struct Field {
    const char* name;
    Kind kind;
};

// The row layouts as authored; the names and JSON kinds the loader reads.
const std::vector<Field>& Layout(const std::string& table) {
    // Built once, on the first call. The names must equal those the row types pass to visit in
    // their Fields functions, so a new row member has to be added here too, or it is reported as
    // unknown.
    static const std::map<std::string, std::vector<Field>> layouts = [] {
        // The stage and card layouts are named because two tables share each of them, which keeps
        // the pairs identical.
        const std::vector<Field> stage = {{"ID", Kind::Int},
                                          {"WorldId", Kind::Int},
                                          {"StageId", Kind::Int},
                                          {"WaveNo", Kind::Int},
                                          {"Enemies", Kind::Text}};
        const std::vector<Field> card = {{"ID", Kind::Int},
                                         {"AssetLabel", Kind::Text},
                                         {"Level", Kind::Int},
                                         {"AttackAssetLabel", Kind::Text},
                                         {"Damage", Kind::Int},
                                         {"AttackType", Kind::Int},
                                         {"MoveType", Kind::Int},
                                         {"RotateSpeed", Kind::Float},
                                         {"LevelUpCardID", Kind::Int},
                                         {"SellingPrice", Kind::Int},
                                         {"SoundId", Kind::Int}};
        return std::map<std::string, std::vector<Field>>{
            {"BattleSettingsMaster", {{"ID", Kind::Int}, {"InitialCardCount", Kind::Int}}},
            {"BattleWorldMaster",
             {{"ID", Kind::Int}, {"WorldId", Kind::Int}, {"StateId", Kind::Int}, {"BgId", Kind::Int}}},
            {"BattleStageMaster", stage},
            {"BattleStageMCMaster", stage},
            {"BattleDeckMaster",
             {{"ID", Kind::Int},
              {"Level", Kind::Int},
              {"Price", Kind::Int},
              {"DeckPower", Kind::Float},
              {"NextCardInterval", Kind::Float},
              {"ToLaneTime", Kind::Float},
              {"LaneMoveTime", Kind::Float},
              {"ToGraveyardTime", Kind::Float},
              {"ToDeckNextCardInterval", Kind::Float},
              {"ToDeckTime", Kind::Float}}},
            {"CardMaster", card},
            {"CardMCMaster", card},
            {"EnemyMaster",
             {{"ID", Kind::Int},
              {"AssetLabel", Kind::Text},
              {"Hp", Kind::Int},
              {"Power", Kind::Int},
              {"MovementType", Kind::Int},
              {"Scale", Kind::Float},
              {"MoveTime", Kind::Float},
              {"MoveInterval", Kind::Float},
              {"MoveCountMin", Kind::Int},
              {"MoveCountMax", Kind::Int},
              {"AttackInterval", Kind::Float},
              {"JumpHeight", Kind::Float},
              {"PosXRangeFront", Kind::Int},
              {"PosXRangeBack", Kind::Int},
              {"PosYRateFix", Kind::Float},
              {"MoveXEasingType", Kind::Int},
              {"MoveYEasingType", Kind::Int}}},
            {"PlayerCarryOverMaster",
             {{"ID", Kind::Int}, {"Level", Kind::Int}, {"Count", Kind::Int}, {"Price", Kind::Int}}},
            {"PlayerHpMaster",
             {{"ID", Kind::Int}, {"Level", Kind::Int}, {"Hp", Kind::Int}, {"Price", Kind::Int}}},
            {"PlayerMaster", {{"ID", Kind::Int}, {"Hp", Kind::Int}, {"Power", Kind::Float}}},
        };
    }();
    // Throws std::out_of_range for a table without a layout, so each name in TableNames needs an
    // entry in this map.
    return layouts.at(table);
}

// Int is strict and Float is not: 2 passes as either, while 2.0 and 2.5 pass only as Float.
bool HasKind(const json& value, Kind kind) {
    switch (kind) {
    case Kind::Int:
        return value.is_number_integer();
    case Kind::Float:
        return value.is_number();
    case Kind::Text:
        return value.is_string();
    }
    return false;
}

// One row as the game sees it: a missing member reads as zero or empty, like the loader.
struct RowView {
    // Points into the caller's Tables and owns nothing, so a view must not outlive them.
    const json* row;
    // The kind is tested before get, so a wrongly typed member neither throws nor is converted:
    // 2.0 in an Int member reads as 0 here, and CheckLayout reports the type itself.
    int Int(const char* name) const {
        const auto it = row->find(name);
        return it != row->end() && it->is_number_integer() ? it->get<int>() : 0;
    }
    float Float(const char* name) const {
        const auto it = row->find(name);
        return it != row->end() && it->is_number() ? it->get<float>() : 0.0f;
    }
    std::string Text(const char* name) const {
        const auto it = row->find(name);
        return it != row->end() && it->is_string() ? it->get<std::string>() : std::string();
    }
};

// Runs all the checks over one set of tables and writes into the caller's report. It stores its
// three constructor arguments by reference, so they must outlive it; Validate uses it as a
// temporary within one statement. The checks share no other state, so their order only decides the
// order of the problems.
class Checker {
public:
    Checker(const ContentValidator::Tables& tables, const ContentValidator::SpriteLookup& isSprite,
            ContentReport& report)
        : tables_(tables), isSprite_(isSprite), report_(report) {}

    void Run() {
        // Layout problems come first in the report, so the cause of a value that reads as zero
        // stands above the messages that follow from it.
        for (const std::string& name : ContentValidator::TableNames()) {
            CheckLayout(name);
        }
        CheckSettings();
        CheckPlayer();
        CheckCards("CardMaster");
        CheckCards("CardMCMaster");
        CheckEnemies();
        CheckStages("BattleStageMaster", true);
        CheckStages("BattleStageMCMaster", false);
        CheckWorlds();
        CheckUpgrade("BattleDeckMaster", "DeckPower");
        CheckUpgrade("PlayerHpMaster", "Hp");
        CheckUpgrade("PlayerCarryOverMaster", "Count");
        CheckDeckTimings();
        // The lists are sorted only after the card and enemy checks have filled them.
        Sort(report_.enemyTemplates);
        Sort(report_.attackTemplates);
    }

private:
    // Taking fmt::format_string lets the compiler check a literal format against its arguments,
    // where it supports that.
    template <class... Args> void Problem(fmt::format_string<Args...> format, Args&&... args) {
        report_.problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    static void Sort(std::vector<std::string>& list) {
        // std::unique drops only adjacent repeats, so sorting has to come first: b, a, b becomes
        // a, b, b and then a, b.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }

    // The rows of a table whose layout is sound enough to read; empty for a missing table.
    std::vector<RowView> Rows(const std::string& table) const {
        // Stays silent about a missing table or a missing array, since CheckLayout has already
        // reported them. Callers treat an empty result as nothing to check.
        std::vector<RowView> rows;
        const auto it = tables_.find(table);
        if (it == tables_.end() || !it->second.is_object()) {
            return rows;
        }
        const auto member = it->second.find("Rows");
        if (member == it->second.end() || !member->is_array()) {
            return rows;
        }
        for (const json& row : *member) {
            if (row.is_object()) {
                rows.push_back(RowView{&row});
            }
        }
        return rows;
    }

    static std::string Where(const std::string& table, std::size_t index, const RowView& row) {
        return fmt::format("{} row {} (ID {})", table, index, row.Int("ID"));
    }

    void CheckLayout(const std::string& table) {
        const auto it = tables_.find(table);
        if (it == tables_.end()) {
            Problem("{} is missing", table);
            return;
        }
        // A value that is not an object has no members to look up, so end() stands in for the
        // lookup and the test below gives one message for all three ways the array can be absent.
        const auto rows = it->second.is_object() ? it->second.find("Rows") : it->second.end();
        if (!it->second.is_object() || rows == it->second.end() || !rows->is_array()) {
            Problem("{} has no \"Rows\" array", table);
            return;
        }
        const std::vector<Field>& layout = Layout(table);
        std::set<int> ids;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const json& row = (*rows)[i];
            if (!row.is_object()) {
                Problem("{} row {} is not an object", table, i);
                continue;
            }
            // Only members that are present are compared with the layout. An absent one passes,
            // because the loader reads it as zero or empty; ID is the exception and is required
            // further down.
            for (const auto& [key, value] : row.items()) {
                // Named again: clang before 16 refuses a structured binding in a lambda capture.
                const std::string& name = key;
                const auto field = std::find_if(layout.begin(), layout.end(),
                                                [&name](const Field& f) { return name == f.name; });
                if (field == layout.end()) {
                    Problem("{}: unknown member \"{}\"", Where(table, i, RowView{&row}), key);
                } else if (!HasKind(value, field->kind)) {
                    Problem("{}: member \"{}\" has the wrong JSON type", Where(table, i, RowView{&row}), key);
                }
            }
            if (!row.contains("ID")) {
                Problem("{} row {} has no ID", table, i);
            } else if (!ids.insert(RowView{&row}.Int("ID")).second) {
                // insert reports false for an ID already in the set, so with IDs 1, 2, 2 only the
                // third row is named.
                Problem("{}: ID is used by an earlier row", Where(table, i, RowView{&row}));
            }
        }
        if (rows->empty()) {
            Problem("{} has no rows", table);
        }
    }

    void CheckSettings() {
        const auto rows = Rows("BattleSettingsMaster");
        // Only the first row matters, as the game reads no other. An absent count reads as 0 and
        // is reported as well.
        if (!rows.empty() && rows[0].Int("InitialCardCount") < 1) {
            Problem("BattleSettingsMaster row 0: InitialCardCount {} deals no card",
                    rows[0].Int("InitialCardCount"));
        }
    }

    void CheckPlayer() {
        const auto rows = Rows("PlayerMaster");
        if (!rows.empty() && rows[0].Int("Hp") <= 0) {
            Problem("PlayerMaster row 0: base Hp {} is not positive", rows[0].Int("Hp"));
        }
    }

    void CheckCards(const std::string& table) {
        const auto rows = Rows(table);
        std::map<int, int> levelById;
        for (const RowView& row : rows) {
            // All levels are gathered before the main loop because LevelUpCardID may point to a
            // later row. emplace keeps the first row of a repeated ID, the same one
            // CardData::FindById returns.
            levelById.emplace(row.Int("ID"), row.Int("Level"));
        }
        int levelOne = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowView& row = rows[i];
            const std::string where = Where(table, i, row);
            const int level = row.Int("Level");
            levelOne += level == 1 ? 1 : 0;
            if (level < 1) {
                Problem("{}: Level {} is below 1", where, level);
            }
            if (row.Int("Damage") <= 0) {
                Problem("{}: Damage {} is not positive", where, row.Int("Damage"));
            }
            if (row.Int("SellingPrice") < 0) {
                Problem("{}: SellingPrice {} is negative", where, row.Int("SellingPrice"));
            }
            // The last argument is the highest value allowed, not the count: 1 for AttackTypeCount
            // 2 and 3 for MoveTypeCount 4. The numbers are written out, so adding an enumerator
            // means changing them here too.
            CheckEnum(where, "AttackType", row.Int("AttackType"), 1);
            CheckEnum(where, "MoveType", row.Int("MoveType"), 3);
            CheckEnum(where, "SoundId", row.Int("SoundId"), 13);
            const int next = row.Int("LevelUpCardID");
            // Zero or less marks the highest level and ends the chain. Otherwise the target must
            // be exactly one level up: a level 2 card naming card 7 needs card 7 to be level 3.
            if (next > 0) {
                const auto target = levelById.find(next);
                if (target == levelById.end()) {
                    Problem("{}: LevelUpCardID {} names no card", where, next);
                } else if (target->second != level + 1) {
                    Problem("{}: LevelUpCardID {} is level {}, not level {}", where, next, target->second,
                            level + 1);
                }
            }
            const std::string icon = row.Text("AssetLabel");
            if (!isSprite_(icon)) {
                Problem("{}: AssetLabel \"{}\" names no sprite", where, icon);
            }
            const std::string attack = row.Text("AttackAssetLabel");
            if (attack.empty()) {
                Problem("{}: AttackAssetLabel is empty", where);
            } else if (table == "CardMaster") {
                // Only the main card table contributes addresses to the template check in
                // Validate; labels from CardMCMaster are just tested for being empty.
                report_.attackTemplates.push_back(attack);
            }
        }
        // The fresh deal draws from the level-1 cards, and each wave offers three different ones.
        if (!rows.empty() && levelOne < 3) {
            Problem("{}: {} level-1 cards, the deal and the three offered cards need 3", table, levelOne);
        }
    }

    // Both ends are inclusive, so with last 3 the values 0 to 3 pass and 4 is reported.
    void CheckEnum(const std::string& where, const char* field, int value, int last) {
        if (value < 0 || value > last) {
            Problem("{}: {} {} is out of range 0..{}", where, field, value, last);
        }
    }

    void CheckEnemies() {
        const auto rows = Rows("EnemyMaster");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowView& row = rows[i];
            const std::string where = Where("EnemyMaster", i, row);
            if (row.Int("Hp") <= 0) {
                Problem("{}: Hp {} is not positive", where, row.Int("Hp"));
            }
            if (row.Int("Power") <= 0) {
                Problem("{}: Power {} is not positive", where, row.Int("Power"));
            }
            CheckEnum(where, "MovementType", row.Int("MovementType"), 1);
            CheckEnum(where, "MoveXEasingType", row.Int("MoveXEasingType"), 33);
            CheckEnum(where, "MoveYEasingType", row.Int("MoveYEasingType"), 33);
            for (const char* duration : {"Scale", "MoveTime", "MoveInterval", "AttackInterval"}) {
                // Zero, negative and absent values all end up here, an absent member reading as 0.
                if (!(row.Float(duration) > 0.0f)) {
                    Problem("{}: {} {} is not positive", where, duration, row.Float(duration));
                }
            }
            // The minimum may equal the maximum: 2..2 passes, while 0..3 and 3..2 are reported.
            if (row.Int("MoveCountMin") < 1 || row.Int("MoveCountMax") < row.Int("MoveCountMin")) {
                Problem("{}: hop counts {}..{} are not a range from 1", where, row.Int("MoveCountMin"),
                        row.Int("MoveCountMax"));
            }
            // The front value is stored as a distance and negated: front 2 and back 5 span -2..5.
            // A negative front moves the lower end above zero, so front -4 with back 3 would span
            // 4..3, which is empty.
            if (-row.Int("PosXRangeFront") > row.Int("PosXRangeBack")) {
                Problem("{}: PosXRange -{}..{} is empty", where, row.Int("PosXRangeFront"),
                        row.Int("PosXRangeBack"));
            }
            if (row.Float("PosYRateFix") > 1.0f) {
                Problem("{}: PosYRateFix {} is beyond the band", where, row.Float("PosYRateFix"));
            }
            const std::string label = row.Text("AssetLabel");
            const std::string sprite = ContentValidator::EnemySpriteAddress(label);
            if (sprite.empty() || !isSprite_(sprite)) {
                Problem(
                    "{}: AssetLabel \"{}\" draws no sprite (expected \"enemy/<name>\" with art/enemy_<name>)",
                    where, label);
            }
            // The label is collected even when its sprite check failed, so Validate can report a
            // missing template for the same enemy.
            report_.enemyTemplates.push_back(label);
        }
    }

    void CheckStages(const std::string& table, bool main) {
        const auto rows = Rows(table);
        // HP by enemy ID, so that waves can be summed without searching the enemy table for each
        // entry.
        std::map<int, int> enemyHp;
        for (const RowView& enemy : Rows("EnemyMaster")) {
            enemyHp.emplace(enemy.Int("ID"), enemy.Int("Hp"));
        }
        std::set<std::tuple<int, int, int>> waves;
        std::map<std::pair<int, int>, long long> stageHp; // (world, stage) -> total enemy HP
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowView& row = rows[i];
            const std::string where = Where(table, i, row);
            const auto key = std::make_tuple(row.Int("WorldId"), row.Int("StageId"), row.Int("WaveNo"));
            if (!waves.insert(key).second) {
                Problem("{}: world {} stage {} wave {} appears twice", where, std::get<0>(key),
                        std::get<1>(key), std::get<2>(key));
            }
            const std::vector<int> ids = EnemyListParser::Parse(row.Text("Enemies"), 20);
            if (ids.empty()) {
                Problem("{}: Enemies \"{}\" yields no enemy, so the wave never ends", where,
                        row.Text("Enemies"));
            }
            long long hp = 0;
            // A set, so an unknown enemy that occurs several times in a wave is reported once.
            // Unknown enemies add nothing to the wave's HP.
            std::set<int> missing;
            for (const int id : ids) {
                const auto enemy = enemyHp.find(id);
                if (enemy == enemyHp.end()) {
                    missing.insert(id);
                } else {
                    hp += enemy->second;
                }
            }
            for (const int id : missing) {
                Problem("{}: enemy {} in \"{}\" names no EnemyMaster row", where, id, row.Text("Enemies"));
            }
            // Adds up the waves of a stage; operator[] starts a new stage at 0.
            stageHp[{std::get<0>(key), std::get<1>(key)}] += hp;
        }
        // Without rows the test for the first wave would only repeat what CheckLayout has
        // reported.
        if (rows.empty()) {
            return;
        }
        if (!waves.contains({1, 1, 1})) {
            Problem("{}: world 1 stage 1 wave 1 does not exist", table);
        }
        CheckNumbering(table, waves);
        // The second stage table skips the difficulty comparison below but gets all the checks
        // above.
        if (!main) {
            return;
        }
        // A stage of a later world must be harder than the same stage of the world before.
        for (const auto& [place, hp] : stageHp) {
            // Compares with the same stage one world earlier; world 1 finds no world 0 and is
            // skipped. Equal totals are reported too: if world 1 stage 2 has 300 HP, world 2 stage
            // 2 needs at least 301.
            const auto before = stageHp.find({place.first - 1, place.second});
            if (before != stageHp.end() && hp <= before->second) {
                Problem("{}: world {} stage {} has {} enemy HP, not more than world {}'s {}", table,
                        place.first, place.second, hp, place.first - 1, before->second);
            }
        }
    }

    // Worlds, the stages of a world and the waves of a stage count from 1 without a gap: the game
    // ends a stage at the first missing wave and moves on at the first missing stage.
    void CheckNumbering(const std::string& table, const std::set<std::tuple<int, int, int>>& waves) {
        // Regrouped into ordered containers because the gap test relies on ascending numbers. Sets
        // also absorb repeated waves, which CheckStages reports separately.
        std::map<int, std::map<int, std::set<int>>> tree;
        for (const auto& [world, stage, wave] : waves) {
            tree[world][stage].insert(wave);
        }
        int expectedWorld = 1;
        for (const auto& [world, stages] : tree) {
            // The counter advances on each comparison, so worlds 1, 2, 4 fail at 4, where 3 was
            // expected. Checking ends there, since the numbers after a gap would be reported as
            // well.
            if (world != expectedWorld++) {
                Problem("{}: world {} follows a gap (worlds count from 1)", table, world);
                return;
            }
            int expectedStage = 1;
            for (const auto& [stage, numbers] : stages) {
                if (stage != expectedStage++) {
                    Problem("{}: world {} stage {} follows a gap (stages count from 1)", table, world, stage);
                    // Leaves only this world; the next world is still checked, with its stages
                    // counted from 1 again.
                    break;
                }
                int expectedWave = 1;
                for (const int wave : numbers) {
                    if (wave != expectedWave++) {
                        Problem("{}: world {} stage {} wave {} follows a gap (waves count from 1)", table,
                                world, stage, wave);
                        // Leaves only this stage's waves, so a later stage can still report a gap
                        // of its own.
                        break;
                    }
                }
            }
        }
    }

    void CheckWorlds() {
        std::set<std::pair<int, int>> backgrounds;
        for (const RowView& row : Rows("BattleWorldMaster")) {
            // The world table keeps the stage number in its StateId member, which is matched with
            // StageId of the stage table below.
            backgrounds.insert({row.Int("WorldId"), row.Int("StateId")});
        }
        std::set<std::pair<int, int>> reported;
        for (const RowView& row : Rows("BattleStageMaster")) {
            const std::pair<int, int> place{row.Int("WorldId"), row.Int("StageId")};
            // A stage has one row per wave, so the second set limits the message to one per stage.
            // insert runs only when the background is missing.
            if (!backgrounds.contains(place) && reported.insert(place).second) {
                Problem("BattleWorldMaster: no row for world {} stage {}", place.first, place.second);
            }
        }
    }

    // Upgrade tables must list their levels in order: the row at index i has ID and Level i + 1,
    // and both price and effect rise strictly from row to row. The effect is read as Float for all
    // three tables, which also accepts the integer Hp and Count.
    void CheckUpgrade(const std::string& table, const char* valueField) {
        const auto rows = Rows(table);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowView& row = rows[i];
            const std::string where = Where(table, i, row);
            const int expected = static_cast<int>(i) + 1;
            if (row.Int("ID") != expected || row.Int("Level") != expected) {
                Problem("{}: ID {} and Level {} should both be {}", where, row.Int("ID"), row.Int("Level"),
                        expected);
            }
            if (i == 0) {
                if (row.Int("Price") < 0) {
                    Problem("{}: Price {} is negative", where, row.Int("Price"));
                }
                // The first level has no predecessor to compare with, and its price may be 0.
                continue;
            }
            const RowView& previous = rows[i - 1];
            if (row.Int("Price") <= previous.Int("Price")) {
                // The index i is also the number of the level before: at index 2 the row is level
                // 3 and the message names level 2.
                Problem("{}: Price {} does not rise above level {}'s {}", where, row.Int("Price"), i,
                        previous.Int("Price"));
            }
            if (row.Float(valueField) <= previous.Float(valueField)) {
                Problem("{}: {} {} does not rise above level {}'s", where, valueField, row.Float(valueField),
                        i);
            }
        }
    }

    void CheckDeckTimings() {
        const auto rows = Rows("BattleDeckMaster");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const char* duration : {"NextCardInterval", "ToLaneTime", "LaneMoveTime", "ToGraveyardTime",
                                         "ToDeckNextCardInterval", "ToDeckTime"}) {
                // An absent timing reads as 0 and is reported here, although CheckLayout lets it
                // pass.
                if (!(rows[i].Float(duration) > 0.0f)) {
                    Problem("{}: {} {} is not positive", Where("BattleDeckMaster", i, rows[i]), duration,
                            rows[i].Float(duration));
                }
            }
        }
    }

    const ContentValidator::Tables& tables_;
    const ContentValidator::SpriteLookup& isSprite_;
    ContentReport& report_;
};

} // namespace

// Returns the first match in report order, or an empty string when nothing matches. An empty
// fragment matches the first problem, if there is one.
std::string ContentReport::Find(std::string_view fragment) const {
    for (const std::string& problem : problems) {
        if (problem.find(fragment) != std::string::npos) {
            return problem;
        }
    }
    return {};
}

// These names serve as the keys of Tables, the stems of the JSON files and the order in which
// layouts are checked.
const std::vector<std::string>& ContentValidator::TableNames() {
    static const std::vector<std::string> names = {
        "BattleSettingsMaster",  "BattleWorldMaster", "BattleStageMaster",
        "BattleStageMCMaster",   "BattleDeckMaster",  "CardMaster",
        "CardMCMaster",          "PlayerMaster",      "PlayerHpMaster",
        "PlayerCarryOverMaster", "EnemyMaster"};
    return names;
}

// A table that cannot be read or parsed is left out of the result and reading goes on with the
// next. Validate will then call that table missing, in addition to the cause recorded in problems
// here.
ContentValidator::Tables ContentValidator::ReadFolder(const std::filesystem::path& folder,
                                                      std::vector<std::string>& problems) {
    Tables tables;
    for (const std::string& name : TableNames()) {
        const std::filesystem::path file = folder / (name + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            problems.push_back(fmt::format("{}: cannot read {}", name, file.string()));
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The last argument turns exceptions off, so malformed text gives a discarded value
        // instead. An empty file is caught the same way.
        json parsed = json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) {
            problems.push_back(fmt::format("{}: {} is not JSON", name, file.string()));
            continue;
        }
        tables.emplace(name, std::move(parsed));
    }
    return tables;
}

std::string ContentValidator::EnemySpriteAddress(std::string_view templateAddress) {
    constexpr std::string_view prefix = "enemy/";
    // The length test also rejects the bare prefix, which would leave no name: enemy/slime becomes
    // art/enemy_slime, while enemy/ and slime give an empty string.
    if (templateAddress.size() <= prefix.size() || templateAddress.substr(0, prefix.size()) != prefix) {
        return {};
    }
    return "art/enemy_" + std::string(templateAddress.substr(prefix.size()));
}

// isSprite is called without a test, so it must be callable. isTemplate may be empty; the
// templates then go unchecked, but their addresses stay in the report for the caller to use.
ContentReport ContentValidator::Validate(const Tables& tables, const SpriteLookup& isSprite,
                                         const TemplateLookup& isTemplate) {
    ContentReport report;
    Checker(tables, isSprite, report).Run();
    if (isTemplate) {
        // The Checker has already removed repeats, so each address is looked up once per list, and
        // template problems come last in the report.
        for (const auto* addresses : {&report.enemyTemplates, &report.attackTemplates}) {
            for (const std::string& address : *addresses) {
                if (!isTemplate(address)) {
                    report.problems.push_back(fmt::format("template \"{}\" is not registered", address));
                }
            }
        }
    }
    return report;
}

} // namespace Orrin::Game
