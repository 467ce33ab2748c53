#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using Calls = std::vector<std::string>;

// What happens to a drag whose object goes away between two pointer events: a source under a
// full-canvas home, dragged from (300, 960) toward a drop target at (800, 960).
class PointerInputModuleMidDragTest : public inputtest::UiFixture {
protected:
    PointerInputModuleMidDragTest()
        : home_(Box("Home", nullptr, {540.0f, 960.0f}, {1080.0f, 1920.0f}, false)),
          source_(Box("Source", &home_, {300.0f, 960.0f}, {200.0f, 200.0f})),
          target_(Box("Target", nullptr, {800.0f, 960.0f}, {200.0f, 200.0f})) {
        source_.AddComponent<inputtest::Recorder>(log_);
        target_.AddComponent<inputtest::Recorder>(log_);
    }

    SceneObject& home_;
    SceneObject& source_;
    SceneObject& target_;
};

struct MidDragCase {
    const char* name;
    bool dragBegun; // the change comes after the drag began, not while it may still begin
    std::function<void(SceneObject& source)> change;
    Calls atMotion;  // the next motion, onto the target
    Calls atRelease; // the release there
};

void PrintTo(const MidDragCase& c, std::ostream* out) {
    *out << c.name;
}

class MidDragTest : public PointerInputModuleMidDragTest, public testing::WithParamInterface<MidDragCase> {};

TEST_P(MidDragTest, TheNextPointerEventEndsTheDragOfAnObjectThatWentAway) {
    const MidDragCase& c = GetParam();
    pointer_.Press({300.0f, 960.0f});
    if (c.dragBegun) {
        pointer_.MoveTo({330.0f, 960.0f});
        ASSERT_EQ(log_.calls, (Calls{"Source:Enter", "Source:Down", "Source:InitDrag", "Source:BeginDrag",
                                     "Source:Drag"}));
    }
    log_.Clear();
    c.change(source_);
    Step(); // a frame without pointer events: the end of frame destroys what was destroyed
    EXPECT_TRUE(log_.calls.empty());
    pointer_.MoveTo({800.0f, 960.0f});
    EXPECT_EQ(log_.calls, c.atMotion);
    log_.Clear();
    pointer_.Release();
    EXPECT_EQ(log_.calls, c.atRelease);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MidDragTest,
    testing::Values(
        // The inactive object hears its end of drag so that it can put itself back; no drop comes.
        MidDragCase{"DeactivatedWhileDragged", true, [](SceneObject& s) { s.SetActive(false); },
                    Calls{"Target:Enter", "Source:EndDrag"}, Calls{}},
        MidDragCase{"ParentDeactivatedWhileDragged", true,
                    [](SceneObject& s) { s.Parent()->SetActive(false); },
                    Calls{"Target:Enter", "Source:EndDrag"}, Calls{}},
        // A drag that never began has no end: nothing begins, nothing drops.
        MidDragCase{"DeactivatedBeforeTheDragBegan", false, [](SceneObject& s) { s.SetActive(false); },
                    Calls{"Target:Enter"}, Calls{}},
        MidDragCase{"DestroyedWhileDragged", true, [](SceneObject& s) { SceneObject::Destroy(s); },
                    Calls{"Target:Enter"}, Calls{}},
        MidDragCase{"DestroyedBeforeTheDragBegan", false, [](SceneObject& s) { SceneObject::Destroy(s); },
                    Calls{"Target:Enter"}, Calls{}},
        // Active again by the next event: the drag goes on as if nothing happened.
        MidDragCase{"DeactivatedAndReactivated", true,
                    [](SceneObject& s) {
                        s.SetActive(false);
                        s.SetActive(true);
                    },
                    Calls{"Source:Exit", "Target:Enter", "Source:Drag"},
                    Calls{"Source:Up", "Target:Drop", "Source:EndDrag"}}),
    [](const testing::TestParamInfo<MidDragCase>& info) { return info.param.name; });

// Restores itself at its end of drag, as a lifted list cell does: back to active under its home.
class SelfRestoringSource : public inputtest::Recorder {
public:
    using Recorder::Recorder;
    void OnEndDrag(engine::input::PointerEventData& eventData) override {
        Recorder::OnEndDrag(eventData);
        activeAtEnd = GetSceneObject().ActiveSelf();
        GetSceneObject().SetActive(true);
    }
    bool activeAtEnd = true;
};

TEST_F(PointerInputModuleMidDragTest, AnInactiveSourceRestoringItselfAtItsEndOfDragStaysOutOfTheGesture) {
    SceneObject& cell = Box("Cell", nullptr, {300.0f, 400.0f}, {200.0f, 200.0f});
    auto& restoring = cell.AddComponent<SelfRestoringSource>(log_);
    pointer_.Press({300.0f, 400.0f});
    pointer_.MoveTo({330.0f, 400.0f});
    cell.SetActive(false);
    log_.Clear();
    pointer_.MoveTo({800.0f, 960.0f});
    EXPECT_EQ(log_.calls, (Calls{"Target:Enter", "Cell:EndDrag"}));
    EXPECT_FALSE(restoring.activeAtEnd);
    EXPECT_TRUE(cell.ActiveInHierarchy());
    log_.Clear();
    // Active again, it gets neither the rest of the drag nor the drop's end.
    pointer_.MoveTo({810.0f, 960.0f});
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"Cell:Up"}));
}

} // namespace
