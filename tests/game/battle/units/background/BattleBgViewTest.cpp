/*
 * Drives the background view directly, without state or presenter, through loading, resizing,
 * tiling, scrolling and being destroyed. Tests register a sprite of a chosen size under an id, ask
 * the view for that id and step frames until the load has landed. Scroll tests hand over an end
 * action with Setup before they start the scroll, and count its calls in the fixture. Frames of
 * 1/64 s add up exactly, so offsets can be compared for equality and the end of a scroll pinned to
 * its 96th frame.
 */
#include "game/battle/units/background/BattleBgView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/background/BattleBgTestSupport.h"

namespace {

using namespace bgtest;
using Battle::BattleBgView;
using Battle::BattleClocks;

class BattleBgViewTest : public BattleBgFixture {
protected:
    // Changes to a sprite of the given size and lets the load finish.
    void ChangeTo(int bgId, float width, float height) {
        // Registered first, because the view finds the sprite by the address made from this id.
        RegisterSprite(bgId, width, height);
        view->ChangeBg(bgId);
        Steps(2, Frame);
    }
    // A link object under the background, `at` from its centre.
    engine::RectTransform& AddLink(engine::Vector3 at) {
        engine::SceneObject& link = engine::SceneObject::CreateUI("Gate", &view->GetSceneObject());
        link.GetRectTransform()->SetLocalPosition(at);
        // SetFields takes the image and the link together, so the present image is passed back in
        // to keep it.
        view->SetFields(view->BgImage(), link.GetRectTransform());
        return *link.GetRectTransform();
    }
    // Raised by the end action that a test passes to Setup.
    int ends = 0;
};

TEST_F(BattleBgViewTest, TheBackgroundDrawsWithARepeatingMaterialOfItsOwnCentredWhereItStood) {
    // One material before any sprite is loaded through ChangeBg; the two side tiles bring it to
    // three.
    ASSERT_EQ(view->Materials().size(), 1u);
    EXPECT_EQ(view->BgImage()->GetMaterial(), view->Materials().front());
    // Scrolling pushes the texture coordinates past the edge: at an offset of 0.5 the image reads
    // from 0.5 to 1.5, and only a repeating texture fills the second half with the picture's
    // start.
    EXPECT_EQ(view->Materials().front()->wrapModeU, engine::TextureWrapMode::Repeat);
    EXPECT_EQ(Own().AnchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(Own().AnchorMax(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(Own().Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_NEAR(Own().Rect().height, Battle::MainCanvasTemplate::BattleBgHeight, 1e-3f);
    EXPECT_NEAR(Own().LocalPosition().y, Battle::MainCanvasTemplate::BattleBgPosition.y, 1e-3f);
}

// Half-way through a walk every material is scrolled half a texture and the link object is
// half-way home; at the end the link stands at the origin and the end action runs once.
TEST_F(BattleBgViewTest, AScrollMovesEveryTextureOneWidthOverOneAndAHalfSecondsOfTheUnitClock) {
    // Loading a sprite creates the side tiles, so that there are three materials to scroll and not
    // just the background's own.
    ChangeTo(50, 1024.0f, 768.0f);
    ASSERT_EQ(view->Materials().size(), 3u);
    engine::RectTransform& link = AddLink({300.0f, -120.0f, 0.0f});
    view->Setup([this] { ++ends; });
    view->StartScroll();
    Steps(48, Frame); // 0.75 s
    for (const auto& material : view->Materials()) {
        EXPECT_EQ(material->mainTextureOffset, engine::Vector2(0.5f, 0.0f));
    }
    // Half of the 1.5 s has passed, so the link has covered half its way: 300 to 150 and -120 to
    // -60.
    EXPECT_NEAR(link.LocalPosition().x, 150.0f, 1e-3f);
    EXPECT_NEAR(link.LocalPosition().y, -60.0f, 1e-3f);
    EXPECT_EQ(ends, 0);

    // A paused clock freezes the scroll.
    BattleClocks::UnitClock().SetPaused(true);
    // 64 frames are 1 s, longer than the 0.75 s left, so a scroll that ignored the pause would
    // have ended here.
    Steps(64, Frame);
    EXPECT_EQ(view->Materials().back()->mainTextureOffset, engine::Vector2(0.5f, 0.0f));
    BattleClocks::UnitClock().SetPaused(false);

    // 48 and 47 frames make 95, one short of the end. The paused frames do not count.
    Steps(47, Frame);
    EXPECT_EQ(ends, 0);
    Step(Frame);
    EXPECT_EQ(ends, 1);
    // The materials keep a whole width, which shows as none; the next scroll starts from 0.
    EXPECT_EQ(view->Materials().front()->mainTextureOffset, engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(view->TextureOffset(), engine::Vector2(0.0f, 0.0f));
    EXPECT_NEAR(link.LocalPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(link.LocalPosition().y, 0.0f, 1e-5f);

    // A second walk leaves the link at home.
    view->StartScroll();
    Steps(24, Frame);
    // 24 of 96 frames give 0.25. Had the scroll gone on from the offset left in the material, this
    // would be 1.25.
    EXPECT_EQ(view->Materials().front()->mainTextureOffset, engine::Vector2(0.25f, 0.0f));
    EXPECT_NEAR(link.LocalPosition().x, 0.0f, 1e-5f);
    Steps(72, Frame);
    EXPECT_EQ(ends, 2);
}

TEST_F(BattleBgViewTest, WithoutALinkObjectTheScrollOnlyMovesTheTextures) {
    view->Setup([this] { ++ends; });
    const engine::Vector3 before = Own().LocalPosition();
    view->StartScroll();
    Steps(96, Frame);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Own().LocalPosition(), before);
}

TEST_F(BattleBgViewTest, ASpriteKeepsTheHeightTakesItsAspectAndGetsATileOnEachSide) {
    // A background 800 high and a sprite of 2048 x 1024.
    Own().SetSizeDelta({1000.0f, 800.0f});
    // Taken in world space before the change, to show that the resize works around the centre.
    const engine::Vector3 centre = Own().Position();
    ChangeTo(51, 2048.0f, 1024.0f);
    // The height of 800 stays and the width follows the sprite: 800 * 2048 / 1024 = 1600.
    EXPECT_EQ(Own().SizeDelta(), engine::Vector2(1600.0f, 800.0f));
    EXPECT_TRUE(engine::Vector3::Distance(Own().Position(), centre) < 1e-5f);
    // Tiles stand exactly one width away, so the edges meet: the background spans -800 to 800 and
    // the left tile -2400 to -800.
    const std::array<std::pair<std::string_view, float>, 2> tiles{
        {{BattleBgView::LeftTileName, -1600.0f}, {BattleBgView::RightTileName, 1600.0f}}};
    for (const auto& [name, x] : tiles) {
        SCOPED_TRACE(name);
        engine::SceneObject* tile = Child(name);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetRectTransform()->SizeDelta(), engine::Vector2(1600.0f, 800.0f));
        EXPECT_NEAR(tile->GetRectTransform()->AnchoredPosition().x, x, 1e-2f);
        EXPECT_NEAR(tile->GetRectTransform()->AnchoredPosition().y, 0.0f, 1e-2f);
        auto* image = tile->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetSprite(), view->BgImage()->GetSprite());
        EXPECT_EQ(image->GetMaterial()->wrapModeU, engine::TextureWrapMode::Repeat);
    }
    // The tiles share the background's sprite, but each adds a material to the list that the
    // scroll moves.
    EXPECT_EQ(view->Materials().size(), 3u);
}

// With registered false, no sprite is put under the id and the sizes go unused.
struct BrokenBgCase {
    const char* name;
    bool registered;
    float width;
    float height;
};

class BattleBgBroken : public BattleBgViewTest, public testing::WithParamInterface<BrokenBgCase> {};

// A sprite that cannot give an aspect (no height, or no width), or no sprite at all, leaves the
// background as it was: same picture, same size, no tiles, and one log line.
TEST_P(BattleBgBroken, KeepsTheOldBackgroundWithOneLogLine) {
    // A copy of the pointer, so the comparison below is with the sprite shown before the request.
    const auto before = view->BgImage()->GetSprite();
    const engine::Vector2 size = Own().SizeDelta();
    // Opened after the fixture's setup, so the counts below cover only this change.
    engine::LogCapture capture;
    if (GetParam().registered) {
        RegisterSprite(60, GetParam().width, GetParam().height);
    }
    view->ChangeBg(60);
    Steps(3, Frame);
    EXPECT_EQ(view->BgImage()->GetSprite(), before);
    EXPECT_EQ(Own().SizeDelta(), size);
    EXPECT_EQ(Child(BattleBgView::LeftTileName), nullptr);
    EXPECT_EQ(view->Materials().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "background 60"), 1u);
    // Together with the line above: one error that names the background, and nothing else logged
    // beside it.
    EXPECT_EQ(capture.Entries().size(), 1u) << capture.Entries().back().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleBgBroken,
                         testing::Values(BrokenBgCase{"ZeroHeight", true, 1024.0f, 0.0f},
                                         BrokenBgCase{"ZeroWidth", true, 0.0f, 768.0f},
                                         BrokenBgCase{"Missing", false, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<BrokenBgCase>& info) { return info.param.name; });

TEST_F(BattleBgViewTest, DestroyingTheViewMidScrollEndsItWithoutAnEndAction) {
    view->Setup([this] { ++ends; });
    view->StartScroll();
    Steps(20, Frame);
    // 20 of the 96 frames have run. The 120 that follow would be more than enough to finish the
    // scroll if it were still going.
    engine::SceneObject::Destroy(view->GetSceneObject());
    Steps(120, Frame);
    EXPECT_EQ(ends, 0);
}

TEST_F(BattleBgViewTest, DestroyingTheViewDuringALoadChangesNothing) {
    RegisterSprite(52, 512.0f, 256.0f);
    // The delay keeps the load pending when the view is destroyed; the five frames below let it
    // come in with no view left to take it.
    engine::Assets::SetLatencyFrames(2);
    engine::LogCapture capture;
    view->ChangeBg(52);
    engine::SceneObject::Destroy(view->GetSceneObject());
    Steps(5, Frame);
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
}

} // namespace
