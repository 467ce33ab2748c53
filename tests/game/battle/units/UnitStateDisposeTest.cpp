// Every state of the battle's units is disposed twice in a normal run: by its presenter when the view
// goes, and by whoever else holds it at the scope's end. The second Dispose must do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/PlayerState.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// One state under test: every stream subscribed, counting values and completions.
struct Probe {
    std::shared_ptr<void> state;
    std::vector<engine::Subscription> subs;
    int values = 0;
    int completions = 0;
    int streams = 0;
    std::function<void()> dispose;
    std::function<void()> pokeEveryOperation;

    template <class Source> void Watch(const Source& source) {
        ++streams;
        subs.push_back(source.Subscribe([this](const auto&) { ++values; }, [this] { ++completions; }));
    }
};

std::unique_ptr<Probe> PlayerProbe() {
    auto probe = std::make_unique<Probe>();
    auto state = std::make_shared<PlayerState>();
    state->SetHp(100, 100.0f);
    probe->Watch(state->Status());
    probe->Watch(state->MaxHp());
    probe->Watch(state->Hp());
    probe->Watch(state->HpRate());
    probe->Watch(state->IdleRequest());
    probe->Watch(state->AttackRequest());
    probe->Watch(state->WalkRequest());
    probe->dispose = [state] { state->Dispose(); };
    probe->pokeEveryOperation = [state] {
        state->SetHp(50, 20.0f);
        state->SetMaxHp(80);
        state->ApplyDamage(30.0f);
        state->PlayIdle();
        state->PlayAttack();
        state->PlayWalk();
    };
    probe->state = state;
    return probe;
}

std::unique_ptr<Probe> EnemyProbe() {
    auto probe = std::make_unique<Probe>();
    auto state = std::make_shared<EnemyState>(5, 40.0f, 3);
    probe->Watch(state->Phase());
    probe->Watch(state->Hp());
    probe->Watch(state->HpRate());
    probe->Watch(state->Position());
    probe->Watch(state->OnAttack());
    probe->dispose = [state] {
        state->Dispose();
        EXPECT_TRUE(state->IsDisposed());
    };
    probe->pokeEveryOperation = [state] {
        state->SetPhase(EnemyPhase::Move);
        state->SetPosition({1.0f, 1.0f, 0.0f});
        state->NotifyAttack();
        state->TakeDamage(50.0f);
    };
    probe->state = state;
    return probe;
}

std::unique_ptr<Probe> MoneyBoxProbe() {
    auto probe = std::make_unique<Probe>();
    auto state = std::make_shared<MoneyBoxState>();
    probe->Watch(state->Money());
    probe->Watch(state->DisplayUpdated());
    probe->Watch(state->CoinShot());
    probe->dispose = [state] { state->Dispose(); };
    probe->pokeEveryOperation = [state] {
        state->Set(10);
        state->Add(5, true);
        state->ShootCoin(15, engine::Vector3::Zero());
    };
    probe->state = state;
    return probe;
}

std::unique_ptr<Probe> BackgroundProbe() {
    auto probe = std::make_unique<Probe>();
    auto state = std::make_shared<BattleBgState>();
    probe->Watch(std::as_const(*state).ScrollStatus());
    probe->Watch(state->BgIdChanged());
    probe->dispose = [state] { state->Dispose(); };
    probe->pokeEveryOperation = [state] {
        state->StartScroll();
        state->ChangeBg(2);
    };
    probe->state = state;
    return probe;
}

struct DisposeCase {
    const char* name;
    std::unique_ptr<Probe> (*make)();
};
void PrintTo(const DisposeCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitStateDispose : public testing::TestWithParam<DisposeCase> {};

TEST_P(UnitStateDispose, CompletesEveryStreamOnceAndSilencesLaterOperations) {
    std::unique_ptr<Probe> probe = GetParam().make();
    probe->values = 0;
    probe->dispose();
    EXPECT_EQ(probe->completions, probe->streams);
    probe->dispose();
    EXPECT_EQ(probe->completions, probe->streams);
    probe->pokeEveryOperation();
    EXPECT_EQ(probe->values, 0);
    EXPECT_EQ(probe->completions, probe->streams);
}

INSTANTIATE_TEST_SUITE_P(States, UnitStateDispose,
                         testing::Values(DisposeCase{"PlayerState", PlayerProbe},
                                         DisposeCase{"EnemyState", EnemyProbe},
                                         DisposeCase{"MoneyBoxState", MoneyBoxProbe},
                                         DisposeCase{"BattleBgState", BackgroundProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
