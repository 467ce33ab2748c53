#include "framework/samples/SampleShopScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/samples/SampleShopPresenter.h"
#include "framework/samples/ShopItem.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"
#include "support/CanvasPicture.h"
#include "support/SampleSceneFixture.h"
#include "support/UiTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::Vector2;
using Scene = Fw::SampleShopScene;

constexpr float kPageWidth = 1000.0f;
const std::vector<std::vector<int>> kGrid{{101, 102, 103}, {104, 105, 106}, {107, 108, 109}, {110}};

// The shop opened by name through the scene manager on a booted framework, played through the
// engine's pointer path on 1/64 s frames (exact in float).
class SampleShopSceneTest : public scenetest::SampleSceneFixture<Scene> {
protected:
    // Opened with two frames: the first page builds its grid, then one layout pass places it.
    void Open() { SampleSceneFixture::Open(2, kFrame); }
    // The page's items row by row, as ids.
    static std::vector<std::vector<int>> Grid(const SceneObject& content) {
        std::vector<std::vector<int>> rows;
        for (const auto& row : content.Children()) {
            EXPECT_EQ(row->Name(), Fw::SampleShopPresenter::kRowName);
            std::vector<int> ids;
            for (const auto& cell : row->Children()) {
                ids.push_back(cell->GetComponent<Fw::ShopItem>()->ItemId());
            }
            rows.push_back(ids);
        }
        return rows;
    }
    static Fw::ShopItem* Item(const SceneObject& content, int id) {
        for (const auto& row : content.Children()) {
            for (const auto& cell : row->Children()) {
                if (auto* item = cell->GetComponent<Fw::ShopItem>(); item && item->ItemId() == id) {
                    return item;
                }
            }
        }
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }
    static bool IsOn(const SceneObject& content, int id) { return Item(content, id)->ItemToggle()->IsOn(); }
    static std::vector<int> OnItems(const SceneObject& content) {
        std::vector<int> on;
        for (int id = 101; id <= 110; ++id) {
            if (IsOn(content, id)) {
                on.push_back(id);
            }
        }
        return on;
    }
};

