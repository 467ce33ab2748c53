#include "framework/samples/SampleStageSelectScene.h"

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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/samples/SampleStageSelectPresenter.h"
#include "framework/samples/StageGroup.h"
#include "framework/samples/StageIcon.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"
#include "support/CanvasPicture.h"
#include "support/SampleSceneFixture.h"
#include "support/UiTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;
using engine::Vector2;
using Scene = Fw::SampleStageSelectScene;
using Presenter = Fw::SampleStageSelectPresenter;

constexpr float kPageWidth = 1000.0f;
const std::string kFiller(Presenter::kFillerName);

// The stage select opened by name through the scene manager on a booted framework, played through
// the engine's pointer path on 1/64 s frames (exact in float).
class SampleStageSelectSceneTest : public scenetest::SampleSceneFixture<Scene> {
protected:
    // Opened with two frames: the first page builds its group, then one layout pass places it.
    void Open() { SampleSceneFixture::Open(2, kFrame); }
    SceneObject& Content(int n) { return Page(n).Child(0); }
    Fw::StageGroup& Group() { return *Object(Scene::kGroupName).GetComponent<Fw::StageGroup>(); }
    // The list page's cells row by row: a stage's number, or the filler's name.
    std::vector<std::vector<std::string>> List() {
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : Content(1).Children()) {
            EXPECT_EQ(row->Name(), Presenter::kRowName);
            std::vector<std::string> cells;
            for (const auto& cell : row->Children()) {
                const auto* icon = cell->GetComponent<Fw::StageIcon>();
                cells.push_back(icon ? icon->StageId() : cell->Name());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    SceneObject& Icon(int stage) {
        const std::size_t index = static_cast<std::size_t>(stage - 1);
        return Content(1).Child(index / 4).Child(index % 4);
    }
    // Taps the group's button and waits out the slide.
    void OpenList() {
        ASSERT_TRUE(pointer->Tap(Object(Scene::kOpenButtonName)));
        Steps(40, kFrame);
        ASSERT_EQ(Tabs().CurrentPage(), 1);
        ASSERT_FALSE(Page(0).ActiveSelf());
    }
};

TEST_F(SampleStageSelectSceneTest, OpensByNameWithTheGroupCardAtFourOfTen) {
    engine::LogCapture capture;
    Open();
    EXPECT_EQ(Tabs().TabCount(), 3);
    EXPECT_EQ(Tabs().PageCount(), 2);
    EXPECT_TRUE(Page(0).ActiveSelf());
    EXPECT_FALSE(Page(1).ActiveSelf());
    ASSERT_EQ(Content(0).ChildCount(), 1u);
    EXPECT_EQ(&Content(0).Child(0), &Group().GetSceneObject());

    EXPECT_EQ(Group().StageGroupText(), Presenter::kGroupTitle);
    EXPECT_EQ(Group().Slider()->MaxValue(), 10.0f);
    EXPECT_EQ(Group().Slider()->Value(), 4.0f);
    EXPECT_EQ(Group().SliderText()->GetText(), "4 / 10");
    EXPECT_EQ(Content(1).ChildCount(), 0u); // the list is built when it first shows
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    // The maximum goes first, so a value above the old maximum is kept.
    Group().SetGroupInfo(20, 15);
    EXPECT_EQ(Group().Slider()->Value(), 15.0f);
    EXPECT_EQ(Group().SliderText()->GetText(), "15 / 20");
    Group().SetGroupInfo(3, 7); // and a value above the new one is held at it
    EXPECT_EQ(Group().Slider()->Value(), 3.0f);
    EXPECT_EQ(Group().SliderText()->GetText(), "7 / 3");
}

TEST_F(SampleStageSelectSceneTest, TappingTheGroupSlidesInTheNumberedListAndAnyTabShowsTheGroupAtOnce) {
    engine::LogCapture capture;
    Open();
    ASSERT_TRUE(pointer->Tap(Object(Scene::kOpenButtonName)));
    EXPECT_EQ(Tabs().CurrentPage(), 1);
    const float entering = PageX(1);
    EXPECT_GT(entering, 0.0f); // from the right
    EXPECT_LE(entering, 1.1f * kPageWidth);
    Step(kFrame);
    EXPECT_LT(PageX(1), entering);
    EXPECT_LT(PageX(0), 0.0f); // the group heads out to the left
    Steps(40, kFrame);
    EXPECT_FLOAT_EQ(PageX(1), 0.0f);
    EXPECT_FALSE(Page(0).ActiveSelf());

    std::vector<std::vector<std::string>> expected;
    for (int first = 1; first <= 25; first += 4) {
        expected.push_back({std::to_string(first), std::to_string(first + 1), std::to_string(first + 2),
                            std::to_string(first + 3)});
    }
    expected.push_back({"29", "30", kFiller, kFiller});
    EXPECT_EQ(List(), expected);
    // Every row, the padded last one too, is four cells wide; the fillers take an icon's size.
    for (const auto& row : Content(1).Children()) {
        EXPECT_FLOAT_EQ(row->GetRectTransform()->Rect().width, 4 * 190.0f + 3 * 20.0f);
    }
    const SceneObject& filler = Content(1).Child(7).Child(3);
    EXPECT_EQ(filler.GetRectTransform()->SizeDelta(), (Vector2{190.0f, 150.0f}));
    EXPECT_EQ(filler.GetTransform().LocalScale(), engine::Vector3::One());

    // A stage is chosen with its play button.
    const auto& play = *Icon(7).GetComponent<Fw::StageIcon>()->PlayButton();
    ASSERT_TRUE(pointer->Tap(play.GetSceneObject()));
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, std::string(Scene::kPlayLine) + "7"), 1u);

