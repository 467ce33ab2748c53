// Every state of the battle's units is disposed twice in a normal run: by its presenter when the view
// goes, and by whoever else holds it at the scope's end. The second Dispose must do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/PlayerState.h"
#include "support/StateDisposeProbe.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using battletest::DisposeCase;
using battletest::MakeDisposeProbe;
using battletest::StateDisposeProbe;

// The lambdas capture the shared pointer by value, so the state outlives this function for as long
// as the probe keeps them. The other factories below follow the same pattern: watch the streams,
// then hand over one callable that disposes and one that calls the operations.
std::unique_ptr<StateDisposeProbe> PlayerProbe() {
    auto probe = std::make_unique<StateDisposeProbe>();
    auto state = std::make_shared<PlayerState>();
    // Starts from values other than those used in the poke below (100 and 100 against 50 and 20),
    // so an operation that still got through after the dispose would have something new to send.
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

std::unique_ptr<StateDisposeProbe> EnemyProbe() {
    auto probe = std::make_unique<StateDisposeProbe>();
    auto state = std::make_shared<EnemyState>(5, 40.0f, 3);
    probe->Watch(state->Phase());
    probe->Watch(state->Hp());
    probe->Watch(state->HpRate());
    probe->Watch(state->Position());
    probe->Watch(state->OnAttack());
    probe->dispose = [state] {
        state->Dispose();
        // Checked inside the callable, so the flag is tested after each Dispose the probe makes,
        // the repeated one included.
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

std::unique_ptr<StateDisposeProbe> MoneyBoxProbe() {
    auto probe = std::make_unique<StateDisposeProbe>();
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

std::unique_ptr<StateDisposeProbe> BackgroundProbe() {
    auto probe = std::make_unique<StateDisposeProbe>();
    auto state = std::make_shared<BattleBgState>();
    // The const reference selects the read side of ScrollStatus. On a non-const state the same
    // name gives access that can also be written with SetValue.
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

// Holds nothing itself: each case builds its own probe and state, so no case sees what another has
// disposed.
class UnitStateDispose : public testing::TestWithParam<DisposeCase> {};

TEST_P(UnitStateDispose, CompletesEveryStreamOnceAndSilencesLaterOperations) {
    // The probe is a temporary that lives to the end of this full expression, which keeps the
    // state alive through the whole check.
    GetParam().make()->ExpectIdempotentDispose();
}

// A further state needs a factory like those above and a row here. The row's name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, UnitStateDispose,
                         testing::Values(DisposeCase{"PlayerState", PlayerProbe},
                                         DisposeCase{"EnemyState", EnemyProbe},
                                         DisposeCase{"MoneyBoxState", MoneyBoxProbe},
                                         DisposeCase{"BattleBgState", BackgroundProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
