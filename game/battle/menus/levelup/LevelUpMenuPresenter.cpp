/*
 * Drives the level-up shop between the menu's mode, the player's status and the master tables. A
 * mode change opens or hides the view; the first opening also creates the rows and then subscribes
 * to the status values that fill them. A row's click leads to GetStatus and the buy dialog, a
 * purchase is announced to the player status, and the resulting request reaches ApplyLevelUp,
 * whose writes refresh the row. Openings run as coroutines under one cancellation token, so state
 * is read again after each wait.
 */
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "game/app/ApplicationManager.h"
#include "game/app/LocalizedText.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuItemState.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/MasterManager.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/master/PlayerMaster.h"

namespace Orrin::Game::Quillon::Battle {

// The order matters: CreateItemsAsync stores rows by position here, while RefreshItem finds them
// by the kind's value. If the two differed, a value would be written into another kind's row.
const std::array<LevelUpMenuPresenter::Entry, 3> LevelUpMenuPresenter::Entries{{
    {PlayerStatusType::Hp, HudArt::HpIcon, TextId::MaxHp, TextId::MaxHp_Explanation},
    {PlayerStatusType::Deck, HudArt::CardSpeedIcon, TextId::CardSpeed, TextId::CardSpeed_Explanation},
    {PlayerStatusType::CarryOver, HudArt::CarryOverIcon, TextId::CarryOver, TextId::CarryOver_Explanation},
}};

namespace {

// The first row of that level; the tables number their levels from 1 without gaps.
template <class Table> const typename Table::Row* FindByLevel(const Table* table, int level) {
    // A table that is not there is treated like one without the level, so callers have a single
    // null case to handle.
    if (table == nullptr) {
        return nullptr;
    }
    for (const auto& row : table->Rows) {
        if (row.Level == level) {
            return &row;
        }
    }
    // This is also how the top level shows itself: with ten rows, asking for level 11 ends here.
    return nullptr;
}

// The format is known only at run time, so the compiler does not check it against the value; a
// mismatch throws when the text is made. The deck format turns 1.5 into "x1.50".
template <class Value> std::string Format(std::string_view format, Value value) {
    return fmt::format(fmt::runtime(format), value);
}

// Names a kind for log messages; a value outside the name table gives "?" instead of reading past
// its end.
std::string_view KindName(PlayerStatusType kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < PlayerStatusTypeNames.size() ? PlayerStatusTypeNames[index] : std::string_view("?");
}

// Fills the two texts and the price from the current and next rows of one kind's table.
template <class Row, class ValueOf>
void FillStatus(LevelUpMenuPresenter::Status& status, const Row* current, const Row* next,
                std::string_view table, std::string_view currentFormat, std::string_view nextFormat,
                ValueOf valueOf) {
    // The two halves are independent: a missing current row is logged and shown as the
    // missing-value text, yet the next level can still be offered.
    if (current != nullptr) {
        status.CurrentText = Format(currentFormat, valueOf(*current));
    } else {
        engine::Log::Error(
            fmt::format("the level-up menu finds no row of level {} in {}", status.Level, table));
        status.CurrentText = std::string(LevelUpMenuPresenter::MissingValueText);
    }
    // A price of 0 counts as a real, free offer. Only a missing next row or a negative price marks
    // the top level, and callers test for that with Price < 0.
    if (next != nullptr && next->Price >= 0) {
        status.NextText = Format(nextFormat, valueOf(*next));
        status.Price = next->Price;
    } else {
        status.NextText = status.CurrentText;
        status.Price = -1;
    }
}

} // namespace

LevelUpMenuPresenter::LevelUpMenuPresenter(LevelUpMenuView& view, LevelUpMenuState& state,
                                           ILevelUpMenuItemFactory& itemFactory,
                                           LevelUpMenuBuyState& buyState, PlayerStatusState& playerStatus)
    : view_(view), state_(state), itemFactory_(itemFactory), buyState_(buyState),
      playerStatus_(playerStatus) {
    // Mode delivers its current value on subscribing; skipping that one keeps construction from
    // acting on the view.
    disposables_.Add(state.Mode().AsObservable().Skip(1).Subscribe(
        [this](LevelUpMenuDisplayMode mode) { OnModeChanged(mode); }));
    // A purchase changes no level here. It is only announced, and the new level and value are
    // written when LevelUp delivers a request to the handler below.
    disposables_.Add(
        buyState.Bought().Subscribe([this](PlayerStatusType kind) { playerStatus_.NotifyLevelUp(kind); }));
    // Made while the battle scope builds, so this runs before the battle flow hears of a level-up.
    disposables_.Add(
        playerStatus.LevelUp().Subscribe([this](const PlayerStatusState::LevelUpRequest& request) {
            ApplyLevelUp(request.first, request.second);
        }));
}

// An index out of range gives a shared empty entry, so callers can go straight to its View and
// test that for null.
const ILevelUpMenuItemFactory::Created& LevelUpMenuPresenter::Item(int index) const {
    static const ILevelUpMenuItemFactory::Created none;
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)]
                                                                 : none;
}

