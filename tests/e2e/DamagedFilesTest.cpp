// Each file the game reads at start, damaged each way a disk, a crash or a careless edit can damage
// it, boots the real game headless over a copy of the shipped assets on a data folder holding a
// good save. Every row must come to a clear outcome within its frames: the game runs on (the battle
// scene loads), or it stops plainly (start-up refused with an error line naming the file, or the
// loading screen saying the game's data is damaged, with an error line naming the file). Nothing
// aborts and nothing throws out of the frame loop. And the save is never lost: after the run the
// store still holds it, under its own key or under the backup key, or, when the store file itself
// was the damaged one, the damaged file is kept whole beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/Context.h"
#include "framework/storage/LocalPrefs.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ApplicationManagerTemplate.h"
#include "game/app/Boot.h"
#include "game/app/LoadingScreenView.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "support/BootFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using nlohmann::ordered_json;
using Orrin::Game::ApplicationManager;

// Stands for the store file in the data folder, which is no asset.
constexpr std::string_view StoreFile = "local_prefs.json";
// Frames a row may take to come to its outcome, and frames it must then run on without harm.
constexpr int OutcomeFrames = 420;
constexpr int RunOnFrames = 30;
constexpr std::size_t HugeStringBytes = 4u << 20;

enum class Damage {
    Truncated,
    Garbled,
    Empty,
    TopWrongType,
    MemberWrongType,
    LeafWrongType,
    HugeFloat,
    WrappingInteger,
    HugeNegative,
    HugeString,
    InvalidUtf8,
    Count
};
constexpr std::array<std::string_view, static_cast<std::size_t>(Damage::Count)> DamageNames{
    "Truncated", "Garbled",         "Empty",        "TopWrongType", "MemberWrongType", "LeafWrongType",
    "HugeFloat", "WrappingInteger", "HugeNegative", "HugeString",   "InvalidUtf8"};
static_assert(DamageNames.size() == static_cast<std::size_t>(Damage::Count));

// The files read at start, as paths under the assets folder (the store: in the data folder).
std::vector<std::string> FilesReadAtStart() {
    std::vector<std::string> files{"catalog.json", "settings/engine.json", "settings/project.json",
                                   "settings/movie-capture.json", "settings/remote-config.json"};
    const auto master = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / "master";
    std::vector<std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(master)) {
        if (entry.path().extension() == ".json") {
            tables.push_back("master/" + entry.path().filename().string());
        }
    }
    std::sort(tables.begin(), tables.end());
    files.insert(files.end(), tables.begin(), tables.end());
    // The splash's art and chime come first; then the battle's.
    for (const char* file :
         {"localization/locales.json", "localization/Game/en.json", "localization/Game/fr.json",
          "art/logo_mark.json", "audio/logo_chime.json", "art/player.json", "audio/game-mixer.json"}) {
        files.emplace_back(file);
    }
    files.emplace_back(StoreFile);
    return files;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A JSON value of another type than `value`, for the wrong-type damages.
ordered_json WrongTypeFor(const ordered_json& value) {
    if (value.is_string()) {
        return 7;
    }
    if (value.is_number() || value.is_boolean() || value.is_null()) {
        return "seven";
    }
    if (value.is_array()) {
        return ordered_json{{"seven", 7}};
    }
    return ordered_json::array({7});
}

