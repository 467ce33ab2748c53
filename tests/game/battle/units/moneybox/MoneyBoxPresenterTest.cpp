#include "game/battle/units/moneybox/MoneyBoxPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxTestSupport.h"

namespace {

using namespace moneyboxtest;
using Battle::MoneyBoxPresenter;
using Battle::MoneyBoxState;

// The money box as the battle drives it: the state's requests reach the view through the presenter.
class MoneyBoxPresenterTest : public MoneyBoxFixture {
protected:
    MoneyBoxPresenterTest() { presenter = std::make_unique<MoneyBoxPresenter>(*box, state); }
    ~MoneyBoxPresenterTest() override {
        if (presenter) {
            presenter->Dispose();
        }
    }

    // What the battle does for a defeated enemy: count the coin, then fly it.
    void Kill() {
        state.Add(1, false);
        state.ShootCoin(state.Money().Value(), EnemyPosition());
    }
    int StepUntilShown(const std::string& text, int limit = 64 * 5) {
        int frames = 0;
        while (MoneyText() != text && frames < limit) {
            Step(Frame);
            ++frames;
        }
        return frames;
    }

    MoneyBoxState state;
    std::unique_ptr<MoneyBoxPresenter> presenter;
};

TEST_F(MoneyBoxPresenterTest, TheSavedMoneyShowsAtOnceWithoutRolling) {
    state.Set(250);
    EXPECT_EQ(box->ShownMoney(), 250);
    EXPECT_EQ(MoneyText(), "250");
}

TEST_F(MoneyBoxPresenterTest, AKillCountsAtOnceAndTheBoxRollsOneStepWhenItsCoinArrives) {
    state.Set(250);
    Kill();
    EXPECT_EQ(state.Money().Value(), 251);
    EXPECT_EQ(BusyCoins(), 1);
    while (BusyCoins() > 0) {
        Step(Frame);
        if (BusyCoins() > 0) {
            ASSERT_EQ(MoneyText(), "250"); // nothing shows before the coin lands
        }
    }
    // The arrival sets the target, and the box rolls the one unit in that same frame.
    EXPECT_EQ(MoneyText(), "251");
    Steps(5, Frame);
    EXPECT_EQ(MoneyText(), "251");
}

TEST_F(MoneyBoxPresenterTest, TwoQuickKillsShowTheLaterAmountWithTheFirstArrival) {
    state.Set(251);
    Kill();
    Steps(2, Frame);
    Kill();
    ASSERT_EQ(BusyCoins(), 2);
    while (BusyCoins() == 2) {
        Step(Frame);
    }
    // The first coin is in and the display heads for 253, one unit a frame.
    EXPECT_EQ(MoneyText(), "252");
    Step(Frame);
    EXPECT_EQ(MoneyText(), "253");
}

struct SpendCase {
    const char* name;
    int spend;
    int frames;          // frames of 1/64 s until the display shows the new amount
    const char* halfway; // what it shows after half of them
};

class MoneyBoxSpending : public MoneyBoxPresenterTest, public testing::WithParamInterface<SpendCase> {};

// Under 30 the display steps one unit a frame; farther, it rolls linearly over one second.
TEST_P(MoneyBoxSpending, RollsDownToTheNewAmount) {
    state.Set(251);
    state.Add(-GetParam().spend, true);
    EXPECT_EQ(state.Money().Value(), 251 - GetParam().spend);
    EXPECT_EQ(MoneyText(), "251");
    Steps(GetParam().frames / 2, Frame);
    EXPECT_EQ(MoneyText(), GetParam().halfway);
    EXPECT_EQ(StepUntilShown(std::to_string(251 - GetParam().spend)),
              GetParam().frames - GetParam().frames / 2);
    Steps(10, Frame);
    EXPECT_EQ(MoneyText(), std::to_string(251 - GetParam().spend));
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyBoxSpending,
                         testing::Values(SpendCase{"Twenty", 20, 20, "241"},
                                         SpendCase{"Hundred", 100, 64, "201"},
                                         SpendCase{"AllOfIt", 251, 64, "125"}),
                         [](const testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

TEST_F(MoneyBoxPresenterTest, ACoinWithoutAPoolShowsItsAmountAtOnce) {
    state.Set(250);
    engine::LogCapture capture;
    box->SetFields(box->MoneyValueText(), nullptr, box->DropLine());
    Kill();
    Step(Frame);
    EXPECT_EQ(MoneyText(), "251");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no coin pool"), 1u);
}

TEST_F(MoneyBoxPresenterTest, DisposingEndsTheWiringAndTheStateButACoinInFlightStillLands) {
    state.Set(250);
    Kill();
    Steps(5, Frame);
    presenter->Dispose();
    presenter->Dispose(); // once only
    state.Set(999);       // disposed: notifies nobody
    EXPECT_EQ(MoneyText(), "250");
    presenter.reset();
    StepUntilAllLanded();
    Step(Frame);
    EXPECT_EQ(MoneyText(), "251");
}

TEST_F(MoneyBoxPresenterTest, ADestroyedViewIgnoresTheStateQuietly) {
    engine::LogCapture capture;
    engine::SceneObject::Destroy(box->GetSceneObject());
    Step(Frame);
    state.Set(10);
    Kill();
    Steps(5, Frame);
    EXPECT_TRUE(capture.Entries().empty());
}

} // namespace
