/*
 * Checks the helpers that the HUD is put together from, starting with bare rectangles, pictures
 * and labels and ending with a scrolling grid, a card window frame and a labelled button. Objects
 * are built under a parent of known size and read back as sizes and offsets from its centre, so
 * the expected numbers can be worked out by hand. For the composites the tests also check parent
 * links, sibling order and which part takes the pointer. Those go together: later siblings draw
 * over earlier ones, and plain art must let the pointer through to whatever is meant to receive
 * it.
 */
#include "game/battle/menus/hud/HudBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::HudArt;
using Orrin::Game::Quillon::Battle::HudBuilder;

// A 400 x 300 parent centred on the canvas, with the generated HUD art in the catalogue.
class HudBuilderTest : public hudtest::HudFixture {
protected:
    // The base fixture is built before this member, so the canvas is there when Box runs. LoadArt
    // follows in the body, and the test bodies can then load HUD sprites by name.
    HudBuilderTest() : parent(Box("Parent", nullptr, {0.0f, 0.0f}, {400.0f, 300.0f})) { LoadArt(); }

    // The local position with its depth dropped. For an object with a centred pivot in a centred
    // parent this is the distance between the two centres, which can be compared directly with the
    // offset given to the builder.
    static engine::Vector2 Where(const engine::SceneObject& object) {
        const engine::Vector3 position = object.GetRectTransform()->LocalPosition();
        return {position.x, position.y};
    }
    // Reads the resolved rectangle rather than the size delta, so a stretched object reports the
    // area it really covers.
    static engine::Vector2 Size(const engine::SceneObject& object) {
        return object.GetRectTransform()->Rect().Size();
    }

    engine::SceneObject& parent;
};

TEST_F(HudBuilderTest, PlaceCentresARectangleOfItsSizeAtItsOffsetFromTheParentsCentre) {
    engine::SceneObject& object = HudBuilder::Place("Plate", parent, {30.0f, -20.0f}, {80.0f, 40.0f});
    EXPECT_EQ(object.Name(), "Plate");
    EXPECT_EQ(object.GetTransform().ParentObject(), &parent);
    const engine::RectTransform& rect = *object.GetRectTransform();
    // Both anchors meet at the parent's centre, so the object keeps its size whatever the parent's
    // size, and its offset is measured from that centre.
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Size(object), (engine::Vector2{80.0f, 40.0f}));
    EXPECT_EQ(Where(object), (engine::Vector2{30.0f, -20.0f}));
}

TEST_F(HudBuilderTest, StretchedFillsItsParentButForTheInsetOnEverySide) {
    for (float inset : {0.0f, 6.0f}) {
        SCOPED_TRACE(inset);
        engine::SceneObject& object = HudBuilder::Stretched("Sheet", parent, inset);
        const engine::RectTransform& rect = *object.GetRectTransform();
        EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
        // The inset counts once for each side: with 6 the sheet is 400 - 12 = 388 wide and 300 -
        // 12 = 288 high. Being equal on all sides, it leaves the centre where it was.
        EXPECT_EQ(Size(object), (engine::Vector2{400.0f - 2.0f * inset, 300.0f - 2.0f * inset}));
        EXPECT_EQ(Where(object), (engine::Vector2{0.0f, 0.0f}));
    }
}

