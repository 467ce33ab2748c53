/*
 * Checks that a changed UI scene is laid out again in the next frame, and that a frame with
 * nothing to lay out costs no pass. The fixture builds one canvas with several kinds of layout and
 * steps it until it is quiet. Tests then change something, step frames, and read two signals: the
 * global pass counter and a text dump of the rects. The parameterized part runs a table of single
 * changes through one test body, which compares the result of normal frames with that of a forced
 * full rebuild. Since the counter is shared by all canvases, tests compare it with a value read
 * just before the change.
 */
#include "engine/ui/LayoutSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::LayoutSystem;

// The size is written as a size delta, so it is the rect's real size only while the object's two
// anchors coincide. A layout group that controls its children, or a fitter, overwrites it in its
// first pass, which is why such objects get a dummy 10 by 10.
SceneObject& Box(const std::string& name, SceneObject& parent, Vector2 size, Vector2 position = {}) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    object.GetRectTransform()->SetSizeDelta(size);
    object.GetRectTransform()->SetAnchoredPosition(position);
    return object;
}

// With the anchors on the parent's corners, the size delta is added to the parent's size, so
// negative values shrink the rect. {-40, -40} gives a rect 40 units narrower and lower than its
// parent, and it keeps following the parent when that is resized.
void Stretch(SceneObject& object, Vector2 sizeDelta) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Only the size of the sprite's rect matters to these tests, so the placeholder texture is reused
// for it. Each call makes a new sprite object, even for a size used before.
std::shared_ptr<const engine::Sprite> SpriteOfSize(Vector2 size) {
    return std::make_shared<engine::Sprite>(engine::Sprite::Placeholder()->GetTexture(),
                                            engine::Rect(0.0f, 0.0f, size.x, size.y));
}

// Every rect under the canvas, inactive ones included, written out exactly.
void Describe(const SceneObject& object, std::vector<std::string>& out) {
    // An object without a RectTransform adds no line, but its children are still visited below.
    if (const engine::RectTransform* rect = object.GetRectTransform()) {
        const engine::Rect r = rect->Rect();
        char line[400];
        // Nine significant digits are enough to tell any two different floats apart, so equal
        // strings mean equal values and the smallest move shows up. snprintf cuts a line that
        // outgrows the buffer, so a very long path would push the numbers out of the comparison.
        std::snprintf(
            line, sizeof line, "%s rect(%.9g %.9g %.9g %.9g) anchors(%.9g %.9g %.9g %.9g) at(%.9g %.9g)",
            object.Path().c_str(), r.x, r.y, r.width, r.height, rect->AnchorMin().x, rect->AnchorMin().y,
            rect->AnchorMax().x, rect->AnchorMax().y, rect->AnchoredPosition().x, rect->AnchoredPosition().y);
        out.emplace_back(line);
    }
    // Children are written in sibling order, after their parent. Objects that share a name, and so
    // a path, are told apart in the dump only by this order.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Describe(object.Child(i), out);
    }
}