// Depth first, the first value `wanted` holds for; null when none does.
template <class Wanted> ordered_json* FirstLeaf(ordered_json& value, const Wanted& wanted) {
    if (wanted(value)) {
        return &value;
    }
    if (value.is_structured()) {
        for (auto& child : value) {
            if (ordered_json* found = FirstLeaf(child, wanted)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class Visit> void EachNumber(ordered_json& value, const Visit& visit) {
    if (value.is_number()) {
        visit(value);
    } else if (value.is_structured()) {
        for (auto& child : value) {
            EachNumber(child, visit);
        }
    }
}

// The damaged content of a file whose good content is `good`; none when the damage does not apply
// (a file without numbers has none to make huge). The huge string is `hugeBytes` long.
std::optional<std::string> Damaged(const std::string& good, Damage damage,
                                   std::size_t hugeBytes = HugeStringBytes) {
    switch (damage) {
    case Damage::Truncated:
        return good.substr(0, good.size() / 2);
    case Damage::Garbled: {
        // A run of bytes from a third of the way in, each flipped: not one of them stays ASCII.
        std::string text = good;
        for (std::size_t at = text.size() / 3; at < text.size() / 3 + 24 && at < text.size(); ++at) {
            text[at] = static_cast<char>(static_cast<unsigned char>(text[at]) ^ 0xA5u);
        }
        return text;
    }
    case Damage::Empty:
        return std::string();
    default:
        break;
    }
    ordered_json json = ordered_json::parse(good);
    constexpr std::string_view BadUtf8Mark = "@@bad-utf8@@";
    switch (damage) {
    case Damage::TopWrongType:
        json = json.is_array() ? ordered_json{{"damaged", true}} : ordered_json::array({"damaged"});
        break;
    case Damage::MemberWrongType: {
        if (!json.is_structured() || json.empty()) {
            return std::nullopt;
        }
        ordered_json& member = *json.begin();
        member = WrongTypeFor(member);
        break;
    }
    case Damage::LeafWrongType: {
        ordered_json* leaf = FirstLeaf(json, [](const ordered_json& value) { return value.is_primitive(); });
        if (!leaf) {
            return std::nullopt;
        }
        *leaf = WrongTypeFor(*leaf);
        break;
    }
    case Damage::HugeFloat:
    case Damage::WrappingInteger:
    case Damage::HugeNegative: {
        bool any = false;
        EachNumber(json, [&](ordered_json& number) {
            any = true;
            if (damage == Damage::HugeFloat) {
                number = 1e39;
            } else if (damage == Damage::WrappingInteger) {
                number = std::uint64_t{4294967297u};
            } else {
                number = -1e300;
            }
        });
        if (!any) {
            return std::nullopt;
        }
        break;
    }
    case Damage::HugeString:
    case Damage::InvalidUtf8: {
        ordered_json* leaf = FirstLeaf(json, [](const ordered_json& value) { return value.is_string(); });
        if (!leaf) {
            return std::nullopt;
        }
        *leaf = damage == Damage::HugeString ? std::string(hugeBytes, 'x')
                                             : leaf->get<std::string>() + std::string(BadUtf8Mark);
        break;
    }
    default:
        return std::nullopt;
    }
    std::string text = json.dump(2);
    if (damage == Damage::InvalidUtf8) {
        // Written by hand: the library refuses to write such a string. A lone continuation byte and
        // a lead byte without its continuation.
        text.replace(text.find(BadUtf8Mark), BadUtf8Mark.size(), "\x80\xC3(");
    }
    return text;
}

// The good save the data folder holds before each run, far from a fresh one (whose numbers are all
// -1): money, a merge count and a game-over count of a player who has played.
constexpr int SavedMoney = 4321;
constexpr int SavedMergeCount = 17;
std::string GoodSaveText() {
    ordered_json save = ordered_json::parse(std::string_view(R"({
        "_commonSaveData": {"_ownMoney": -1},
        "_battleSaveData": {"_currentWorldId": -1, "_currentStageId": -1, "_currentWaveNo": -1, "_ownCardIds": [],
                            "_carryOverCardIds": [], "_gameOverCount": 3, "_battleSpeedIndex": 1,
                            "_isMergeTutorialEnd": true},
        "_playerSaveData": {"_hpLevel": -1, "_deckLevel": -1, "_carryOverLevel": -1, "_currentHp": -1},
        "_recordSaveData": {"_highestWorldId": -1, "_highestStageId": -1, "_highestWaveNo": -1,
                            "_totalMergeCount": -1, "_gameOverCount": 3, "_totalPlayTimeSecond": 600}})"));
    save["_commonSaveData"]["_ownMoney"] = SavedMoney;
    save["_recordSaveData"]["_totalMergeCount"] = SavedMergeCount;
    return save.dump();
}

// Whether a save text still holds what the good save holds (the game may write it again in its
// own order, or with other fields moved on).
bool CarriesTheGoodSave(const ordered_json& text) {
    if (!text.is_string()) {
        return false;
    }
    const ordered_json save = ordered_json::parse(text.get<std::string>(), nullptr, false);
    if (!save.is_object()) {
        return false;
    }
    const auto member = [&save](const char* record, const char* field) {
        const auto found = save.find(record);
        return found != save.end() && found->is_object() ? found->value(field, ordered_json())
                                                         : ordered_json();
    };
    const ordered_json money = member("_commonSaveData", "_ownMoney");
    const ordered_json merges = member("_recordSaveData", "_totalMergeCount");
    return money == SavedMoney && merges == SavedMergeCount;
}

ordered_json StoreEntry(std::string_view kind, ordered_json value) {
    return ordered_json{{"kind", kind}, {"value", std::move(value)}};
}

// The store file with the good save, a volume and a switch in it, as the game writes it.
std::string GoodStoreText() {
    ordered_json store;
    store[std::string(Fw::Context::kMasterVolumeKey)] = StoreEntry("float", 0.25);
    store[std::string(Orrin::Game::SaveData::SaveDataKey)] = StoreEntry("string", GoodSaveText());
    store[std::string(Fw::Context::kVibrationKey)] = StoreEntry("bool", false);
    return store.dump(2);
}

struct Row {
    std::string file;
    Damage damage;
};

std::string GoodContent(const std::string& file) {
    return file == StoreFile ? GoodStoreText()
                             : ReadBytes(std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / file);
}

// Every file with every damage that applies to it and changes it. The damaged content is made
// again by the row that runs it (a huge string only there).
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const std::string& file : FilesReadAtStart()) {
        const std::string good = GoodContent(file);
        for (std::size_t kind = 0; kind < DamageNames.size(); ++kind) {
            const auto damage = static_cast<Damage>(kind);
            const auto content = Damaged(good, damage, 16);
            if (content && *content != good) {
                rows.push_back({file, damage});
            }
        }
    }
    return rows;
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    std::string name;
    bool upper = true;
    for (char c : std::filesystem::path(info.param.file).replace_extension().string()) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name + "_" + std::string(DamageNames[static_cast<std::size_t>(info.param.damage)]);
}

// One copy of the shipped assets for the process, with the logo played first or not; a row damages
// one file in it and puts the good content back when it ends. The logo is played where the damaged
// file can touch it (the catalogue, the project settings, the logo's art and chime); elsewhere the battle
// comes at once, which keeps the rows fast.
const startupflow::StartupAssets& SharedAssets(bool logo) {
    if (logo) {
        static const startupflow::StartupAssets withLogo("CorporateLogo", "Battle");
        return withLogo;
    }
    static const startupflow::StartupAssets withoutLogo("", "Battle");
    return withoutLogo;
}

bool PlaysTheLogo(const std::string& file) {
    return file == "catalog.json" || file == "settings/project.json" || file == "art/logo_mark.json" ||
           file == "audio/logo_chime.json";
}

class DamagedFileInPlace {
public:
    DamagedFileInPlace(std::filesystem::path file, const std::string& content)
        : file_(std::move(file)), good_(ReadBytes(file_)) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << content;
    }
    ~DamagedFileInPlace() { std::ofstream(file_, std::ios::binary | std::ios::trunc) << good_; }
    DamagedFileInPlace(const DamagedFileInPlace&) = delete;
    DamagedFileInPlace& operator=(const DamagedFileInPlace&) = delete;

private:
    std::filesystem::path file_;
    std::string good_;
};

enum class Outcome { Undecided, StartUpRefused, DataDamagedMessage, BattleRuns };
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Undecided:
        return "no outcome";
    case Outcome::StartUpRefused:
        return "start-up refused";
    case Outcome::DataDamagedMessage:
        return "the damaged-data message";
    case Outcome::BattleRuns:
        return "the battle runs";
    }
    return "?";
}

