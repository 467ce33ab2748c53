// The level-up buy dialog on the battle canvas: affordability decided when it opens (equal money is
// enough), the purchase checked again when the buy button is clicked, and closing that buys and
// spends nothing.
#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/levelup/ShopTestSupport.h"
#include "game/sound/SoundEffectId.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::SoundEffectId;
using shoptest::ShopFixture;

class LevelUpMenuBuyTest : public ShopFixture {
protected:
    // The HP offer of level 2 (18 coins), as the menu makes it.
    void OfferHp(int price = 18) {
        BuyState().Show(PlayerStatusType::Hp, 2, "Max HP", "More HP for the knight", "art/levelup_icon_hp",
                        "120 HP", "145 HP", price);
    }
    int boughtCount = 0;
    engine::Subscription CountBuys() {
        return BuyState().Bought().Subscribe([this](PlayerStatusType) { ++boughtCount; });
    }
};

struct AffordCase {
    const char* Name;
    int Money;
    int Price;
    bool Masked;
};

class LevelUpMenuBuyAfford : public LevelUpMenuBuyTest, public testing::WithParamInterface<AffordCase> {};

TEST_P(LevelUpMenuBuyAfford, TheMaskCoversTheBuyButtonExactlyWhenTheMoneyFallsShort) {
    const AffordCase& c = GetParam();
    Open({.HpLevel = 2, .Money = c.Money});
    OfferHp(c.Price);
    ASSERT_TRUE(BuyView().GetSceneObject().ActiveSelf());
    EXPECT_EQ(BuyView().DisableMask()->Enabled(), c.Masked);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelUpMenuBuyAfford,
                         testing::Values(AffordCase{"EqualMoney", 18, 18, false},
                                         AffordCase{"OneShort", 17, 18, true},
                                         AffordCase{"Plenty", 500, 18, false},
                                         AffordCase{"NegativePrice", 500, -1, true}),
                         [](const testing::TestParamInfo<AffordCase>& info) { return info.param.Name; });

TEST_F(LevelUpMenuBuyTest, TheBuyIsCheckedAgainWhenClicked) {
    Open({.HpLevel = 2, .Money = 18});
    auto buys = CountBuys();
    OfferHp();
    ASSERT_FALSE(BuyView().DisableMask()->Enabled());
    // The money drops while the dialog is open: the click buys nothing and the dialog stays.
    Money().Add(-5, false);
    engine::LogCapture capture;
    BuyView().BuyButton()->Press();
    EXPECT_EQ(boughtCount, 0);
    EXPECT_EQ(Money().Money().Value(), 13);
    EXPECT_EQ(Status().HpLevel().Value(), 2);
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Show);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "nothing is bought"), 1u);

    // Nor is an offer of a negative price ever bought, whatever the money.
    Money().Add(1000, false);
    BuyState().Mode().SetValue(LevelUpMenuBuyDisplayMode::Hide);
    OfferHp(-1);
    BuyView().BuyButton()->Press();
    EXPECT_EQ(boughtCount, 0);
    EXPECT_EQ(Money().Money().Value(), 1013);
    EXPECT_EQ(Status().HpLevel().Value(), 2);
}

TEST_F(LevelUpMenuBuyTest, ClosingPlaysTheCancelSoundAndBuysNothing) {
    Open({.HpLevel = 2, .Money = 100});
    auto buys = CountBuys();
    OfferHp();
    BuyView().CloseButton()->Press();
    EXPECT_EQ(Playing(SoundEffectId::SE_ButtonCancel), 1);
    EXPECT_EQ(Playing(SoundEffectId::SE_ButtonPush), 0);
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    EXPECT_FALSE(BuyView().GetSceneObject().ActiveSelf());
    EXPECT_EQ(boughtCount, 0);
    EXPECT_EQ(Money().Money().Value(), 100);
    EXPECT_EQ(Status().HpLevel().Value(), 2);
    // A click that reaches the closed dialog's buy button buys nothing either.
    BuyView().BuyButton()->Press();
    EXPECT_EQ(boughtCount, 0);
}

TEST_F(LevelUpMenuBuyTest, BuyingPlaysTheButtonSoundAndAShowWhileOpenChangesNothingOnScreen) {
    Open({.HpLevel = 2, .Money = 100});
    OfferHp();
    // The offer is stored, but the open dialog keeps what it shows.
    BuyState().Show(PlayerStatusType::Deck, 1, "Card speed", "Faster cards", "art/levelup_icon_speed",
                    "x1.00", "x1.15", 12);
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::BeforeStatus), "120 HP");
    EXPECT_EQ(BuyState().Kind(), PlayerStatusType::Deck);
    BuyView().BuyButton()->Press();
    EXPECT_EQ(Playing(SoundEffectId::SE_ButtonPush), 1);
    EXPECT_EQ(Status().DeckLevel().Value(), 2) << "the stored offer is what is bought";
    EXPECT_EQ(Money().Money().Value(), 88);
}

TEST_F(LevelUpMenuBuyTest, DisposingClearsTheViewsActionsAndTheState) {
    Open({.HpLevel = 2, .Money = 100});
    OfferHp();
    auto& presenter = Resolve<LevelUpMenuBuyPresenter>();
    presenter.Dispose();
    presenter.Dispose();
    BuyView().BuyButton()->Press();
    EXPECT_EQ(Status().HpLevel().Value(), 2);
    EXPECT_EQ(Money().Money().Value(), 100);
    EXPECT_TRUE(BuyState().Mode().IsDisposed());
}

} // namespace
