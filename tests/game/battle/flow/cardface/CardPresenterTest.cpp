/*
 * Checks what a card face shows and how it and its state end together. Each test makes a face
 * through the fixture and compares the CardView found under the cell with the CardState it got
 * back. Control runs both ways: values set on the state switch the view's marks, a destroy request
 * on the state removes the view, and the end of the view disposes the state.
 */
#include "game/battle/flow/cardface/CardPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "CardFaceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using cardfacetest::CardFaceFixture;

constexpr int SwordLevel1 = 101; // damage 12, price 2, levels up to 102

class CardFace : public CardFaceFixture {};

TEST_F(CardFace, ShowsItsCardFirstUnderTheCellStretchedOverItWithNoMarks) {
    // Made before the face, so a face simply added at the end would be the second child and FaceIn
    // would not find it.
    engine::SceneObject::CreateUI("CellBadge", cardRoot); // the cell's own child stays in front
    std::shared_ptr<CardState> state = CreateNow(SwordLevel1);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->CardId(), SwordLevel1);
    EXPECT_EQ(state->Index(), 0);

    CardView* view = FaceIn(*cardRoot);
    ASSERT_NE(view, nullptr) << "the face is the cell's first child";
    const engine::RectTransform& rect = *view->GetSceneObject().GetRectTransform();
    // Anchors at opposite corners with zero offsets make the face fill its cell whatever size the
    // cell has.
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.OffsetMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.OffsetMax(), engine::Vector2(0.0f, 0.0f));

    EXPECT_EQ(view->GetText(CardTextSlot::Level)->GetText(), "Lv");
    EXPECT_EQ(view->GetText(CardTextSlot::LevelValue)->GetText(), "1");
    EXPECT_EQ(view->GetText(CardTextSlot::Damage)->GetText(), "ATK 12");
    EXPECT_EQ(view->GetText(CardTextSlot::Price)->GetText(), "2");

    // The focus mark is an image that is enabled or disabled, while the other two are whole
    // objects switched on and off.
    EXPECT_FALSE(view->GetImage(CardImageSlot::FocusFrame)->Enabled());
    EXPECT_FALSE(view->KeepObject()->ActiveSelf());
    EXPECT_FALSE(view->SellingPriceObject()->ActiveSelf());

    Step(); // the icon arrives a frame after Setup
    engine::ui::Image& icon = *view->GetImage(CardImageSlot::Content);
    ASSERT_NE(icon.GetSprite(), nullptr);
    EXPECT_EQ(icon.GetSprite()->Address(), "art/card_sword_1");
    EXPECT_EQ(icon.GetSceneObject().GetRectTransform()->SizeDelta(), engine::Vector2(128.0f, 128.0f));
}

TEST_F(CardFace, ItsMarksFollowTheState) {
    std::shared_ptr<CardState> state = CreateNow(SwordLevel1);
    ASSERT_NE(state, nullptr);
    CardView& view = *FaceIn(*cardRoot);

    // No frame is stepped between setting and checking, so each mark has to change inside
    // SetValue.
    state->Focus().SetValue(true);
    state->KeepVisible().SetValue(true);
    state->SellingPriceVisible().SetValue(true);
    EXPECT_TRUE(view.GetImage(CardImageSlot::FocusFrame)->Enabled());
    EXPECT_TRUE(view.KeepObject()->ActiveSelf());
    EXPECT_TRUE(view.SellingPriceObject()->ActiveSelf());

    state->Focus().SetValue(false);
    state->KeepVisible().SetValue(false);
    state->SellingPriceVisible().SetValue(false);
    EXPECT_FALSE(view.GetImage(CardImageSlot::FocusFrame)->Enabled());
    EXPECT_FALSE(view.KeepObject()->ActiveSelf());
    EXPECT_FALSE(view.SellingPriceObject()->ActiveSelf());
}