TEST_F(HudBuilderTest, StretchMakesAPlacedObjectFillItsParentPivotCentred) {
    engine::SceneObject& object = HudBuilder::Place("Side", parent, {50.0f, 60.0f}, {10.0f, 10.0f});
    // Moves the pivot to a corner on purpose. If Stretch left it there, the size would still come
    // out right but the position would be that of the parent's corner, not (0, 0).
    object.GetRectTransform()->SetPivot({0.0f, 1.0f});
    engine::RectTransform& rect = HudBuilder::Stretch(object);
    // The returned reference is the object's own transform, so a caller can go on adjusting the
    // same rectangle.
    EXPECT_EQ(&rect, object.GetRectTransform());
    EXPECT_EQ(rect.Pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Size(object), (engine::Vector2{400.0f, 300.0f}));
    EXPECT_EQ(Where(object), (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(HudBuilderTest, APictureOfAHudSpriteIsSlicedOrSimpleAndLetsThePointerThrough) {
    for (bool sliced : {true, false}) {
        // Opened anew for each round, so the check at the end covers the sliced and the simple
        // picture separately.
        engine::LogCapture capture;
        engine::ui::Image& image =
            HudBuilder::Picture(HudBuilder::Stretched("Art", parent), HudArt::Window, sliced);
        ASSERT_NE(image.GetSprite(), nullptr);
        EXPECT_FALSE(image.GetSprite()->IsPlaceholder());
        EXPECT_EQ(image.Type(), sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
        EXPECT_FALSE(image.RaycastTarget());
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST_F(HudBuilderTest, APictureOfAMissingHudSpriteShowsThePlaceholderWithTheLoadsLogLine) {
    engine::LogCapture capture;
    // The picture goes on the object that is passed in, here the parent itself; Picture makes no
    // child of its own.
    engine::ui::Image& image = HudBuilder::Picture(parent, "art/hud_not_there", true);
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_TRUE(image.GetSprite()->IsPlaceholder());
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(HudBuilderTest, APictureOfASpriteKeepsItOrStaysEmptyAndLetsThePointerThrough) {
    // Loaded once and compared by pointer below, which shows that the image holds this very sprite
    // and not another one loaded under the same name.
    const std::shared_ptr<const engine::Sprite> gear = HudArt::Load(HudArt::Gear);
    engine::ui::Image& sliced =
        HudBuilder::Picture(HudBuilder::Stretched("A", parent), gear, engine::ui::ImageType::Sliced);
    EXPECT_EQ(sliced.GetSprite(), gear);
    EXPECT_EQ(sliced.Type(), engine::ui::ImageType::Sliced);
    EXPECT_FALSE(sliced.RaycastTarget());
    // A null sprite is accepted: the image is still added, stays empty instead of showing the
    // placeholder, and has the Simple type when none is given.
    engine::ui::Image& empty = HudBuilder::Picture(HudBuilder::Stretched("B", parent), nullptr);
    EXPECT_EQ(empty.GetSprite(), nullptr);
    EXPECT_EQ(empty.Type(), engine::ui::ImageType::Simple);
    EXPECT_FALSE(empty.RaycastTarget());
}

TEST_F(HudBuilderTest, ABlockerIsBlackAtItsAlphaAndTakesTheTaps) {
    // Differs from Picture in two ways: the art is tinted black at the given alpha, and the image
    // is a raycast target, so taps stop here and do not reach what lies beneath.
    engine::ui::Image& blocker = HudBuilder::Blocker(parent, HudArt::Mask, true, 0.4f);
    EXPECT_EQ(blocker.GetColor(), (engine::Color{0.0f, 0.0f, 0.0f, 0.4f}));
    EXPECT_TRUE(blocker.RaycastTarget());
    EXPECT_EQ(blocker.Type(), engine::ui::ImageType::Sliced);
    EXPECT_FALSE(blocker.GetSprite()->IsPlaceholder());
}

TEST_F(HudBuilderTest, ALabelIsABoldCentredOutlinedTextThatLetsThePointerThrough) {
    const engine::Color color{1.0f, 0.9f, 0.8f, 1.0f};
    const engine::Color outline{0.1f, 0.2f, 0.3f, 1.0f};
    engine::ui::Text& text =
        HudBuilder::Label("Caption", parent, {0.0f, 6.0f}, {120.0f, 50.0f}, 36, color, outline);
    EXPECT_EQ(text.GetSceneObject().Name(), "Caption");
    EXPECT_EQ(Size(text.GetSceneObject()), (engine::Vector2{120.0f, 50.0f}));
    EXPECT_EQ(Where(text.GetSceneObject()), (engine::Vector2{0.0f, 6.0f}));
    EXPECT_EQ(text.FontSize(), 36);
    EXPECT_TRUE(text.Bold());
    EXPECT_EQ(text.Alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(text.GetColor(), color);
    EXPECT_EQ(text.OutlineColor(), outline);
    // The caller passes an outline colour but no width; the width of 3 is set by Label, as are the
    // bold weight and the centring.
    EXPECT_EQ(text.OutlineWidth(), 3);
    EXPECT_FALSE(text.RaycastTarget());
}

TEST_F(HudBuilderTest, AddedTextHasItsAlignmentAndWeightAndNoOutline) {
    // The weight is left out here, which means bold; the second text passes false to get plain
    // type. Neither call names an outline, and the width stays 0.
    engine::ui::Text& bold = HudBuilder::AddText(HudBuilder::Stretched("Bold", parent), 28,
                                                 engine::Color::White(), engine::ui::TextAnchor::MiddleLeft);
    EXPECT_TRUE(bold.Bold());
    EXPECT_EQ(bold.Alignment(), engine::ui::TextAnchor::MiddleLeft);
    EXPECT_EQ(bold.OutlineWidth(), 0);
    EXPECT_FALSE(bold.RaycastTarget());
    engine::ui::Text& plain =
        HudBuilder::AddText(HudBuilder::Stretched("Plain", parent), 22, engine::Color::White(),
                            engine::ui::TextAnchor::MiddleRight, false);
    EXPECT_FALSE(plain.Bold());
    EXPECT_EQ(plain.FontSize(), 22);
}

TEST_F(HudBuilderTest, AFaceButtonsFaceTakesThePointerAndIsTheButtonsGraphic) {
    for (bool sliced : {true, false}) {
        engine::ui::Button& button = HudBuilder::FaceButton("Start", parent, {0.0f, -40.0f}, {200.0f, 80.0f},
                                                            HudArt::StartButton, sliced);
        engine::SceneObject& object = button.GetSceneObject();
        EXPECT_EQ(object.GetTransform().ParentObject(), &parent);
        EXPECT_EQ(Size(object), (engine::Vector2{200.0f, 80.0f}));
        EXPECT_EQ(Where(object), (engine::Vector2{0.0f, -40.0f}));
        auto* face = object.GetComponent<engine::ui::Image>();
        ASSERT_NE(face, nullptr);
        // One image does both jobs: it catches the pointer for the button and is the graphic the
        // button acts on. A face that let the pointer through would leave the button without
        // anything to press.
        EXPECT_EQ(button.TargetGraphic(), face);
        EXPECT_TRUE(face->RaycastTarget());
        EXPECT_EQ(face->Type(), sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
    }
}

// What a template's builder is given for its prototype and for an instance.
TEST_F(HudBuilderTest, AnInstanceSpriteIsNullForThePrototypeAndTheTemplatesLoadForAnInstance) {
    // One record for each run of the builder, in the order of the runs, holding what
    // InstanceSprite returned for a known and for an unknown name.
    struct Seen {
        bool prototype;
        std::shared_ptr<const engine::Sprite> gear;
        std::shared_ptr<const engine::Sprite> missing;
    };
    std::vector<Seen> seen;
    engine::Assets::RegisterTemplate(
        "test/hud-builder", [&seen](engine::TemplateContext& context) -> engine::SceneObject& {
            // The builder asks for the same two sprites on each run, so any difference between the
            // records comes from the context alone.
            seen.push_back({context.IsPrototype(), HudBuilder::InstanceSprite(context, HudArt::Gear),
                            HudBuilder::InstanceSprite(context, "art/hud_not_there")});
            return context.CreateUIRoot("Root");
        });
    engine::LogCapture capture;
    auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>("test/hud-builder");
    ASSERT_TRUE(loaded.Ok());
    ASSERT_NE(loaded.Value()->Prototype(), nullptr);
    ASSERT_NE(loaded.Value()->Instantiate(), nullptr);
    // Asking for the prototype and for one instance has run the builder exactly twice, the
    // prototype first. The indexed checks below rely on this count, which is why it is an ASSERT.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].prototype);
    // For the prototype even the sprite that exists comes back null, so a template must cope with
    // null sprites while it is being built.
    EXPECT_EQ(seen[0].gear, nullptr);
    EXPECT_EQ(seen[0].missing, nullptr);
    EXPECT_FALSE(seen[1].prototype);
    ASSERT_NE(seen[1].gear, nullptr);
    EXPECT_FALSE(seen[1].gear->IsPlaceholder());
    // For an instance a missing sprite is null and not the placeholder, unlike with HudArt::Load,
    // though the error is still logged. The picture made from it would then stay empty.
    EXPECT_EQ(seen[1].missing, nullptr);
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

// The grid with the backdrop as its viewport and with a viewport inset in it: either way the
// backdrop takes the drags and scrolls, the viewport clips, and the content grows with its cells
// from the viewport's top.
TEST_F(HudBuilderTest, AScrollingGridClipsItsCellsAndGrowsDownwardWithThem) {
    // An empty viewport name asks for no separate viewport object; the inset matters only when
    // there is one.
    struct Case {
        std::string_view viewportName;
        float inset;
    };
    for (const Case& c : {Case{{}, 0.0f}, Case{"Viewport", 10.0f}}) {
        SCOPED_TRACE(std::string(c.viewportName));
        // Filled by position, so the order must match the struct: name, offset, size, viewport
        // name and inset, content name, cell size, spacing, column count, padding.
        const HudBuilder::ScrollGridSettings settings{"Grid",  {0.0f, 5.0f}, {300.0f, 200.0f}, c.viewportName,
                                                      c.inset, "Content",    {50.0f, 40.0f},   {4.0f, 6.0f},
                                                      3,       8.0f};
        engine::SceneObject& holder = HudBuilder::Stretched("Holder", parent);
        const HudBuilder::ScrollGrid grid = HudBuilder::ScrollingGrid(holder, settings);
        ASSERT_NE(grid.Backdrop, nullptr);
        ASSERT_NE(grid.Viewport, nullptr);
        ASSERT_NE(grid.Content, nullptr);
        engine::SceneObject& backdrop = *grid.Backdrop;
        engine::SceneObject& viewport = grid.Viewport->GetSceneObject();
        engine::SceneObject& content = grid.Content->GetSceneObject();
        EXPECT_EQ(backdrop.Name(), "Grid");
        EXPECT_EQ(backdrop.GetTransform().ParentObject(), &holder);
        EXPECT_EQ(Size(backdrop), (engine::Vector2{300.0f, 200.0f}));
        EXPECT_EQ(Where(backdrop), (engine::Vector2{0.0f, 5.0f}));
        if (c.viewportName.empty()) {
            // Without a name the backdrop and the viewport are one object, so the clipping mask
            // sits on the backdrop itself.
            EXPECT_EQ(&viewport, &backdrop);
        } else {
            EXPECT_EQ(viewport.Name(), "Viewport");
            EXPECT_EQ(viewport.GetTransform().ParentObject(), &backdrop);
            // The inset comes off both sides: 300 - 2 * 10 = 280 and 200 - 2 * 10 = 180.
            EXPECT_EQ(Size(viewport), (engine::Vector2{280.0f, 180.0f}));
        }
        EXPECT_EQ(content.Name(), "Content");
        EXPECT_EQ(content.GetTransform().ParentObject(), &viewport);

        auto* image = backdrop.GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->RaycastTarget());
        EXPECT_EQ(image->Type(), engine::ui::ImageType::Sliced);
        EXPECT_NE(viewport.GetComponent<engine::ui::RectMask2D>(), nullptr);
        auto* scroll = backdrop.GetComponent<engine::ui::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // The scroll component sits on the backdrop but has to be told about the other two
        // objects; it must hold the same transforms that are returned to the caller.
        EXPECT_EQ(scroll->Viewport(), grid.Viewport);
        EXPECT_EQ(scroll->Content(), grid.Content);
        EXPECT_FALSE(scroll->Horizontal());
        EXPECT_TRUE(scroll->Vertical());
        EXPECT_EQ(scroll->MovementType(), engine::ui::ScrollMovementType::Clamped);
        auto* layout = content.GetComponent<engine::ui::GridLayoutGroup>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->CellSize(), (engine::Vector2{50.0f, 40.0f}));
        EXPECT_EQ(layout->Spacing(), (engine::Vector2{4.0f, 6.0f}));
        // With the columns fixed at three, further cells can only add rows, so the content grows
        // in height while its width stays that of the viewport.
        EXPECT_EQ(layout->GetConstraint(), engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(layout->ConstraintCount(), 3);
        EXPECT_EQ(layout->Padding().top, 8.0f);
        EXPECT_EQ(layout->Padding().left, 8.0f);
        auto* fitter = content.GetComponent<engine::ui::ContentSizeFitter>();
        ASSERT_NE(fitter, nullptr);
        // The fitter takes the height the grid layout asks for. Without it the content would keep
        // its first height and the scroll range would not follow the cells.
        EXPECT_EQ(fitter->VerticalFit(), engine::ui::ContentSizeFitter::FitMode::PreferredSize);

        // Seven cells make three rows: 8 + 3 * 40 + 2 * 6 + 8 tall, its top at the viewport's top.
        for (int i = 0; i < 7; ++i) {
            // Seven is not a multiple of three, so the last row holds a single cell and must still
            // count as a full row.
            engine::SceneObject::CreateUI("Cell" + std::to_string(i), &content);
        }
        // Runs the layout at once, so that the height read next already includes the new cells.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.Content);
        EXPECT_FLOAT_EQ(grid.Content->Rect().Size().y, 148.0f);
        EXPECT_EQ(grid.Content->Pivot(), (engine::Vector2{0.5f, 1.0f}));
        // The anchors span the viewport's top edge and the pivot lies on that edge, so added
        // height extends downward and the first row stays at the top.
        EXPECT_EQ(grid.Content->AnchorMin(), (engine::Vector2{0.0f, 1.0f}));
        EXPECT_EQ(grid.Content->AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
    }
}

TEST_F(HudBuilderTest, ACardWindowFrameDimsWhatLiesBeneathAndCentresItsWindowWithAHeaderLabel) {
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color outline{0.1f, 0.2f, 0.3f, 1.0f};
    // Filled by position as well: root, backdrop and its alpha, window and its size, panel and its
    // sprite, header with offset and size, then the label's name, font size, colour and outline.
    const HudBuilder::CardWindowSettings settings{"List",
                                                  "Backdrop",
                                                  0.5f,
                                                  "Window",
                                                  {300.0f, 260.0f},
                                                  "Panel",
                                                  HudArt::ReadCardWindow,
                                                  "Header",
                                                  {0.0f, 100.0f},
                                                  {260.0f, 60.0f},
                                                  "HeaderText",
                                                  40,
                                                  white,
                                                  outline};
    const HudBuilder::CardWindow frame = HudBuilder::CardWindowFrame(parent, settings);
    ASSERT_NE(frame.Root, nullptr);
    ASSERT_NE(frame.Window, nullptr);
    ASSERT_NE(frame.HeaderText, nullptr);
    engine::SceneObject& root = *frame.Root;
    EXPECT_EQ(root.Name(), "List");
    EXPECT_EQ(root.GetTransform().ParentObject(), &parent);
    EXPECT_EQ(Size(root), (engine::Vector2{400.0f, 300.0f}));
    ASSERT_EQ(root.ChildCount(), 2u);

    // The backdrop first, so the window draws over it.
    engine::SceneObject& backdrop = root.Child(0);
    EXPECT_EQ(backdrop.Name(), "Backdrop");
    EXPECT_EQ(Size(backdrop), (engine::Vector2{400.0f, 300.0f}));
    auto* sheet = backdrop.GetComponent<engine::ui::Image>();
    ASSERT_NE(sheet, nullptr);
    // The backdrop covers the whole parent and takes the pointer, so nothing beneath the window
    // can be tapped while the frame is up.
    EXPECT_TRUE(sheet->RaycastTarget());
    EXPECT_FLOAT_EQ(sheet->GetColor().a, 0.5f);

    engine::SceneObject& window = *frame.Window;
    EXPECT_EQ(&root.Child(1), &window);
    EXPECT_EQ(window.Name(), "Window");
    EXPECT_EQ(Size(window), (engine::Vector2{300.0f, 260.0f}));
    EXPECT_EQ(Where(window), (engine::Vector2{0.0f, 0.0f}));
    ASSERT_EQ(window.ChildCount(), 2u);
    engine::SceneObject& panel = window.Child(0);
    EXPECT_EQ(panel.Name(), "Panel");
    // The panel fills the window and is its first child, so the header and whatever is added later
    // draw over it.
    EXPECT_EQ(Size(panel), (engine::Vector2{300.0f, 260.0f}));
    ASSERT_NE(panel.GetComponent<engine::ui::Image>(), nullptr);
    EXPECT_EQ(panel.GetComponent<engine::ui::Image>()->Type(), engine::ui::ImageType::Sliced);
    // The panel is only art. A tap on it passes through and ends at the backdrop behind, not at
    // the screen below.
    EXPECT_FALSE(panel.GetComponent<engine::ui::Image>()->RaycastTarget());

    engine::SceneObject& header = window.Child(1);
    EXPECT_EQ(header.Name(), "Header");
    EXPECT_EQ(Where(header), (engine::Vector2{0.0f, 100.0f}));
    engine::SceneObject& label = frame.HeaderText->GetSceneObject();
    EXPECT_EQ(label.Name(), "HeaderText");
    EXPECT_EQ(label.GetTransform().ParentObject(), &header);
    EXPECT_EQ(Size(label), (engine::Vector2{60.0f, 96.0f}));
    // No setting gives the label's place in its header; the lift of 8 units comes from
    // CardWindowFrame itself.
    EXPECT_EQ(Where(label), (engine::Vector2{0.0f, 8.0f}));
    EXPECT_EQ(frame.HeaderText->FontSize(), 40);
}

// With and without its disable mask: the face takes the pointer, the label sits inside it, and the
// mask, when there is one, is the button's sibling drawn over it in its place.
TEST_F(HudBuilderTest, ALabelledButtonHoldsItsFaceLabelAndMaskInItsView) {
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color outline{0.3f, 0.1f, 0.0f, 1.0f};
    // An empty mask name asks for a button without a mask, the same convention as the viewport
    // name of the grid.
    for (std::string_view maskName : {std::string_view{}, std::string_view{"OkMask"}}) {
        SCOPED_TRACE(std::string(maskName));
        // A fresh holder for each round keeps the child counts below exact; in a shared one the
        // second round would also count the first round's button.
        engine::SceneObject& holder = HudBuilder::Stretched("Holder", parent);
        const HudBuilder::LabelledButtonSettings settings{"OkButton",      {10.0f, -80.0f},
                                                          {200.0f, 90.0f}, HudArt::PickupOkButton,
                                                          "Label",         36,
                                                          white,           outline,
                                                          maskName,        0.55f};
        Orrin::Game::Quillon::Battle::ButtonView& view = HudBuilder::LabelledButton(holder, settings);
        engine::SceneObject& button = view.GetSceneObject();
        EXPECT_EQ(button.Name(), "OkButton");
        EXPECT_EQ(button.GetTransform().ParentObject(), &holder);
        EXPECT_EQ(Size(button), (engine::Vector2{200.0f, 90.0f}));
        EXPECT_EQ(Where(button), (engine::Vector2{10.0f, -80.0f}));
        ASSERT_NE(view.GetButton(), nullptr);
        EXPECT_EQ(&view.GetButton()->GetSceneObject(), &button);

        engine::ui::Text* label = view.ButtonText();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetSceneObject().Name(), "Label");
        EXPECT_EQ(label->GetSceneObject().GetTransform().ParentObject(), &button);
        // The label is smaller than its face, 200 - 30 = 170 wide and 90 - 24 = 66 high, and sits
        // 6 units above the centre.
        EXPECT_EQ(Size(label->GetSceneObject()), (engine::Vector2{170.0f, 66.0f}));
        EXPECT_EQ(Where(label->GetSceneObject()), (engine::Vector2{0.0f, 6.0f}));
        EXPECT_EQ(label->FontSize(), 36);
        EXPECT_EQ(label->OutlineColor(), outline);

        if (maskName.empty()) {
            // A button without a mask reports null here, so code that shows or hides the mask has
            // to check for it first.
            EXPECT_EQ(view.DisableMask(), nullptr);
            EXPECT_EQ(holder.ChildCount(), 1u);
        } else {
            engine::ui::Image* mask = view.DisableMask();
            ASSERT_NE(mask, nullptr);
            ASSERT_EQ(holder.ChildCount(), 2u);
            // The mask has to come after the button among the holder's children, or the face would
            // draw over it.
            EXPECT_EQ(&holder.Child(1), &mask->GetSceneObject());
            EXPECT_EQ(mask->GetSceneObject().Name(), "OkMask");
            EXPECT_EQ(Size(mask->GetSceneObject()), (engine::Vector2{200.0f, 90.0f}));
            EXPECT_EQ(Where(mask->GetSceneObject()), (engine::Vector2{10.0f, -80.0f}));
            // While it is shown, the mask takes the pointer in place of the face beneath, which is
            // what keeps a disabled button from being pressed. It needs the button's exact size
            // and place for that, or an edge of the face would still respond.
            EXPECT_TRUE(mask->RaycastTarget());
            EXPECT_FLOAT_EQ(mask->GetColor().a, 0.55f);
        }
    }
}

} // namespace
