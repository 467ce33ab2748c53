// The shipped game's first stage played to its clear from a fresh data folder, through the pointer
// only: the shop's start, every wave with a pickup after it, the merge list at the stage's end with
// the first merge tutorial, one real merge by a held drag of one card onto an equal one, OK, and the
// next stage loaded and walked into. The save, the analytics journal and pictures of the tutorial
// and of the list mid-drag are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/BattlePlayThrough.h"
#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/cardface/CardImageSlot.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/master/CardData.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"

namespace {

using namespace battleplay;

const std::string MergeContent = ".../MergeCardList/Viewport/Content";
const std::string MergeOk = ".../MergeCardList/OkButton";
const std::string TutorialOk = ".../MergeTutorial/OkButton";
constexpr int StageWaves = 3; // world 1, stage 1
// Frames the press is held still before it moves: past the 0.12 s that lifts a cell.
constexpr int HoldFrames = 12;

// The card a face shows, told by its icon.
std::shared_ptr<const Orrin::Game::CardData> CardOf(const Battle::CardView& face) {
    const engine::ui::Image* icon = face.GetImage(Battle::CardImageSlot::Content);
    if (icon == nullptr || !icon->GetSprite()) {
        return nullptr;
    }
    for (const auto& card : Orrin::Game::CardData::All()) {
        if (card->AssetLabel() == icon->GetSprite()->Name()) {
            return card;
        }
    }
    return nullptr;
}

std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

class StagePlayThrough : public BattlePlayThrough {
protected:
    // The merge list's cells in sibling order, with the card each shows.
    struct Cell {
        engine::SceneObject* Object = nullptr;
        int CardId = 0;
        int LevelUpCardId = 0;
    };
    static std::vector<Cell> MergeCells() {
        std::vector<Cell> cells;
        engine::SceneObject* content = PlayThrough::Find(MergeContent);
        if (content == nullptr) {
            return cells;
        }
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::SceneObject& object = content->Child(i);
            if (!object.ActiveInHierarchy()) {
                continue;
            }
            const Battle::CardView* face = object.GetComponentInChildren<Battle::CardView>();
            const auto card = face ? CardOf(*face) : nullptr;
            cells.push_back({&object, card ? card->ID() : 0, card ? card->LevelUpCardID() : 0});
        }
        return cells;
    }

    // Every wave of the stage, a pickup after each: the first offered card is taken.
    void PlayEveryWave() {
        for (int wave = 1; wave <= StageWaves; ++wave) {
            SCOPED_TRACE(wave);
            const auto pickups = [this, wave] {
                return std::count(log.Phases.begin(), log.Phases.end(), BattlePhase::CardPickup) == wave;
            };
            ASSERT_TRUE(play->StepUntil(pickups, WalkFrames + FightFrames)) << PhasesSeen();
            const std::string cell = PickupCell + "0";
            ASSERT_TRUE(play->StepUntil([&cell] { return bool(PlayThrough::Tappable(cell)); }, 120))
                << PlayThrough::Tappable(cell).message();
            ASSERT_TRUE(play->Tap(cell));
            ASSERT_TRUE(play->Tap(PickupOk));
            ASSERT_TRUE(play->StepUntil([this] { return Phase() != BattlePhase::CardPickup; }, 60 * 5))
                << PhasesSeen();
        }
    }

    // A lifted cell: held still until it rises, then moved and released over `to`; `during` looks at
    // the screen with the cell over its target, before the release.
    void HoldAndDrag(engine::Vector2 from, engine::Vector2 to, const std::function<void()>& during) {
        play->Press(from);
        play->Advance(HoldFrames);
        constexpr int Steps = 8;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            play->MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        play->Advance(2);
        during();
        play->Release();
    }

    // The analytics journals' lines, per stand-in service, in the order each was written.
    std::map<std::string, std::vector<std::string>> Journals() const {
        std::map<std::string, std::vector<std::string>> journals;
        const std::filesystem::path folder = data.Path() / "analytics";
        if (!std::filesystem::exists(folder)) {
            return journals;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                journals[entry.path().stem().string()].push_back(line);
            }
        }
        return journals;
    }
};