// A canvas with the layouts the changes below act on: a column stretched inside a stretched
// panel (a nested canvas) (a label, an image and a sized box, widths forced, heights from their preferred
// sizes), a row that only places fixed-size boxes, a label fitted to its text, and a free box and label no
// layout reads.
class LayoutSystemTest : public enginetest::EngineFixture {
public:
    // Ends with Settle(), so each test starts from a scene in which the last frame ran no pass,
    // and later changes of the counter belong to the test itself.
    LayoutSystemTest() {
        canvasObject = &SceneObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();

        panel = &SceneObject::CreateUI("Panel", canvasObject);
        // On a canvas of 1080 by 1920 units the panel becomes 880 by 720, and the column inside it
        // 840 by 680. Neither has a fixed size, so a change of the canvas reaches the column group
        // through both.
        Stretch(*panel, {-200.0f, -1200.0f});
        panel->AddComponent<engine::ui::Canvas>(); // nested: laid out with the root
        column = &SceneObject::CreateUI("Column", panel);
        Stretch(*column, {-40.0f, -40.0f});
        columnGroup = &column->AddComponent<engine::ui::VerticalLayoutGroup>();
        columnGroup->SetPadding({5.0f, 5.0f, 5.0f, 5.0f});
        columnGroup->SetSpacing(10.0f);
        columnGroup->SetChildControlWidth(true);
        columnGroup->SetChildControlHeight(true);
        // Without forced expansion the children keep their preferred heights, so a taller label,
        // icon or sized box moves what follows it. The GroupForceExpand change turns this on.
        columnGroup->SetChildForceExpandHeight(false);
        label = &Box("Label", *column, {10.0f, 10.0f}).AddComponent<engine::ui::Text>();
        label->SetText("Column label");
        icon = &Box("Icon", *column, {10.0f, 10.0f}).AddComponent<engine::ui::Image>();
        icon->SetSprite(SpriteOfSize({32.0f, 40.0f}));
        sized = &Box("Sized", *column, {10.0f, 10.0f}).AddComponent<engine::ui::LayoutElement>();
        // Only the height is set here. The column controls its children's heights, so this 40
        // replaces the 10 given to Box().
        sized->SetPreferredHeight(40.0f);

        // This group is not told to control its children's sizes, so the boxes keep their own and
        // the group decides only where they stand. That makes a child's size an input of the
        // layout here, while in the column it is an output.
        row = &Box("Row", *canvasObject, {600.0f, 100.0f}, {0.0f, -300.0f});
        rowGroup = &row->AddComponent<engine::ui::HorizontalLayoutGroup>();
        rowGroup->SetSpacing(8.0f);
        rowGroup->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
        a = &Box("A", *row, {50.0f, 50.0f});
        b = &Box("B", *row, {60.0f, 60.0f});
        c = &Box("C", *row, {70.0f, 70.0f});
        // Created inactive, so the row leaves it out until the ChildActivated change switches it
        // on and the other boxes have to make room.
        hidden = &SceneObject::CreateUI("Hidden", row, false);
        hidden->GetRectTransform()->SetSizeDelta({30.0f, 30.0f});

        fitted =
            &Box("Fitted", *canvasObject, {10.0f, 10.0f}, {0.0f, -500.0f}).AddComponent<engine::ui::Text>();
        // The tags are markup while rich text is on and do not count towards the label's width.
        // RichTextOffShowsTags relies on them: switched off, they become ordinary characters and
        // the fitted label must grow.
        fitted->SetText("<link=go>Fitted</link> label");
        fitter = &fitted->GetSceneObject().AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        freeBox = &Box("Free", *canvasObject, {80.0f, 80.0f}, {300.0f, 600.0f});
        freeLabel = &Box("FreeLabel", *freeBox, {200.0f, 50.0f}).AddComponent<engine::ui::Text>();
        freeLabel->SetText("Free label");

        // A root object with no canvas above it. It supplies a child to move into the row, takes
        // one moved out of it, and stands for changes that no canvas should react to.
        elsewhere = &SceneObject::CreateUI("Elsewhere");
        Box("Stray", *elsewhere, {40.0f, 40.0f});
        Settle();
    }

    // Steps until a frame runs no pass (a pass that moved something is checked by one more).
    void Settle() {
        // The limit keeps a scene that never comes to rest from looping forever. At least one
        // frame is always stepped, even if nothing is pending.
        for (int frame = 0; frame < 10; ++frame) {
            const std::uint64_t before = LayoutSystem::PassCount();
            Step();
            if (LayoutSystem::PassCount() == before) {
                return;
            }
        }
        // ADD_FAILURE records the failure without leaving the test, so the code after Settle()
        // still runs on the unsettled scene.
        ADD_FAILURE() << "the layout did not settle";
    }
    std::vector<std::string> Rects() const {
        std::vector<std::string> out;
        Describe(*canvasObject, out);
        return out;
    }
    // The rects a pass over every root canvas writes, starting from the current ones.
    std::vector<std::string> RectsAfterFullPass() {
        // The rebuild writes into the live scene, so a caller that wants to compare must store its
        // own Rects() first. All root canvases are rebuilt, but the returned lines cover only the
        // fixture's canvas.
        for (engine::ui::Canvas* root : engine::ui::CanvasRegistry::RootCanvases()) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
                *root->GetSceneObject().GetRectTransform());
        }
        return Rects();
    }

    // Plain pointers to objects made through the scene; nothing in the fixture deletes them. They
    // are public because the functions in kChanges reach them from outside the class. Once a
    // change has destroyed an object, as ChildDestroyed does with the first box of the row, its
    // pointer must not be followed any more.
    SceneObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* column = nullptr;
    engine::ui::VerticalLayoutGroup* columnGroup = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::LayoutElement* sized = nullptr;
    SceneObject* row = nullptr;
    engine::ui::HorizontalLayoutGroup* rowGroup = nullptr;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
    SceneObject* hidden = nullptr;
    engine::ui::Text* fitted = nullptr;
    ContentSizeFitter* fitter = nullptr;
    SceneObject* freeBox = nullptr;
    engine::ui::Text* freeLabel = nullptr;
    SceneObject* elsewhere = nullptr;
};