    // Any tab, the one already on too, shows the group again at once, without sliding.
    for (const int tab : {1, 2, 0}) {
        ASSERT_TRUE(pointer->Tap(Tab(tab)));
        EXPECT_EQ(Tabs().CurrentPage(), 0) << tab;
        EXPECT_TRUE(Page(0).ActiveSelf()) << tab;
        EXPECT_EQ(PageX(0), 0.0f) << tab;
        EXPECT_FALSE(Page(1).ActiveSelf()) << tab;
        Step(kFrame);
        EXPECT_EQ(PageX(0), 0.0f) << tab;
        OpenList();
    }
    EXPECT_EQ(Content(0).ChildCount(), 1u); // each page is filled once
    EXPECT_EQ(Content(1).ChildCount(), 8u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// What the player sees, drawn by the software renderer one pixel a canvas unit and probed where the
// scene puts its art: the pixels there are the sprites' own.
class SampleStageSelectPicture : public SampleStageSelectSceneTest {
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

    canvaspicture::CanvasPicture picture{GetEngine(), {1080.0f, 1920.0f}};
};

TEST_F(SampleStageSelectPicture, ShowsTheBarFilledToFourTenthsThenTheStageTilesWithTheirPlayButtons) {
    engine::LogCapture capture;
    Open();
    Step(kFrame);
    ASSERT_TRUE(picture.Save("sample-stage-group.png"));
    // The bar's fill runs over its first four tenths; its dark track shows beyond.
    SceneObject& bar = Object(Scene::kBarName);
    const Vector2 b = CenterOf(bar);
    const float left = b.x - 250.0f;
    const engine::Rgba8 fill = ArtPixel(Object(Scene::kFillName), 48, 24);
    EXPECT_GT(fill.r, 200);
    EXPECT_TRUE(uitest::Near(At({left + 100.0f, b.y}), fill));
    EXPECT_TRUE(uitest::Near(At({left + 190.0f, b.y}), fill));
    const engine::Rgba8 track = ArtPixel(bar, 48, 24);
    EXPECT_TRUE(uitest::Near(At({left + 215.0f, b.y}), track));
    EXPECT_TRUE(uitest::Near(At({left + 400.0f, b.y}), track));
    EXPECT_FALSE(uitest::Near(fill, track));

    OpenList();
    Step(kFrame);
    ASSERT_TRUE(picture.Save("sample-stage-select.png"));
    // The last row: two tiles, then the fillers show the page's panel.
    const Vector2 t = CenterOf(Icon(30));
    const engine::Rgba8 tile = ArtPixel(Icon(30), 20, 60);
    EXPECT_TRUE(uitest::Near(At({t.x - 75.0f, t.y - 15.0f}), tile));
    const Vector2 f = CenterOf(Content(1).Child(7).Child(2));
    EXPECT_FALSE(uitest::Near(At({f.x - 75.0f, f.y - 15.0f}), tile));
    // Each tile's play button: its white triangle on the green face.
    const SceneObject& face = Icon(30).GetComponent<Fw::StageIcon>()->PlayButton()->GetSceneObject();
    const Vector2 p = CenterOf(face);
    EXPECT_TRUE(uitest::Near(At({p.x - 3.0f, p.y}), ArtPixel(face, 67, 28)));
    EXPECT_TRUE(uitest::Near(At({p.x - 45.0f, p.y}), ArtPixel(face, 25, 28)));
    EXPECT_GT(ArtPixel(face, 25, 28).g, 120);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
