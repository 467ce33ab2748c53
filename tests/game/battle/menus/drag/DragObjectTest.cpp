#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/menus/drag/DragObject.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Orrin::Game::Quillon::Battle::BattleLayers;
using Orrin::Game::Quillon::Battle::DragEventType;
using Orrin::Game::Quillon::Battle::DragEventTypeNames;
using Orrin::Game::Quillon::Battle::DragObject;
using Orrin::Game::Quillon::Battle::DragState;
using Calls = std::vector<std::string>;

// 0.12 s at 60 frames a second: the hold is over on the eighth frame after the press.
constexpr int HoldFrames = 8;
const Vector2 CellSize{200.0f, 280.0f};

// Screen points (canvas pixels) of the fixture's list.
const Vector2 AtA{340.0f, 1210.0f};
const Vector2 AtB{540.0f, 1210.0f};
const Vector2 AtC{740.0f, 1210.0f};
const Vector2 AtD{340.0f, 860.0f};
const Vector2 BorderBC{640.0f, 1210.0f}; // where B and C touch
const Vector2 Empty{640.0f, 700.0f};     // inside the viewport, over no cell
const Vector2 BesideB{420.0f, 1210.0f};  // A's rect would cover much of B, its centre is outside

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    const Vector3 off = actual - expected;
    if (off.SqrMagnitude() > 1e-4f) {
        return testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
               << ", " << expected.y << ", " << expected.z << ")";
    }
    return testing::AssertionSuccess();
}

// A vertical list as the merge list has it: a 600 x 800 viewport centred on the screen
// (x 240..840, y 560..1360) over a 600 x 2000 content anchored at its top, holding a row of three
// touching 200 x 280 cells A, B, C at the top (y 1070..1350) and D below A (y 720..1000). Each cell
// has an image, a trigger box collider on the drag layer and a DragObject, whose events go to the
// log as "<cell>:<event>".
class DragObjectTest : public inputtest::UiFixture {
protected:
    DragObjectTest() {
        SceneObject& root = Box("Scroll", nullptr, {540.0f, 960.0f}, {600.0f, 800.0f});
        scroll_ = &root.AddComponent<engine::ui::ScrollRect>();
        SceneObject& viewport = Box("Viewport", &root, {300.0f, 400.0f}, {600.0f, 800.0f});
        viewport.AddComponent<engine::ui::RectMask2D>();
        viewport_ = viewport.GetRectTransform();
        SceneObject& content = Box("Content", &viewport, {0.0f, 0.0f}, {600.0f, 2000.0f});
        content_ = content.GetRectTransform();
        content_->SetAnchorMin({0.0f, 1.0f});
        content_->SetAnchorMax({1.0f, 1.0f});
        content_->SetPivot({0.5f, 1.0f});
        content_->SetSizeDelta({0.0f, 2000.0f});
        content_->SetAnchoredPosition({0.0f, 0.0f});
        scroll_->SetViewport(viewport_);
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->SetInertia(false);
        a_ = &Cell("A", {100.0f, 1850.0f});
        b_ = &Cell("B", {300.0f, 1850.0f});
        c_ = &Cell("C", {500.0f, 1850.0f});
        d_ = &Cell("D", {100.0f, 1500.0f});
        Step();
    }

    DragObject& Cell(const std::string& name, Vector2 center, bool collider = true) {
        SceneObject& object = Box(name, &content_->GetSceneObject(), center, CellSize);
        object.SetLayer(BattleLayers::DragObject);
        if (collider) {
            auto& box = object.AddComponent<engine::BoxCollider2D>();
            box.SetIsTrigger(true);
            box.SetSize(CellSize);
        }
        auto& drag = object.AddComponent<DragObject>();
        drag.FillFromObject();
        subscriptions_.push_back(drag.DragEventSubject().Subscribe([this, name](const DragEventType& type) {
            log_.Add(name + ":" + std::string(DragEventTypeNames[static_cast<std::size_t>(type)]));
        }));
        return drag;
    }

    static Vector2 CenterOf(const DragObject& drag) {
        Vector2 point;
        EXPECT_TRUE(engine::input::PointerSimulator::CenterOf(drag.GetSceneObject(), point));
        return point;
    }

    // Presses at `point` and holds it still until the cell lifts.
    void Lift(Vector2 point) {
        pointer_.Press(point);
        pointer_.Wait(HoldFrames);
    }
    // A motion, then a few frames for the trigger contacts to be reported.
    void MoveTo(Vector2 point) {
        pointer_.MoveTo(point);
        pointer_.Wait(2);
    }