// The running opening is cancelled before its token source is released, and this presenter's own
// subscriptions end before the menu state completes.
void LevelUpMenuPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

// Hiding happens at once, while any other mode starts an opening that may have to wait for the
// rows.
void LevelUpMenuPresenter::OnModeChanged(LevelUpMenuDisplayMode mode) {
    if (mode == LevelUpMenuDisplayMode::Hide) {
        if (LevelUpMenuView* view = view_.Get()) {
            view->Hide();
        }
        return;
    }
    OpenAsync(cancellation_.Token()).Forget();
}

// The first call makes the rows, a call during that work waits for it, and later calls go straight
// on to showing the view. A cancelled creation leaves itemsReady_ false, and calls waiting on it
// end through the same token.
engine::Task<void> LevelUpMenuPresenter::OpenAsync(engine::CancellationToken ct) {
    if (!itemsRequested_) {
        // Set before the wait, so that a second opening during creation does not make the rows
        // twice.
        itemsRequested_ = true;
        co_await CreateItemsAsync(ct);
        // Must precede SubscribeValues: the subscriptions deliver at once, and RefreshItem drops
        // updates while this is false, which would leave the rows unfilled until the next change.
        itemsReady_ = true;
        SubscribeValues();
    } else if (!itemsReady_) {
        // An opening that came while the first one still makes the rows shows once they are there.
        auto ready = [this] { return itemsReady_; };
        co_await engine::WaitUntil(ready, ct);
    }
    // The mode may have moved on while the rows were made; the latest one decides.
    const LevelUpMenuDisplayMode mode = state_.Mode().Value();
    // If the mode went from Show to Hide during the wait, nothing is shown; the view is also
    // fetched only now because it may have gone meanwhile.
    LevelUpMenuView* view = view_.Get();
    if (mode == LevelUpMenuDisplayMode::Hide || view == nullptr) {
        co_return;
    }
    // The start button does not hide the view directly. It writes Hide to Mode, which comes back
    // through OnModeChanged and is seen by the other subscribers of the mode too.
    view->Show([this] { state_.Mode().SetValue(LevelUpMenuDisplayMode::Hide); },
               mode == LevelUpMenuDisplayMode::ShowStartButtonOnly);
}