bool ShowsDataDamaged() {
    ApplicationManager* root = ApplicationManager::Instance();
    if (!root) {
        return false;
    }
    for (const engine::ui::Text* text : root->GetSceneObject().GetComponentsInChildren<engine::ui::Text>()) {
        if (text->GetSceneObject().Name() == Orrin::Game::ApplicationManagerTemplate::LoadingTextName &&
            text->GetText() == Orrin::Game::Quillon::Battle::LoadingScreenView::DataDamagedText) {
            return true;
        }
    }
    return false;
}

// Where the save is after the run: in the store under its own key or a backup key, or in the copy
// of a damaged store file kept beside it. Empty when it is nowhere.
std::string WhereTheSaveIs(const std::filesystem::path& data,
                           const std::optional<std::string>& damagedStore) {
    const ordered_json store = ordered_json::parse(ReadBytes(data / StoreFile), nullptr, false);
    if (store.is_object()) {
        for (auto entry = store.begin(); entry != store.end(); ++entry) {
            const bool saveKey = entry.key() == Orrin::Game::SaveData::SaveDataKey ||
                                 entry.key().rfind(Orrin::Game::SaveDataManager::BackupKeyPrefix, 0) == 0;
            if (saveKey && entry->is_object() && CarriesTheGoodSave(entry->value("value", ordered_json()))) {
                return "under " + entry.key();
            }
        }
    }
    if (damagedStore) {
        const std::string aside = std::string(StoreFile) + ".corrupt-";
        for (const auto& file : std::filesystem::directory_iterator(data)) {
            if (file.path().filename().string().rfind(aside, 0) == 0 &&
                ReadBytes(file.path()) == *damagedStore) {
                return "in " + file.path().filename().string();
            }
        }
    }
    return {};
}