    struct Placement {
        engine::Transform* parent;
        std::size_t siblingIndex;
        Vector3 position;
        Vector3 scale;
        Vector2 colliderSize;
    };
    static Placement PlacementOf(const DragObject& drag) {
        const engine::Transform& transform = drag.GetTransform();
        return {transform.Parent(), transform.GetSiblingIndex(), transform.Position(), transform.LocalScale(),
                drag.BoxCollider() ? drag.BoxCollider()->Size() : Vector2{}};
    }
    // Back under the content as its last child, where it was, at its size and collider size.
    void ExpectBackHome(const DragObject& drag, const Placement& home) {
        const Placement now = PlacementOf(drag);
        EXPECT_EQ(now.parent, content_);
        EXPECT_EQ(now.siblingIndex, content_->ChildCount() - 1);
        EXPECT_TRUE(Near(now.position, home.position));
        EXPECT_EQ(now.scale, home.scale);
        EXPECT_EQ(now.colliderSize, home.colliderSize);
        EXPECT_EQ(drag.State(), DragState::DragPrepare);
    }

    engine::ui::ScrollRect* scroll_ = nullptr;
    engine::RectTransform* viewport_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    DragObject* a_ = nullptr;
    DragObject* b_ = nullptr;
    DragObject* c_ = nullptr;
    DragObject* d_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(DragObjectTest, HoldLiftsTheCellUnderTheViewportAndItFollowsWithItsGrabOffset) {
    const Placement home = PlacementOf(*a_);
    const Vector2 grab{20.0f, -30.0f};
    pointer_.Press(AtA + grab);
    pointer_.Wait(3);
    // The press tween is growing the cell; it has not lifted.
    EXPECT_GT(a_->GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(a_->GetTransform().LocalScale().x, DragObject::PressScale);
    pointer_.Wait(HoldFrames - 4);
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(a_->State(), DragState::DragPrepare);
    EXPECT_EQ(a_->GetTransform().Parent(), content_);

    pointer_.Wait(1);
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart"}));
    EXPECT_EQ(a_->State(), DragState::DragStart);
    EXPECT_EQ(a_->GetTransform().Parent(), viewport_);
    EXPECT_TRUE(Near(a_->GetTransform().Position(), home.position));
    EXPECT_EQ(a_->GetTransform().LocalScale(), (Vector3{1.15f, 1.15f, 1.15f}));
    EXPECT_EQ(a_->BoxCollider()->Size(), DragObject::DraggedColliderSize);

    for (const Vector2 to : {Vector2{560.0f, 900.0f}, Vector2{700.0f, 1300.0f}}) {
        pointer_.MoveTo(to + grab);
        EXPECT_EQ(a_->State(), DragState::Dragging);
        const Vector2 center = CenterOf(*a_);
        EXPECT_NEAR(center.x, to.x, 1e-3f);
        EXPECT_NEAR(center.y, to.y, 1e-3f);
        EXPECT_EQ(a_->GetTransform().LocalPosition().z, 0.0f);
    }
    EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0.0f, 0.0f})); // the list did not scroll
    pointer_.Release();
    ExpectBackHome(*a_, home);
}