// Follows one text change through its whole life: no effect when it is set, one pass in the next
// frame, one checking pass after that, then silence.
TEST_F(LayoutSystemTest, ChangeIsLaidOutAtTheNextLayoutStepAndThenLeftAlone) {
    const float width = fitted->GetRectTransform().Rect().width;
    ASSERT_GT(width, 0.0f);
    const std::uint64_t settled = LayoutSystem::PassCount();
    Steps(5);
    EXPECT_EQ(LayoutSystem::PassCount(), settled) << "an unchanged canvas is laid out again";

    fitted->SetText("A much longer fitted label");
    // An exact comparison is right here: the setter must not touch the rect at all, so the width
    // is the very same float.
    EXPECT_EQ(fitted->GetRectTransform().Rect().width, width) << "laid out before the Layout step";
    Step();
    EXPECT_GT(fitted->GetRectTransform().Rect().width, width);
    EXPECT_EQ(LayoutSystem::PassCount(), settled + 1);
    // The pass resized the label, so the next frame checks it once; then nothing more.
    Step();
    EXPECT_EQ(LayoutSystem::PassCount(), settled + 2);
    Steps(5);
    EXPECT_EQ(LayoutSystem::PassCount(), settled + 2);
}

// Needs a second root canvas whose label is already fitted, so that a needless pass over it would
// raise the counter.
TEST_F(LayoutSystemTest, OnlyTheChangedCanvasIsLaidOut) {
    SceneObject& otherObject = SceneObject::CreateUI("Other");
    otherObject.AddComponent<engine::ui::Canvas>();
    SceneObject& otherLabel = Box("OtherLabel", otherObject, {10.0f, 10.0f});
    otherLabel.AddComponent<engine::ui::Text>().SetText("Other");
    otherLabel.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Settle();
    const float otherWidth = otherLabel.GetRectTransform()->Rect().width;
    // A width above the 10 from Box() shows that the fitter has run; otherwise the final
    // comparison would hold even for a canvas that had never been laid out.
    ASSERT_GT(otherWidth, 10.0f);

    const std::uint64_t settled = LayoutSystem::PassCount();
    fitted->SetText("Changed");
    Step();
    // One changed canvas adds exactly one pass. If the other canvas were laid out as well, the
    // counter would stand at settled + 2.
    EXPECT_EQ(LayoutSystem::PassCount(), settled + 1) << "two canvases laid out for a change in one";
    Settle();
    EXPECT_EQ(otherLabel.GetRectTransform()->Rect().width, otherWidth);
}

// Setters have to compare with the current value before they mark anything. Code that writes the
// same values every frame would otherwise keep the layout running forever.
TEST_F(LayoutSystemTest, WritingTheSameValuesMarksNothing) {
    const std::uint64_t settled = LayoutSystem::PassCount();
    label->SetText(label->GetText());
    label->SetFontSize(label->FontSize());
    icon->SetSprite(icon->GetSprite());
    columnGroup->SetSpacing(columnGroup->Spacing());
    columnGroup->SetPadding(columnGroup->Padding());
    fitter->SetHorizontalFit(fitter->HorizontalFit());
    sized->SetPreferredHeight(sized->PreferredHeight());
    a->GetRectTransform()->SetSizeDelta(a->GetRectTransform()->SizeDelta());
    a->GetRectTransform()->SetAnchoredPosition(a->GetRectTransform()->AnchoredPosition());
    // The box is already active, and as the row's first child it already has index 0, so both
    // calls repeat the current state.
    a->SetActive(true);
    a->GetRectTransform()->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(LayoutSystem::PassCount(), settled);
}