TEST_F(StagePlayThrough, HeadlessTheFirstStageIsPlayedToItsClearWithOneMergeAndTheNextStageLoads) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(ReachTheShop("stage-shop"));
    ASSERT_NO_FATAL_FAILURE(WalkToTheWave("stage-walk"));
    ASSERT_NO_FATAL_FAILURE(PlayEveryWave());

    // The stage's end: the merge list opens with the deck, the tutorial 0.4 s after it.
    ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::CardMerge; }, 60 * 10))
        << PhasesSeen();
    EXPECT_EQ(std::count(log.Phases.begin(), log.Phases.end(), BattlePhase::StageClear), 1);
    Battle::MergeCardListState* list = Read<Battle::MergeCardListState>();
    ASSERT_NE(list, nullptr);
    const std::vector<int> deck = list->CardIds();
    EXPECT_EQ(static_cast<int>(deck.size()), ownCards + StageWaves)
        << "the deck with a card from each pickup";
    ASSERT_TRUE(play->StepUntil([] { return PlayThrough::Active(MergeOk); }, 120))
        << PlayThrough::Outline(".../MergeCardList", 3);
    EXPECT_FALSE(Save().Battle().IsMergeTutorialEnd());
    ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(TutorialOk)); }, 60))
        << PlayThrough::Tappable(TutorialOk).message() << "\n"
        << PlayThrough::Outline(".../MergeTutorial", 3);
    EXPECT_TRUE(Save().Battle().IsMergeTutorialEnd()) << "marked in memory as it opens";
    EXPECT_FALSE(PlayThrough::Tappable(MergeOk)) << "the tutorial covers the list";
    play->Advance(2);
    ASSERT_TRUE(play->Screenshot("merge-tutorial").has_value());
    {
        engine::SceneObject* ok = PlayThrough::Find(TutorialOk);
        ASSERT_NE(ok, nullptr);
        std::string seen;
        EXPECT_GE(play->CountPixels(
                      *ok->GetRectTransform(), [](engine::Rgba8 c) { return c.r + c.g + c.b > 300; }, &seen),
                  10)
            << "the tutorial's OK button is drawn:" << seen;
    }
    ASSERT_TRUE(play->Tap(TutorialOk));
    play->Advance(2);
    EXPECT_FALSE(PlayThrough::Active(TutorialOk));
    ASSERT_TRUE(PlayThrough::Tappable(MergeOk));

    // One merge: a card held and dragged onto an equal card that has a next level.
    const std::vector<Cell> cells = MergeCells();
    ASSERT_EQ(cells.size(), deck.size());
    std::size_t source = cells.size();
    std::size_t target = cells.size();
    for (std::size_t i = 0; i < cells.size() && source == cells.size(); ++i) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            if (cells[i].CardId != 0 && cells[i].CardId == cells[j].CardId && cells[i].LevelUpCardId > 0) {
                source = i;
                target = j;
                break;
            }
        }
    }
    ASSERT_LT(source, cells.size()) << "no two equal cards in the deck";
    const int mergedId = cells[source].CardId;
    const int resultId = cells[source].LevelUpCardId;
    engine::Vector2 from;
    engine::Vector2 to;
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(*cells[source].Object, from));
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(*cells[target].Object, to));
    engine::SceneObject* dragged = cells[source].Object;
    const engine::Vector3 restScale = dragged->GetTransform().LocalScale();
    HoldAndDrag(from, to, [&] {
        ASSERT_TRUE(play->Screenshot("merge-drag").has_value());
        EXPECT_NEAR(dragged->GetTransform().LocalScale().x, restScale.x * 1.15f, 1e-3f) << "the lifted cell";
        // The cells that cannot take it are dimmed while the drag lasts; an equal card is not.
        int dimmed = 0;
        for (const Cell& cell : cells) {
            if (cell.Object == dragged) {
                continue;
            }
            engine::SceneObject* mask = PlayThrough::Find(cell.Object->Path() + "/.../DisableMask");
            const auto* image = mask != nullptr ? mask->GetComponent<engine::ui::Image>() : nullptr;
            const bool on = image != nullptr && image->IsActiveAndEnabled();
            if (cell.CardId == mergedId) {
                EXPECT_FALSE(on) << "an equal card takes the drop";
            } else {
                dimmed += on ? 1 : 0;
                EXPECT_TRUE(on) << cell.Object->Path();
            }
        }
        EXPECT_GT(dimmed, 0);
        // In the picture: a dimmed cell is darker than an equal one beside it.
        const auto brightness = [this](const engine::SceneObject& object) {
            int sum = 0;
            play->CountPixels(*object.GetRectTransform(), [&sum](engine::Rgba8 c) {
                sum += c.r + c.g + c.b;
                return true;
            });
            return sum;
        };
        const Cell* equal = nullptr;
        const Cell* other = nullptr;
        for (const Cell& cell : cells) {
            if (cell.Object != dragged && cell.Object != cells[target].Object) {
                (cell.CardId == mergedId ? equal : other) = &cell;
            }
        }
        if (equal != nullptr && other != nullptr) {
            EXPECT_LT(brightness(*other->Object) * 10, brightness(*equal->Object) * 8)
                << other->Object->Name() << " against " << equal->Object->Name();
        }
    });
    play->Advance(30);
    const std::vector<Cell> after = MergeCells();
    EXPECT_EQ(after.size(), cells.size() - 1) << "the dragged cell is consumed";
    std::vector<int> expected = deck;
    expected.erase(std::find(expected.begin(), expected.end(), mergedId));
    expected.erase(std::find(expected.begin(), expected.end(), mergedId));
    expected.push_back(resultId);
    std::vector<int> shown;
    for (const Cell& cell : after) {
        shown.push_back(cell.CardId);
    }
    EXPECT_EQ(Sorted(shown), Sorted(expected));
    EXPECT_EQ(Save().Record().TotalMergeCount(), 1);

    // OK: the deck as merged is saved with the next stage's position, and the next stage loads.
    const Battle::BattlePhaseState* stageOne = Read<Battle::BattlePhaseState>();
    ASSERT_TRUE(play->Tap(MergeOk));
    ASSERT_TRUE(play->StepUntil(
        [this, stageOne] {
            const Battle::BattlePhaseState* phase = Read<Battle::BattlePhaseState>();
            return phase != nullptr && phase != stageOne && Phase() == BattlePhase::WaveMoving;
        },
        BootFrames))
        << PhasesSeen();
    // The saves in order: each wave built, then the stage clear with the next position.
    const std::vector<std::string> positions = SavedPositions();
    ASSERT_GE(positions.size(), 3u);
    const auto position = [](const std::string& text) { return text.substr(0, text.find(' ')); };
    EXPECT_EQ(position(positions[positions.size() - 3]), "1-1-2");
    EXPECT_EQ(position(positions[positions.size() - 2]), "1-1-3");
    EXPECT_EQ(position(positions.back()), "1-2-1");
    int lastMoney = -1; // a fresh save stores -1 until its first load fills it in
    for (const nlohmann::json& save : saves) {
        const int money = save["_commonSaveData"]["_ownMoney"];
        EXPECT_GE(money, lastMoney) << "no purchase in this run, so the saved money only grows";
        lastMoney = money;
    }
    EXPECT_EQ(Sorted(Save().Battle().OwnCardIds()), Sorted(expected));
    EXPECT_EQ(Save().Battle().CurrentWorldId(), 1);
    EXPECT_EQ(Save().Battle().CurrentStageId(), 2);
    EXPECT_EQ(Save().Battle().CurrentWaveNo(), 1);
    EXPECT_EQ(PlayThrough::Text(Title).value_or(""), "World 1-2  Wave 1");
    // The next stage has no shop: its scene goes straight into the walk.
    EXPECT_FALSE(PlayThrough::Active(StartButton));
    const std::string phases = PhasesSeen();
    EXPECT_EQ(phases.substr(phases.rfind("CardMerge")),
              "CardMerge, NextStage, Initializing, BattlePrepare, WaveMoving");
    // The merge count and the tutorial flag, kept in memory until now, are in the stored save.
    const std::optional<std::string> stored =
        KestrelFramework::Fw::LocalPrefs::GetString(std::string(Orrin::Game::SaveData::SaveDataKey));
    ASSERT_TRUE(stored.has_value());
    const nlohmann::json saved = nlohmann::json::parse(*stored);
    EXPECT_EQ(saved["_recordSaveData"]["_totalMergeCount"], 1);
    EXPECT_EQ(saved["_battleSaveData"]["_isMergeTutorialEnd"], true);
    EXPECT_EQ(Sorted(saved["_battleSaveData"]["_ownCardIds"].get<std::vector<int>>()), Sorted(expected));
    EXPECT_EQ(static_cast<int>(Flow()->CardStates().size()), static_cast<int>(expected.size()));

    // Each service that heard the stage clear heard the first merge before it.
    int services = 0;
    for (const auto& [service, lines] : Journals()) {
        const auto has = [](std::string_view word) {
            return [word](const std::string& line) { return line.find(word) != std::string::npos; };
        };
        const auto stageClear = std::find_if(lines.begin(), lines.end(), has("\"stage_clear\""));
        if (stageClear == lines.end()) {
            continue;
        }
        ++services;
        const auto firstMerge = std::find_if(lines.begin(), lines.end(), has("\"first_merge\""));
        EXPECT_LT(firstMerge - lines.begin(), stageClear - lines.begin()) << service;
    }
    EXPECT_GE(services, 1) << "no journal holds the stage clear";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