struct DropCase {
    const char* name;
    std::vector<Vector2> path; // the pointer's stops after the lift
    Calls events;              // after A:DragStart
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DragObjectDropTest : public DragObjectTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DragObjectDropTest, TheDropGoesToTheLastTargetEnteredTargetFirst) {
    const DropCase& c = GetParam();
    const Placement home = PlacementOf(*a_);
    const Placement homeB = PlacementOf(*b_);
    // While the drop is heard, the source still names its target (a cell finds its source so).
    Calls targetsHeard;
    std::vector<engine::Subscription> listening;
    for (DragObject* cell : {b_, c_, d_}) {
        listening.push_back(
            cell->DragEventSubject().Subscribe([this, cell, &targetsHeard](const DragEventType&) {
                targetsHeard.push_back(a_->DropTarget() == cell ? "names the target" : "names another");
            }));
    }
    listening.push_back(a_->DragEventSubject().Subscribe([this, &targetsHeard](const DragEventType& type) {
        if (type == DragEventType::Drop) {
            targetsHeard.push_back(a_->DropTarget() ? "names the target" : "names none");
        }
    }));
    Lift(AtA);
    ASSERT_EQ(a_->State(), DragState::DragStart);
    for (const Vector2 stop : c.path) {
        MoveTo(stop);
    }
    log_.Clear();
    pointer_.Release();
    EXPECT_EQ(log_.calls, c.events);
    const bool dropped = c.events.back() == "A:Drop";
    EXPECT_EQ(targetsHeard, (dropped ? Calls{"names the target", "names the target"} : Calls{}));
    ExpectBackHome(*a_, home);
    EXPECT_EQ(a_->DropTarget(), nullptr);
    EXPECT_TRUE(Near(b_->GetTransform().Position(), homeB.position));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DragObjectDropTest,
    testing::Values(DropCase{"OverAnotherCell", {AtB}, {"B:Dropped", "A:Drop"}},
                    DropCase{"OverTwoCellsInTurn", {AtB, AtD}, {"D:Dropped", "A:Drop"}},
                    // B's exit, after C was entered at the border, does not clear C.
                    DropCase{"AcrossTheBorderOfTwoCells", {AtB, BorderBC, AtC}, {"C:Dropped", "A:Drop"}},
                    // Leaving C at the border falls back to B, still touched.
                    DropCase{"BackFromTheBorderOfTwoCells", {AtB, BorderBC, AtB}, {"B:Dropped", "A:Drop"}},
                    DropCase{"LeftTheCellBeforeRelease", {AtB, Empty}, {"A:DropCancel"}},
                    DropCase{"OverNoCell", {Empty}, {"A:DropCancel"}},
                    // Only the small collider around the centre finds a target.
                    DropCase{"RectOverACellCentreBeside", {BesideB}, {"A:DropCancel"}}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(DragObjectTest, ExitOfAnotherColliderKeepsTheTarget) {
    // A plain trigger over the left part of B, with no DragObject: entering it finds nothing,
    // leaving it clears nothing.
    SceneObject& strip = Box("Strip", &content_->GetSceneObject(), {225.0f, 1850.0f}, {50.0f, 280.0f}, false);
    strip.SetLayer(BattleLayers::DragObject);
    strip.AddComponent<engine::BoxCollider2D>().SetSize({50.0f, 280.0f});
    strip.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    Lift(AtA);
    MoveTo({450.0f, 1210.0f}); // in the strip and in B
    EXPECT_EQ(a_->DropTarget(), b_);
    MoveTo(AtB); // out of the strip
    EXPECT_EQ(a_->DropTarget(), b_);
    log_.Clear();
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"B:Dropped", "A:Drop"}));
}

TEST_F(DragObjectTest, HeldAndReleasedWithoutMovingCancelsAndPutsBack) {
    const Placement home = PlacementOf(*a_);
    Lift(AtA);
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "A:DropCancel"}));
    ExpectBackHome(*a_, home);
    // The next press starts over.
    Lift(AtA);
    EXPECT_EQ(a_->State(), DragState::DragStart);
    pointer_.Release();
}