// Makes the rows one after another in the order of Entries. A row that fails leaves its place in
// items_ empty without shifting the others, so an index keeps its kind.
engine::Task<void> LevelUpMenuPresenter::CreateItemsAsync(engine::CancellationToken ct) {
    for (std::size_t index = 0; index < Entries.size(); ++index) {
        const Entry& entry = Entries[index];
        // Fetched anew for each row, since the view may be destroyed while the previous row is
        // awaited.
        LevelUpMenuView* view = view_.Get();
        engine::RectTransform* itemRoot = view ? view->ItemRoot() : nullptr;
        LevelUpMenuItemInitParam param(static_cast<int>(index), itemRoot, LocalizedText::Get(entry.Title),
                                       std::string(entry.IconAddress));
        ILevelUpMenuItemFactory::Created created;
        try {
            created = co_await itemFactory_.Create(std::move(param), ct);
        } catch (const engine::OperationCanceled&) {
            // Cancellation must leave the loop and end the whole opening; the handler below would
            // take it for one failed row and go on.
            throw;
        } catch (const std::exception& error) {
            // The menu still opens without this row: its start button is what lets the run go on.
            engine::Log::Error(fmt::format("the level-up menu could not make its {} row: {}",
                                           KindName(entry.Kind), error.what()));
            continue;
        }
        LevelUpMenuItemView* rowView = created.View.Get();
        if (created.State == nullptr || rowView == nullptr) {
            engine::Log::Error(
                fmt::format("the level-up menu's {} row came without its view", KindName(entry.Kind)));
            continue;
        }
        // The click subscription lives as long as the row's view, and has to be made before
        // created is moved into items_.
        created.State->Clicked().Subscribe([this](int clicked) { OpenBuyDialog(clicked); }).AddTo(*rowView);
        items_[index] = std::move(created);
    }
}

// Reached once, from the opening that made the rows. The delivered values serve only as a signal,
// as RefreshItem reads the text and price through GetStatus.
void LevelUpMenuPresenter::SubscribeValues() {
    // Each delivers its value at once, which fills the rows.
    disposables_.Add(playerStatus_.HpValue().Subscribe([this](int) { RefreshItem(PlayerStatusType::Hp); }));
    disposables_.Add(
        playerStatus_.DeckPower().Subscribe([this](float) { RefreshItem(PlayerStatusType::Deck); }));
    disposables_.Add(
        playerStatus_.CarryOverCount().Subscribe([this](int) { RefreshItem(PlayerStatusType::CarryOver); }));
}

// Each known kind returns from its own case once master data is there. A break leads to the shared
// ending, which fills in the missing-value text and price -1; without master data, Level still
// holds the player's level.
LevelUpMenuPresenter::Status LevelUpMenuPresenter::GetStatus(PlayerStatusType kind) const {
    Status status;
    const Game::MasterManager* master = ApplicationManager::MasterManager();
    switch (kind) {
    case PlayerStatusType::Hp: {
        status.Level = playerStatus_.HpLevel().Value();
        if (master == nullptr) {
            break;
        }
        const Game::PlayerMaster* players = master->PlayerMaster();
        const auto* base = players ? players->GetByIndex(0) : nullptr;
        // The HP table holds additions to the first player row's HP, so a base of 100 and a row of
        // 20 show "120 HP". Without a player row the base counts as 0.
        const int baseHp = base ? base->Hp : 0;
        const auto* table = master->PlayerHpMaster();
        FillStatus(status, FindByLevel(table, status.Level), FindByLevel(table, status.Level + 1),
                   "PlayerHpMaster", HpCurrentFormat, HpNextFormat,
                   [baseHp](const auto& row) { return baseHp + row.Hp; });
        return status;
    }
    case PlayerStatusType::Deck: {
        status.Level = playerStatus_.DeckLevel().Value();
        if (master == nullptr) {
            break;
        }
        const auto* table = master->BattleDeckMaster();
        FillStatus(status, FindByLevel(table, status.Level), FindByLevel(table, status.Level + 1),
                   "BattleDeckMaster", DeckCurrentFormat, DeckNextFormat,
                   [](const auto& row) { return row.DeckPower; });
        return status;
    }
    case PlayerStatusType::CarryOver: {
        status.Level = playerStatus_.CarryOverLevel().Value();
        if (master == nullptr) {
            break;
        }
        const auto* table = master->PlayerCarryOverMaster();
        FillStatus(status, FindByLevel(table, status.Level), FindByLevel(table, status.Level + 1),
                   "PlayerCarryOverMaster", CarryOverCurrentFormat, CarryOverNextFormat,
                   [](const auto& row) { return row.Count; });
        return status;
    }
    default:
        engine::Log::Error(fmt::format("the level-up menu has no status of kind {}", static_cast<int>(kind)));
        break;
    }
    // An unknown kind has already been logged in the default case, so this message is kept to the
    // valid kinds.
    if (master == nullptr && kind >= PlayerStatusType::Hp && kind < PlayerStatusType::Count) {
        engine::Log::Error("the level-up menu has no master data to read the " + std::string(KindName(kind)) +
                           " levels from");
    }
    status.CurrentText = std::string(MissingValueText);
    status.NextText = status.CurrentText;
    status.Price = -1;
    return status;
}