// The error and warning lines, for a failure's message.
std::string Lines(const engine::LogCapture& capture) {
    std::string lines;
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Warning) {
            lines += "\n  " + entry.text.substr(0, 300);
        }
    }
    return lines;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.file << " " << DamageNames[static_cast<std::size_t>(row.damage)];
}

class DamagedFiles : public testing::TestWithParam<Row> {};

TEST_P(DamagedFiles, BootsToAClearOutcomeAndKeepsTheSave) {
    const Row& row = GetParam();
    const std::optional<std::string> content = Damaged(GoodContent(row.file), row.damage);
    ASSERT_TRUE(content);
    const bool storeRow = row.file == StoreFile;
    const startupflow::StartupAssets& assets = SharedAssets(PlaysTheLogo(row.file));
    enginetest::TempFolder data;
    data.Write(StoreFile, storeRow ? *content : GoodStoreText());
    std::optional<DamagedFileInPlace> damaged;
    if (!storeRow) {
        damaged.emplace(assets.Folder().Path() / row.file, *content);
    }
    const std::string named =
        storeRow ? std::string(StoreFile) : std::filesystem::path(row.file).stem().string();

    engine::LogCapture capture;
    Outcome outcome = Outcome::Undecided;
    {
        Orrin::Game::BootSession session(startupflow::Options(data), assets.Config());
        if (!session.Ok()) {
            outcome = Outcome::StartUpRefused;
            EXPECT_EQ(session.Run(), 1);
        } else {
            // The battle scene may load under a loading screen that says the data is damaged: the
            // message decides, once the frames after the first sign of either have run.
            const auto decided = [] {
                return engine::SceneRegistry::IsLoaded("Battle") || ShowsDataDamaged();
            };
            for (int frame = 0; frame < OutcomeFrames && !decided(); ++frame) {
                session.GetEngine().Step(startupflow::kFrame);
            }
            for (int frame = 0; frame < RunOnFrames; ++frame) {
                session.GetEngine().Step(startupflow::kFrame);
            }
            if (ShowsDataDamaged()) {
                outcome = Outcome::DataDamagedMessage;
            } else if (engine::SceneRegistry::IsLoaded("Battle")) {
                outcome = Outcome::BattleRuns;
            }
        }
    }
    Fw::LocalPrefs::Close();

    SCOPED_TRACE(OutcomeName(outcome));
    EXPECT_NE(outcome, Outcome::Undecided)
        << "neither runs on nor stops within " << OutcomeFrames << " frames" << Lines(capture);
    if (outcome == Outcome::StartUpRefused || outcome == Outcome::DataDamagedMessage) {
        EXPECT_GE(capture.Count(engine::LogLevel::Error, named), 1u)
            << "no error line names " << named << Lines(capture);
    }
    // A damaged file is told in a dozen lines at most, never a flood.
    EXPECT_LE(capture.Count(engine::LogLevel::Error), 12u) << Lines(capture);
    EXPECT_NE(WhereTheSaveIs(data.Path(), storeRow ? content : std::nullopt), "") << "the save is lost";
}

INSTANTIATE_TEST_SUITE_P(StartFiles, DamagedFiles, testing::ValuesIn(Rows()), RowName);

} // namespace