TEST_F(SampleShopSceneTest, OpensByNameWithTheFirstPageGriddedLockedAndPreselected) {
    engine::LogCapture capture;
    Open();
    EXPECT_EQ(Tabs().TabCount(), 3);
    EXPECT_EQ(Tabs().PageCount(), 3);
    EXPECT_EQ(Tabs().CurrentPage(), 0);
    EXPECT_TRUE(Page(0).ActiveSelf());
    EXPECT_FALSE(Page(1).ActiveSelf());
    EXPECT_FALSE(Page(2).ActiveSelf());

    SceneObject& content = Object(Scene::kContentName); // the first page's
    ASSERT_EQ(content.Parent(), &Page(0));
    EXPECT_EQ(Grid(content), kGrid); // the last row holds 110 alone
    for (int id = 101; id <= 110; ++id) {
        Fw::ShopItem& item = *Item(content, id);
        const bool unlocked = id == 102 || id == 105 || id == 110;
        EXPECT_EQ(item.LockImage()->Enabled(), !unlocked) << id;
        EXPECT_EQ(item.ItemToggle()->Interactable(), unlocked) << id;
        EXPECT_EQ(item.ItemToggle()->Group(), content.GetComponent<engine::ui::ToggleGroup>()) << id;
    }
    EXPECT_EQ(OnItems(content), std::vector<int>{102});

    // Rows lay their items side by side 20 apart at the items' own size, and fit them.
    const SceneObject& first = content.Child(0);
    const auto& layout = *first.GetComponent<engine::ui::HorizontalLayoutGroup>();
    EXPECT_EQ(layout.Spacing(), 20.0f);
    EXPECT_FALSE(layout.ChildControlWidth());
    EXPECT_FALSE(layout.ChildControlHeight());
    EXPECT_EQ(first.GetComponent<engine::ui::ContentSizeFitter>()->HorizontalFit(),
              engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(first.GetRectTransform()->Rect().width, 3 * 240.0f + 2 * 20.0f);
    EXPECT_FLOAT_EQ(content.Child(3).GetRectTransform()->Rect().width, 240.0f);
    EXPECT_FLOAT_EQ(first.Child(0).GetRectTransform()->Rect().width, 240.0f);
    EXPECT_EQ(first.Child(1).GetTransform().LocalScale(), engine::Vector3::One());

    // The other pages are built when they first show.
    EXPECT_EQ(Page(1).Child(0).ChildCount(), 0u);
    EXPECT_EQ(Page(2).Child(0).ChildCount(), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SampleShopSceneTest, TappingAnUnlockedItemSelectsItAloneAndALockedOneCannotBeToggled) {
    Open();
    SceneObject& content = Page(0).Child(0);
    ASSERT_TRUE(pointer->Tap(Item(content, 105)->GetSceneObject()));
    EXPECT_EQ(OnItems(content), std::vector<int>{105});

    for (const int locked : {101, 103, 109}) {
        ASSERT_TRUE(pointer->Tap(Item(content, locked)->GetSceneObject()));
        EXPECT_EQ(OnItems(content), std::vector<int>{105}) << locked;
    }
    // The selected item stays selected when tapped again; another takes the selection over.
    ASSERT_TRUE(pointer->Tap(Item(content, 105)->GetSceneObject()));
    EXPECT_EQ(OnItems(content), std::vector<int>{105});
    ASSERT_TRUE(pointer->Tap(Item(content, 110)->GetSceneObject()));
    EXPECT_EQ(OnItems(content), std::vector<int>{110});
}

TEST_F(SampleShopSceneTest, TabZeroToTwoSlidesThePagesAndBuildsThirdPageOnItsFirstShow) {
    engine::LogCapture capture;
    Open();
    SceneObject& third = Page(2).Child(0);
    ASSERT_EQ(third.ChildCount(), 0u);
    ASSERT_TRUE(pointer->Tap(Tab(2)));
    EXPECT_EQ(Tabs().CurrentPage(), 2);
    EXPECT_TRUE(Page(2).ActiveSelf());
    // The old page heads out to the left, the new one comes in from the right.
    EXPECT_LE(PageX(0), 0.0f);
    const float entering = PageX(2);
    EXPECT_GT(entering, 0.0f);
    EXPECT_LE(entering, 1.1f * kPageWidth);
    Step(kFrame);
    EXPECT_LT(PageX(0), 0.0f);
    EXPECT_LT(PageX(2), entering);
    EXPECT_EQ(Grid(third), kGrid);
    EXPECT_EQ(OnItems(third), std::vector<int>{102});

    Steps(40, kFrame); // past the half-second slide and the hide
    EXPECT_FLOAT_EQ(PageX(2), 0.0f);
    EXPECT_FLOAT_EQ(PageX(0), -1.1f * kPageWidth);
    EXPECT_FALSE(Page(0).ActiveSelf());
    EXPECT_EQ(Page(1).Child(0).ChildCount(), 0u); // never shown, never built

    // The pages are built once: back to the first tab and again to the third, still ten items each.
    ASSERT_TRUE(pointer->Tap(Tab(0)));
    Steps(40, kFrame);
    EXPECT_EQ(Tabs().CurrentPage(), 0);
    EXPECT_FLOAT_EQ(PageX(0), 0.0f);
    ASSERT_TRUE(pointer->Tap(Tab(2)));
    Steps(40, kFrame);
    EXPECT_EQ(Grid(third), kGrid);
    EXPECT_EQ(Grid(Page(0).Child(0)), kGrid);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// What the player sees, drawn by the software renderer one pixel a canvas unit and probed where the
// scene puts its art: the pixels there are the sprites' own.
class SampleShopPicture : public SampleShopSceneTest {
protected:
    engine::Rgba8 At(Vector2 screen) { return picture.At({screen.x - 540.0f, screen.y - 960.0f}); }
    Vector2 CenterOf(const SceneObject& object) {
        Vector2 center;
        EXPECT_TRUE(engine::input::PointerSimulator::CenterOf(object, center)) << object.Name();
        return center;
    }
    // The pixel of the art an image shows, at a point of the sprite (pixels from its bottom-left).
    static engine::Rgba8 ArtPixel(const SceneObject& object, int x, int y) {
        const auto& sprite = object.GetComponent<engine::ui::Image>()->GetSprite();
        EXPECT_NE(sprite, nullptr) << object.Name();
        EXPECT_FALSE(sprite->IsPlaceholder()) << object.Name();
        return sprite->GetTexture()->ToImage().At(x, y);
    }
    static const SceneObject& Part(const Fw::ShopItem& item, std::string_view name) {
        for (const auto& child : item.GetSceneObject().Children()) {
            if (child->Name() == name) {
                return *child;
            }
        }
        ADD_FAILURE() << "no " << name;
        return item.GetSceneObject();
    }

    canvaspicture::CanvasPicture picture{GetEngine(), {1080.0f, 1920.0f}};
};

TEST_F(SampleShopPicture, ShowsTheSelectionFrameOnTheChosenItemAndLocksOverTheLockedOnes) {
    engine::LogCapture capture;
    Open();
    SceneObject& content = Page(0).Child(0);
    ASSERT_TRUE(pointer->Tap(Item(content, 105)->GetSceneObject()));
    Step(kFrame);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(picture.Save("sample-shop.png"));

    // The chosen item: the gold frame at its left edge and the check badge at its top right.
    const Fw::ShopItem& chosen = *Item(content, 105);
    const Vector2 c = CenterOf(chosen.GetSceneObject());
    const SceneObject& check = Part(chosen, Scene::kCheckName);
    const engine::Rgba8 gold = ArtPixel(check, 8, 120);
    EXPECT_GT(gold.r, 200);
    EXPECT_LT(gold.b, 100);
    EXPECT_TRUE(uitest::Near(At({c.x - 112.0f, c.y}), gold));
    const engine::Rgba8 badge = ArtPixel(check, 196, 172);
    EXPECT_GT(badge.g, 120);
    EXPECT_LT(badge.r, 120);
    EXPECT_TRUE(uitest::Near(At({c.x + 76.0f, c.y + 52.0f}), badge));
    // The item it replaced shows no frame: its own cell there.
    const Fw::ShopItem& before = *Item(content, 102);
    const Vector2 b = CenterOf(before.GetSceneObject());
    EXPECT_FALSE(uitest::Near(At({b.x - 112.0f, b.y}), gold));
    EXPECT_FALSE(uitest::Near(At({b.x + 76.0f, b.y + 52.0f}), badge));
    // A locked item: the padlock's gold body over its gem.
    const Fw::ShopItem& locked = *Item(content, 101);
    const Vector2 l = CenterOf(locked.GetSceneObject());
    EXPECT_TRUE(
        uitest::Near(At({l.x - 40.0f, l.y - 20.0f}), ArtPixel(Part(locked, Scene::kLockName), 80, 100)));
    const Vector2 g = CenterOf(Part(chosen, Scene::kIconName));
    EXPECT_TRUE(uitest::Near(At({g.x, g.y + 30.0f}), ArtPixel(Part(chosen, Scene::kIconName), 75, 105)));
    // The first tab is lit, the others are not.
    const engine::Rgba8 lit = At(CenterOf(Tab(0)) + Vector2{-120.0f, 0.0f});
    const engine::Rgba8 dark = At(CenterOf(Tab(1)) + Vector2{-120.0f, 0.0f});
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(dark.r, 160);
}

} // namespace
