/*
 * Renders a two-sided card and reads pixels back to check that a CanvasGroup hides its side while
 * it faces away from the viewer. The fixture builds the card once per test; a test then turns,
 * mirrors or views it differently, calls Step to draw, and samples colours with At. Step has to
 * come between a change and the next sample, because the pixels are those of the last drawn frame.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::CanvasGroup;
using uitest::Near;

const Rgba8 kBlack{0, 0, 0, 255};
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kGreen{0, 255, 0, 255};

// A two-sided card at the canvas centre on black: a red front whose left half holds a green mark
// (a mirrored front shows the mark on the right) and a blue back turned 180 about y. Both sides
// hide while they face away, unless a test turns that off.
class CanvasGroupFacing : public uitest::UiFixture {
protected:
    // The black backdrop gives samples beside the card a known colour. The mark is 200 wide and
    // centred at -100, so it covers x from -200 to 0, exactly the left half of the 400 wide front.
    // The back starts half turned, so it faces the viewer once the card itself is turned by 180.
    CanvasGroupFacing() {
        Fill("Backdrop", *canvasObject, engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Black());
        card = &Box("Card", *canvasObject, {0.0f, 0.0f}, {400.0f, 560.0f});
        front = &Side("Front", Color::Red());
        SceneObject& mark = Box("Mark", front->GetSceneObject(), {-100.0f, 0.0f}, {200.0f, 560.0f});
        mark.AddComponent<engine::ui::Image>().SetColor(Color::Green());
        back = &Side("Back", Color::Blue());
        back->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }

    CanvasGroup& Side(const std::string& name, Color color) {
        SceneObject& side = Box(name, *card, {0.0f, 0.0f}, {400.0f, 560.0f});
        side.AddComponent<engine::ui::Image>().SetColor(color);
        auto& group = side.AddComponent<CanvasGroup>();
        group.SetHideWhenFacingAway(true);
        return group;
    }
    // Sets the angles outright, so successive turns do not add up: 60 followed by 120 leaves the
    // card at 120.
    void Turn(Vector3 euler) { card->GetTransform().SetEulerAngles(euler); }
    // Canvas units from the canvas centre.
    Rgba8 At(float x, float y) { return renderer->ReadCanvasPixel({540.0f + x, 960.0f + y}); }

    // Set by the constructor and pointing at objects that live in the scene; the fixture does not
    // own them.
    SceneObject* card = nullptr;
    CanvasGroup* front = nullptr;
    CanvasGroup* back = nullptr;
};

TEST_F(CanvasGroupFacing, FaceUpShowsTheFrontAndTurnedOverShowsTheBackNotTheMirroredFront) {
    Step();
    EXPECT_TRUE(Near(At(-100.0f, 0.0f), kGreen));
    EXPECT_TRUE(Near(At(100.0f, 0.0f), kRed));
    EXPECT_FALSE(front->FacesAway(*canvas));
    EXPECT_TRUE(back->FacesAway(*canvas));

    Turn({0.0f, 180.0f, 0.0f});
    Step();
    // Blue on both sides rules out the mirrored front, which would show its green mark at +100.
    EXPECT_TRUE(Near(At(-100.0f, 0.0f), kBlue));
    EXPECT_TRUE(Near(At(100.0f, 0.0f), kBlue));
    EXPECT_TRUE(front->FacesAway(*canvas));
    EXPECT_FALSE(back->FacesAway(*canvas));

    // Part way over, still the front's side: narrower, not yet the back.
    Turn({0.0f, 60.0f, 0.0f});
    Step();
    // At 60 degrees the half width shrinks to 200 * cos 60 = 100, so +50 and -50 hit the card and
    // 150 falls on the backdrop. At 120 degrees the card is just as narrow, but the back is the
    // side in view.
    EXPECT_TRUE(Near(At(-50.0f, 0.0f), kGreen));
    EXPECT_TRUE(Near(At(50.0f, 0.0f), kRed));
    EXPECT_TRUE(Near(At(150.0f, 0.0f), kBlack));
    Turn({0.0f, 120.0f, 0.0f});
    Step();
    EXPECT_TRUE(Near(At(50.0f, 0.0f), kBlue));
    EXPECT_TRUE(Near(At(-50.0f, 0.0f), kBlue));
}

TEST_F(CanvasGroupFacing, WithoutTheFlagATurnedSideStillDrawsMirrored) {
    front->SetHideWhenFacingAway(false);
    // Turned by 180 the back would face the viewer and could cover the front, so it is switched
    // off.
    back->GetSceneObject().SetActive(false);
    Turn({0.0f, 180.0f, 0.0f});
    Step();
    // The front's mark now shows on the right.
    EXPECT_TRUE(Near(At(100.0f, 0.0f), kGreen));
    EXPECT_TRUE(Near(At(-100.0f, 0.0f), kRed));
}

TEST_F(CanvasGroupFacing, TurningAboutXAndMirroringByScaleAlsoShowTheBack) {
    Turn({180.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(Near(At(0.0f, 0.0f), kBlue));

    Turn({0.0f, 0.0f, 90.0f}); // a turn in the screen's plane keeps the front
    Step();
    // A quarter turn in the plane carries the mark from the left, (-100, 0), to below the centre,
    // (0, -100).
    EXPECT_TRUE(Near(At(0.0f, -100.0f), kGreen));
    EXPECT_TRUE(Near(At(0.0f, 100.0f), kRed));

    Turn({0.0f, 0.0f, 0.0f});
    // A negative x scale flips the card without rotating it, so facing cannot be judged from the
    // rotation alone.
    card->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Step();
    EXPECT_TRUE(Near(At(0.0f, 0.0f), kBlue));
}

TEST_F(CanvasGroupFacing, AHiddenSideTakesItsChildrenAndNestedCanvasesWithIt) {
    SceneObject& overlay = Box("Overlay", front->GetSceneObject(), {0.0f, 200.0f}, {100.0f, 100.0f});
    overlay.AddComponent<engine::ui::Image>().SetColor(Color::White());
    auto& nested = overlay.AddComponent<engine::ui::Canvas>();
    // With its own sorting the nested canvas is ordered apart from the card, so hiding the front
    // has to reach it as well. The sample at x = 0 stays on the overlay's place when the card
    // turns about y, so white would show there if it were still drawn.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    Step();
    EXPECT_TRUE(Near(At(0.0f, 200.0f), {255, 255, 255, 255}));

    Turn({0.0f, 180.0f, 0.0f});
    Step();
    EXPECT_TRUE(Near(At(0.0f, 200.0f), kBlue));
}

TEST_F(CanvasGroupFacing, AWorldSpaceCanvasSeenFromBehindShowsTheBack) {
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    auto& rect = *canvasObject->GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({1080.0f, 1920.0f});
    canvasObject->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // 1920 / 192 = 10 world units, twice the orthographic size of 5, so the canvas fills the
    // view's height and At can go on using canvas units.
    canvasObject->GetTransform().SetLocalScale({1.0f / 192.0f, 1.0f / 192.0f, 1.0f / 192.0f});
    auto& cameraObject = SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(Color::Black());
    canvas->SetWorldCamera(&camera);

    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Step();
    EXPECT_TRUE(Near(At(100.0f, 0.0f), kRed));

    // From the other side, looking back at the canvas: nothing turned, yet its back shows.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // Without this turn the camera would look away from the canvas.
    cameraObject.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    Step();
    EXPECT_TRUE(front->FacesAway(*canvas));
    // Seen from behind, left and right swap, so a front that was still drawn would show its green
    // mark here.
    EXPECT_TRUE(Near(At(100.0f, 0.0f), kBlue));
    EXPECT_TRUE(Near(At(-100.0f, 0.0f), kBlue));
}

} // namespace