// A layout that never settles (a fitter sizing a child whose group sizes it back) is laid out
// every frame, as it always was.
TEST_F(LayoutSystemTest, LayoutThatDoesNotSettleIsLaidOutEveryFrame) {
    // The column controls and expands the label's width while this fitter sets it to the preferred
    // width. Each pass therefore moves the label again, and that move calls for another pass in
    // the next frame.
    label->GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The first frame takes in the new component, so counting starts after it. Settle() cannot be
    // used in this test, as it would record a failure.
    Step();
    const std::uint64_t before = LayoutSystem::PassCount();
    Steps(3);
    EXPECT_EQ(LayoutSystem::PassCount(), before + 3);
}

// Groups inside groups under a fitter: a leaf's change reaches the outer group and the fitter
// above it, two levels up, and the next frame's rects are a full pass's.
TEST_F(LayoutSystemTest, ChangeInANestedGroupReachesTheOuterGroupAndItsFitter) {
    SceneObject& outer = Box("Outer", *canvasObject, {10.0f, 10.0f}, {-200.0f, 300.0f});
    auto& outerGroup = outer.AddComponent<engine::ui::VerticalLayoutGroup>();
    outerGroup.SetChildControlWidth(true);
    outerGroup.SetChildControlHeight(true);
    auto& outerFitter = outer.AddComponent<ContentSizeFitter>();
    outerFitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    outerFitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<engine::ui::LayoutElement*> leaves;
    // Both rows control their children, so a leaf's preferred width, and not its 10 by 10 rect,
    // decides the row's preferred width.
    for (const char* rowName : {"RowA", "RowB"}) {
        SceneObject& innerRow = Box(rowName, outer, {10.0f, 10.0f});
        auto& rowLayout = innerRow.AddComponent<engine::ui::HorizontalLayoutGroup>();
        rowLayout.SetChildControlWidth(true);
        rowLayout.SetChildControlHeight(true);
        for (int i = 0; i < 2; ++i) {
            auto& leaf = Box("Leaf", innerRow, {10.0f, 10.0f}).AddComponent<engine::ui::LayoutElement>();
            leaf.SetPreferredWidth(30.0f);
            leaf.SetPreferredHeight(20.0f);
            leaves.push_back(&leaf);
        }
    }
    Settle();
    const float width = outer.GetRectTransform()->Rect().width;
    // Two leaves of 30 make each row 60 wide, and the outer column takes its widest row. The exact
    // value also shows that no padding or spacing is added.
    ASSERT_EQ(width, 60.0f);

    // Only the last leaf of the second row changes. That row now wants 30 + 90 = 120 while the
    // first still wants 60, so the outer width must become 120, and a single frame has to carry it
    // all the way up.
    leaves.back()->SetPreferredWidth(90.0f);
    Step();
    EXPECT_EQ(outer.GetRectTransform()->Rect().width, 120.0f);
    const std::vector<std::string> laidOut = Rects();
    EXPECT_EQ(RectsAfterFullPass(), laidOut);
}

// More parts changed in one frame than are marked one by one: the canvas is laid out whole, with
// the same result.
TEST_F(LayoutSystemTest, ManyChangedPartsInOneFrameAreAllLaidOut) {
    // The labels sit directly under the canvas, each with its own fitter and no common group, so
    // no label can be resized as a side effect of another one's pass.
    std::vector<engine::ui::Text*> labels;
    for (int i = 0; i < 100; ++i) {
        SceneObject& box = Box("Many", *canvasObject, {10.0f, 10.0f}, {0.0f, 10.0f * static_cast<float>(i)});
        auto& text = box.AddComponent<engine::ui::Text>();
        text.SetText("x");
        box.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        labels.push_back(&text);
    }
    Settle();
    // All labels hold the same text at this point, so the width of the last one serves as the
    // starting width of the first one too.
    const float narrow = labels.back()->GetRectTransform().Rect().width;
    for (engine::ui::Text* text : labels) {
        text->SetText("a wider label");
    }
    Step();
    // The first and last labels changed are the ones checked by width, since a limit on the number
    // of marks would drop changes at one end of the sequence. The comparison with a full pass
    // covers those between.
    EXPECT_GT(labels.front()->GetRectTransform().Rect().width, narrow);
    EXPECT_GT(labels.back()->GetRectTransform().Rect().width, narrow);
    const std::vector<std::string> laidOut = Rects();
    EXPECT_EQ(RectsAfterFullPass(), laidOut);
}