// Does nothing for a row that was not made. A negative price is passed on as maxed, which disables
// the row's button.
void LevelUpMenuPresenter::RefreshItem(PlayerStatusType kind) {
    const Status status = GetStatus(kind);
    if (!itemsReady_) {
        return;
    }
    if (LevelUpMenuItemView* row = Item(static_cast<int>(kind)).View.Get()) {
        row->SetStatusText(status.CurrentText, status.Price < 0);
    }
}

// The status is worked out at the click, so the dialog gets the level and price of that moment:
// the current level's number with the price of the next one.
void LevelUpMenuPresenter::OpenBuyDialog(int index) {
    if (index < 0 || index >= static_cast<int>(Entries.size())) {
        engine::Log::Error(fmt::format("the level-up menu has no row {}", index));
        return;
    }
    const Entry& entry = Entries[static_cast<std::size_t>(index)];
    const Status status = GetStatus(entry.Kind);
    // A top level has nothing to sell: offering it would buy a level past the last row for -1 coins.
    if (status.Price < 0) {
        engine::Log::Warning(
            fmt::format("the {} upgrade is at its top level; nothing to buy", KindName(entry.Kind)));
        return;
    }
    buyState_.Show(entry.Kind, status.Level, LocalizedText::Get(entry.Title),
                   LocalizedText::Get(entry.Explanation), std::string(entry.IconAddress), status.CurrentText,
                   status.NextText, status.Price);
}

// Writes the level and value of the requested row together: a request for level 3 finds the row
// with ID 3 and stores 3 with its value. The Hp passed on is the row's own, without the base that
// GetStatus adds for display. When the table or row is missing, the player's status stays
// unchanged.
void LevelUpMenuPresenter::ApplyLevelUp(PlayerStatusType kind, int newLevel) {
    const Game::MasterManager* master = ApplicationManager::MasterManager();
    if (master == nullptr) {
        engine::Log::Error("the level-up menu has no master data to apply a level-up from");
        return;
    }
    // Found by ID: a level is the ID of its row. A missing row is logged by the lookup.
    switch (kind) {
    case PlayerStatusType::Hp:
        if (const auto* table = master->PlayerHpMaster()) {
            if (const auto* row = table->GetById(newLevel)) {
                playerStatus_.SetHp(row->ID, row->Hp);
            }
        }
        break;
    case PlayerStatusType::Deck:
        if (const auto* table = master->BattleDeckMaster()) {
            if (const auto* row = table->GetById(newLevel)) {
                playerStatus_.SetDeck(row->ID, row->DeckPower);
            }
        }
        break;
    case PlayerStatusType::CarryOver:
        if (const auto* table = master->PlayerCarryOverMaster()) {
            if (const auto* row = table->GetById(newLevel)) {
                playerStatus_.SetCarryOver(row->ID, row->Count);
            }
        }
        break;
    default:
        engine::Log::Error(
            fmt::format("the level-up menu cannot apply a level-up of kind {}", static_cast<int>(kind)));
        break;
    }
}

} // namespace Orrin::Game::Quillon::Battle