TEST_F(DragObjectTest, ReleaseWithinTheHoldStartsNoDragAndRestoresTheScale) {
    pointer_.Press(AtA);
    pointer_.Wait(HoldFrames - 2);
    pointer_.Release();
    pointer_.Wait(HoldFrames * 2);
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(a_->State(), DragState::DragPrepare);
    EXPECT_EQ(a_->GetTransform().Parent(), content_);
    EXPECT_EQ(a_->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(DragObjectTest, TheHoldRunsOnRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Lift(AtA);
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart"}));
    EXPECT_EQ(a_->GetTransform().LocalScale(), (Vector3{1.15f, 1.15f, 1.15f}));
    pointer_.Release();
    engine::Time::SetTimeScale(1.0f);
}

struct HandOverCase {
    const char* name;
    Vector2 move; // from the press, before the hold is over
    bool handsOver;
};

void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.name;
}

class DragObjectHandOverTest : public DragObjectTest, public testing::WithParamInterface<HandOverCase> {};

TEST_P(DragObjectHandOverTest, AMoveOfTenPixelsOnEitherAxisScrollsTheListInstead) {
    const HandOverCase& c = GetParam();
    const Placement home = PlacementOf(*a_);
    pointer_.Press(AtA);
    pointer_.MoveTo(AtA + c.move);
    pointer_.Wait(HoldFrames);
    const Vector2 upward = AtA + c.move + Vector2{0.0f, 100.0f};
    pointer_.MoveTo(upward);
    if (c.handsOver) {
        EXPECT_TRUE(scroll_->IsDragging());
        EXPECT_EQ(engine::input::EventSystem::Current()->CurrentSelectedObject(), &scroll_->GetSceneObject());
        EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 100.0f); // scrolled by the motion since
        EXPECT_TRUE(log_.calls.empty());
        EXPECT_EQ(a_->State(), DragState::DragCancel);
        EXPECT_EQ(a_->GetTransform().Parent(), content_);
    } else {
        EXPECT_FALSE(scroll_->IsDragging());
        EXPECT_EQ(content_->AnchoredPosition().y, 0.0f);
        EXPECT_EQ(log_.calls, (Calls{"A:DragStart"}));
        EXPECT_EQ(a_->State(), DragState::Dragging);
        EXPECT_EQ(a_->GetTransform().Parent(), viewport_);
    }
    pointer_.Release();
    EXPECT_EQ(a_->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(a_->GetTransform().Parent(), content_);
    if (!c.handsOver) {
        ExpectBackHome(*a_, home);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DragObjectHandOverTest,
    testing::Values(HandOverCase{"NinePixelsAcross", {9.0f, 0.0f}, false},
                    // Past the event system's 10 px drag threshold, yet under 10 on each axis.
                    HandOverCase{"NinePixelsOnBothAxes", {9.0f, -9.0f}, false},
                    HandOverCase{"TenPixelsAcross", {10.0f, 0.0f}, true},
                    HandOverCase{"TenPixelsUp", {0.0f, 10.0f}, true},
                    HandOverCase{"TenPixelsDown", {0.0f, -10.0f}, true}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST_F(DragObjectTest, ASecondFingerIsIgnoredDuringADrag) {
    Lift(AtA);
    MoveTo(AtB);
    // A second finger presses D, holds it and lets go.
    pointer_.PressPointer(2, AtD);
    pointer_.Wait(HoldFrames);
    pointer_.MovePointer(2, AtC);
    pointer_.ReleasePointer(2, AtC);
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart"}));
    EXPECT_EQ(a_->State(), DragState::Dragging);
    EXPECT_EQ(d_->State(), DragState::DragPrepare);
    EXPECT_EQ(d_->GetTransform().LocalScale(), Vector3::One());
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "B:Dropped", "A:Drop"}));
}

TEST_F(DragObjectTest, ACellWithItsColliderOffTakesNoDrop) {
    b_->SetColliderActive(false);
    EXPECT_FALSE(b_->BoxCollider()->Enabled());
    Lift(AtA);
    MoveTo(AtB);
    EXPECT_EQ(a_->DropTarget(), nullptr);
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "A:DropCancel"}));

    b_->SetColliderActive(true);
    log_.Clear();
    Lift(AtA);
    MoveTo(AtB);
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "B:Dropped", "A:Drop"}));
}

TEST_F(DragObjectTest, ACellWithoutAColliderStillLiftsAndFindsNoTarget) {
    DragObject& bare = Cell("E", {300.0f, 1500.0f}, false);
    Step();
    bare.SetColliderActive(true); // nothing to switch
    EXPECT_EQ(bare.BoxCollider(), nullptr);
    const Placement home = PlacementOf(bare);
    Lift({540.0f, 860.0f});
    MoveTo(AtB);
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"E:DragStart", "E:DropCancel"}));
    ExpectBackHome(bare, home);
}

TEST_F(DragObjectTest, SwitchingTheListOffPutsALiftedCellBackAndStopsAHold) {
    SceneObject& list = scroll_->GetSceneObject();
    const Placement home = PlacementOf(*a_);
    for (const bool moved : {false, true}) {
        Lift(AtA);
        if (moved) {
            MoveTo(AtB);
        }
        list.SetActive(false);
        EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "A:DropCancel"}));
        ExpectBackHome(*a_, home);
        pointer_.MoveTo(AtC); // the event system ends the gesture of the inactive cell
        pointer_.Release();
        list.SetActive(true);
        EXPECT_EQ(log_.calls, (Calls{"A:DragStart", "A:DropCancel"}));
        ExpectBackHome(*a_, home);
        log_.Clear();
    }

    // Switched off within the hold: the pending hold lifts nothing.
    pointer_.Press(AtA);
    pointer_.Wait(2);
    list.SetActive(false);
    pointer_.Wait(HoldFrames);
    pointer_.Release();
    list.SetActive(true);
    pointer_.Wait(HoldFrames);
    EXPECT_TRUE(log_.calls.empty());
    ExpectBackHome(*a_, home);
}

TEST_F(DragObjectTest, DestroyingTheCellCompletesItsStream) {
    bool completed = false;
    auto subscription =
        a_->DragEventSubject().Subscribe([](const DragEventType&) {}, [&completed] { completed = true; });
    SceneObject::Destroy(a_->GetSceneObject());
    Step();
    EXPECT_TRUE(completed);
}

} // namespace