// No frame is stepped here: the explicit call must have written the new width by the time it
// returns, without waiting for the layout step.
TEST_F(LayoutSystemTest, ExplicitRebuildStillLaysOutAtOnce) {
    const float width = fitted->GetRectTransform().Rect().width;
    fitted->SetText("Rebuilt in the middle of a frame");
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(fitted->GetRectTransform());
    EXPECT_GT(fitted->GetRectTransform().Rect().width, width);
}

// One row of the table below. The name also becomes part of the generated test's name, where
// GoogleTest accepts only unique names made of letters and digits.
struct LayoutChange {
    std::string name;
    std::function<void(LayoutSystemTest&)> apply;
    bool relaysOut = true; // false: nothing a layout reads changed, so no pass may run
    int frames = 1;        // a destruction takes effect at the end of the frame
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter.
// Without it, a failure would show the struct as raw bytes.
void PrintTo(const LayoutChange& change, std::ostream* out) {
    *out << change.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// testing::TestWithParam would bring in a second Test base.
class LayoutChangeTest : public LayoutSystemTest, public testing::WithParamInterface<LayoutChange> {};

// Each change is laid out by the next frames exactly as a full pass over the canvas would lay it
// out (a missed mark leaves rects a full pass still moves), and a change no layout reads runs no
// pass at all.
TEST_P(LayoutChangeTest, NextFrameLaysOutWhatAFullPassWould) {
    const LayoutChange& change = GetParam();
    const std::uint64_t passes = LayoutSystem::PassCount();
    change.apply(*this);
    // Taken after the change but before any frame, so that the value written by the change itself
    // does not count as movement. For LayoutChildPosition this holds the written (5, 5), and the
    // later dump must differ because the row has put the box back in its place.
    const std::vector<std::string> changed = Rects();
    Steps(change.frames);
    const std::vector<std::string> laidOut = Rects();
    if (change.relaysOut) {
        EXPECT_GT(LayoutSystem::PassCount(), passes);
        // The change mattered: the layout moved something.
        EXPECT_NE(laidOut, changed);
    } else {
        EXPECT_EQ(LayoutSystem::PassCount(), passes);
        EXPECT_EQ(laidOut, changed);
    }
    // Must come last, since the full pass modifies the scene. Argument order does not matter here,
    // as laidOut is already a separate copy.
    EXPECT_EQ(RectsAfterFullPass(), laidOut);
}

// Each entry makes its change on a fresh, settled fixture. The flag and frame count are given only
// where they differ from the defaults, so an entry without them expects a pass and a moved rect
// after one frame. The entries at the end, marked false, guard the opposite error of laying out
// too often.
const LayoutChange kChanges[] = {
    {"LayoutChildSize",
     [](LayoutSystemTest& t) {
         // The row does not control widths, so the box keeps its new 90 instead of 50 and its
         // neighbours have to shift.
         t.a->GetRectTransform()->SetSizeDelta({90.0f, 50.0f});
     }},
    {"LayoutChildAnchors",
     [](LayoutSystemTest& t) {
         t.b->GetRectTransform()->SetAnchorMin({0.0f, 0.0f});
     }},
    {"LayoutChildPivot",
     [](LayoutSystemTest& t) {
         t.b->GetRectTransform()->SetPivot({0.0f, 1.0f});
     }},
    {"LayoutChildPosition",
     [](LayoutSystemTest& t) {
         t.b->GetRectTransform()->SetAnchoredPosition({5.0f, 5.0f});
     }},
    {"LayoutChildLocalPosition",
     [](LayoutSystemTest& t) {
         // Goes through the plain transform instead of the RectTransform, so a position written by
         // this route must be noticed as well.
         t.c->GetTransform().SetLocalPosition({400.0f, 0.0f, 0.0f});
     }},
    {"GroupSize",
     [](LayoutSystemTest& t) {
         t.row->GetRectTransform()->SetSizeDelta({800.0f, 100.0f});
     }},
    {"AncestorOfGroupSize",
     [](LayoutSystemTest& t) {
         // The panel has no layout group of its own. The change matters because the stretched
         // column becomes 200 units narrower with it, and the column's group must then resize its
         // children.
         t.panel->GetRectTransform()->SetSizeDelta({-400.0f, -1200.0f});
     }},
    {"ChildAdded",
     [](LayoutSystemTest& t) {
         Box("D", *t.row, {40.0f, 40.0f});
     }},
    {"ChildDestroyed", [](LayoutSystemTest& t) { SceneObject::Destroy(*t.a); }, true, 2},
    {"ChildMovedIn", [](LayoutSystemTest& t) { t.elsewhere->Child(0).SetParentObject(t.row); }},
    {"ChildMovedOut", [](LayoutSystemTest& t) { t.a->SetParentObject(t.elsewhere); }},
    {"ChildReordered", [](LayoutSystemTest& t) { t.c->SetSiblingIndex(0); }},
    {"ChildDeactivated", [](LayoutSystemTest& t) { t.b->SetActive(false); }},
    {"ChildActivated", [](LayoutSystemTest& t) { t.hidden->SetActive(true); }},
    {"ChildIgnoresLayout",
     [](LayoutSystemTest& t) { t.a->AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true); }},
    {"LayoutElementDisabled", [](LayoutSystemTest& t) { t.sized->SetEnabled(false); }},
    {"LayoutElementValue", [](LayoutSystemTest& t) { t.sized->SetPreferredHeight(90.0f); }},
    {"TextOfLayoutChild", [](LayoutSystemTest& t) { t.label->SetText("Two\nlines"); }},
    {"FontSizeOfLayoutChild", [](LayoutSystemTest& t) { t.label->SetFontSize(50); }},
    {"OutlineOfLayoutChild", [](LayoutSystemTest& t) { t.label->SetOutlineWidth(4); }},
    {"TextOfFittedLabel", [](LayoutSystemTest& t) { t.fitted->SetText("Another fitted label"); }},
    {"BoldFittedLabel", [](LayoutSystemTest& t) { t.fitted->SetBold(true); }},
    {"RichTextOffShowsTags", [](LayoutSystemTest& t) { t.fitted->SetRichText(false); }},
    {"WrappedFittedLabel",
     [](LayoutSystemTest& t) {
         // With the horizontal fit off, the width stays at the 60 written next, and the wrapped
         // text can only grow downwards. The pass shows in the height, which the vertical fit
         // still sets.
         t.fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
         t.fitted->GetRectTransform().SetSizeDelta({60.0f, 10.0f});
         t.fitted->SetWordWrap(true);
     }},
    {"SpriteOfLayoutChild",
     [](LayoutSystemTest& t) {
         // The width stays at 32 and the height goes from 40 to 64, so the icon gets taller and
         // the box below it moves.
         t.icon->SetSprite(SpriteOfSize({32.0f, 64.0f}));
     }},
    {"GroupSpacing", [](LayoutSystemTest& t) { t.rowGroup->SetSpacing(20.0f); }},
    {"GroupPadding",
     [](LayoutSystemTest& t) {
         t.columnGroup->SetPadding({5.0f, 5.0f, 30.0f, 5.0f});
     }},
    {"GroupAlignment",
     [](LayoutSystemTest& t) { t.rowGroup->SetChildAlignment(engine::ui::TextAnchor::LowerRight); }},
    {"GroupSizeControl", [](LayoutSystemTest& t) { t.rowGroup->SetChildControlWidth(true); }},
    {"GroupForceExpand", [](LayoutSystemTest& t) { t.columnGroup->SetChildForceExpandHeight(true); }},
    {"GroupAdded", [](LayoutSystemTest& t) { t.freeBox->AddComponent<engine::ui::VerticalLayoutGroup>(); }},
    {"FitterMode",
     [](LayoutSystemTest& t) { t.fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize); }},
    {"FittedLabelAdded",
     [](LayoutSystemTest& t) {
         // The free box has no layout group, so the fitter on the new label is the only thing that
         // asks for a pass.
         auto& text = Box("NewLabel", *t.freeBox, {10.0f, 10.0f}).AddComponent<engine::ui::Text>();
         text.SetText("A new fitted label");
         text.GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
             ContentSizeFitter::FitMode::PreferredSize);
     }},
    {"FittedLabelMovedIn",
     [](LayoutSystemTest& t) {
         auto& text = Box("Stranger", *t.elsewhere, {10.0f, 10.0f}).AddComponent<engine::ui::Text>();
         text.SetText("Fitted elsewhere");
         text.GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
             ContentSizeFitter::FitMode::PreferredSize);
         // The label gets its text and fitter while it is under no canvas. Moving it is what
         // brings it to this canvas, so the move itself must cause the pass.
         text.GetSceneObject().SetParentObject(t.freeBox);
     }},
    {"FittedLabelChangedWhileHidden",
     [](LayoutSystemTest& t) {
         // All three calls happen within one frame. The text changes while the object is inactive,
         // and that change must still be picked up once it is active again.
         t.fitted->GetSceneObject().SetActive(false);
         t.fitted->SetText("Changed while hidden");
         t.fitted->GetSceneObject().SetActive(true);
     }},
    {"FitterAdded",
     [](LayoutSystemTest& t) {
         t.freeLabel->GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
             ContentSizeFitter::FitMode::PreferredSize);
     }},
    {"CanvasScale",
     [](LayoutSystemTest& t) {
         t.canvas->SetReferenceResolution({720.0f, 1280.0f});
     }},
    {"ScreenSize",
     [](LayoutSystemTest&) {
         // Touches no object of the fixture: the new size reaches the canvas only through the
         // global screen state.
         engine::Screen::SetSize({720.0f, 1600.0f});
     }},
    {"RootCanvasDisabled", [](LayoutSystemTest& t) { t.canvas->SetEnabled(false); }},
    {"CanvasRectMoved",
     [](LayoutSystemTest& t) {
         // The dump starts with the canvas object's own line, so a correction of this position
         // counts as movement.
         t.canvasObject->GetRectTransform()->SetAnchoredPosition({9.0f, 9.0f});
     }},
    {"FreeRectMoved",
     [](LayoutSystemTest& t) {
         // The same kind of write causes a pass for a box in the row, but no group or fitter reads
         // this one.
         t.freeBox->GetRectTransform()->SetAnchoredPosition({10.0f, 10.0f});
     },
     false},
    {"FreeRectPivot",
     [](LayoutSystemTest& t) {
         t.freeBox->GetRectTransform()->SetPivot({0.0f, 0.0f});
     },
     false},
    {"FreeLabelText", [](LayoutSystemTest& t) { t.freeLabel->SetText("Still free"); }, false},
    {"ColourOfLayoutChild", [](LayoutSystemTest& t) { t.label->SetColor(engine::Color::Black()); }, false},
    {"DepthOfLayoutChild",
     [](LayoutSystemTest& t) {
         // Only z changes, while x and y are written back as they were. The setter is the one
         // LayoutChildLocalPosition uses, so it has to tell a sideways move from a change of
         // depth.
         engine::Vector3 position = t.a->GetTransform().LocalPosition();
         position.z = 5.0f;
         t.a->GetTransform().SetLocalPosition(position);
     },
     false},
    {"ScaleOfLayoutChild",
     [](LayoutSystemTest& t) {
         // The row places its boxes by their unscaled sizes, so doubling the scale leaves the
         // neighbours where they are.
         t.a->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
     },
     false},
    {"ChangeOutsideTheCanvas",
     [](LayoutSystemTest& t) {
         t.elsewhere->Child(0).GetRectTransform()->SetSizeDelta({1.0f, 1.0f});
     },
     false},
};

// The generator puts the entry's name in place of a running index, giving names such as
// Changes/LayoutChangeTest.NextFrameLaysOutWhatAFullPassWould/ChildAdded, which can be used to run
// a single entry.
INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<LayoutChange>& info) { return info.param.name; });

} // namespace