TEST_F(CardFace, ADestroyRequestDestroysTheViewItsMovedMarkAndIconAndDisposesTheState) {
    // Half as large again as the usual 200 by 280 cell, with the same proportions.
    engine::SceneObject& wide = Cell("PickupCell", {0.0f, 0.0f}, {300.0f, 420.0f});
    std::shared_ptr<CardState> state = CreateNow(SwordLevel1, &wide);
    ASSERT_NE(state, nullptr);
    Steps(2); // the icon comes in and the face fits, moving its price mark out beside it
    // The face and its price mark, which is now a child of the cell itself. Destroying the face
    // alone would therefore leave the mark behind.
    ASSERT_EQ(wide.ChildCount(), 2u);
    EXPECT_EQ(engine::Assets::HandleCount("art/card_sword_1"), 1);

    // Starts only now, so that it holds just what the destroy requests log.
    engine::LogCapture capture;
    state->RequestDestroy();
    state->RequestDestroy(); // a second request in the same frame finds no view any more
    Step();
    EXPECT_EQ(wide.ChildCount(), 0u) << "the face and its moved-out mark are gone";
    // The test's shared pointer keeps the state object alive, so it can still be asked after its
    // disposal.
    EXPECT_TRUE(state->IsDisposed());
    EXPECT_EQ(engine::Assets::HandleCount("art/card_sword_1"), 0) << "the icon's handle went with it";
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(CardFace, ADestroyRequestAfterTheCellDestroyedTheViewDoesNothing) {
    std::shared_ptr<CardState> state = CreateNow(SwordLevel1);
    ASSERT_NE(state, nullptr);
    // Destroys the view directly, without going through the state, as a cell clearing its children
    // would.
    engine::SceneObject::Destroy(cardRoot->Child(0));
    Step();
    EXPECT_EQ(cardRoot->ChildCount(), 0u);
    EXPECT_TRUE(state->IsDisposed()) << "the face's end disposed its state";

    engine::LogCapture capture;
    // The state is already disposed, and a late request must neither fail nor log.
    state->RequestDestroy();
    Step();
    EXPECT_TRUE(capture.Entries().empty());
}

// Cards whose next-level id is negative, zero or positive.
constexpr const char* LevelUpCards = R"({"Rows": [
    {"ID": 1, "AssetLabel": "art/card_sword_1", "Level": 1, "AttackAssetLabel": "attack/sword_1", "Damage": 1,
     "AttackType": 0, "MoveType": 0, "RotateSpeed": 0.0, "LevelUpCardID": -1, "SellingPrice": 1, "SoundId": 8},
    {"ID": 2, "AssetLabel": "art/card_sword_1", "Level": 1, "AttackAssetLabel": "attack/sword_1", "Damage": 1,
     "AttackType": 0, "MoveType": 0, "RotateSpeed": 0.0, "LevelUpCardID": 0, "SellingPrice": 1, "SoundId": 8},
    {"ID": 3, "AssetLabel": "art/card_sword_1", "Level": 1, "AttackAssetLabel": "attack/sword_1", "Damage": 1,
     "AttackType": 0, "MoveType": 0, "RotateSpeed": 0.0, "LevelUpCardID": 1, "SellingPrice": 1, "SoundId": 8},
    {"ID": 4, "AssetLabel": "art/card_sword_1", "Level": 1, "AttackAssetLabel": "attack/sword_1", "Damage": 1,
     "AttackType": 0, "MoveType": 0, "RotateSpeed": 0.0, "LevelUpCardID": 7, "SellingPrice": 1, "SoundId": 8}]})";

// The next-level id repeats the value in the table above and is used only to name the test, so the
// two must be kept in step.
struct BadgeCase {
    int cardId;
    int levelUpCardId;
    bool isMax;
};

class CardFaceBadge : public CardFaceFixture, public testing::WithParamInterface<BadgeCase> {
protected:
    CardFaceBadge() : CardFaceFixture({{"CardMaster", LevelUpCards}}) {}
};

// Both objects are checked, so exactly one of the two badges is active. Card 4 points to level-up
// id 7, which has no row in the table, and still counts as having a next level: the sign of the id
// decides, not a lookup.
TEST_P(CardFaceBadge, ShowsTheMaxBadgeExactlyWithoutANextLevel) {
    std::shared_ptr<CardState> state = CreateNow(GetParam().cardId);
    ASSERT_NE(state, nullptr);
    CardView& view = *FaceIn(*cardRoot);
    EXPECT_EQ(view.LevelMaxObject()->ActiveSelf(), GetParam().isMax);
    EXPECT_EQ(view.LevelObject()->ActiveSelf(), !GetParam().isMax);
}

INSTANTIATE_TEST_SUITE_P(LevelUpCardIds, CardFaceBadge,
                         testing::Values(BadgeCase{1, -1, true}, BadgeCase{2, 0, true},
                                         BadgeCase{3, 1, false}, BadgeCase{4, 7, false}),
                         [](const testing::TestParamInfo<BadgeCase>& info) {
                             // Test names may not hold a minus sign, so -1 becomes "Negative". The
                             // positive ids keep their number, "Positive1" and "Positive7",
                             // because names must also be unique.
                             const int id = info.param.levelUpCardId;
                             return id < 0 ? "Negative"
                                           : (id == 0 ? "Zero" : "Positive" + std::to_string(id));
                         });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
