#include "framework/scenes/AutoInactive.h"

#include <gtest/gtest.h>

#include "support/FrameworkSceneFixture.h"

namespace {

using engine::SceneObject;

// A scene with one object that only switches off and one that is also destroyed.
class AutoInactiveTest : public scenetest::FrameworkSceneFixture {
protected:
    AutoInactiveTest() {
        engine::SceneRegistry::Register("Background", [](engine::Scene&) {
            SceneObject::Create("Hidden").AddComponent<scenetest::Fw::AutoInactive>();
            SceneObject& doomed = SceneObject::Create("Doomed", nullptr, false);
            doomed.AddComponent<scenetest::Fw::AutoInactive>().SetDestroy(true);
            doomed.SetActive(true);
        });
        Boot();
    }
    // Runs frames of 1/100 s: a 20 ms fixed step falls in every second frame.
    void StepUntilFixedStep() {
        do {
            Step(0.01f);
        } while (GetEngine().FixedStepsLastFrame() == 0);
    }
};

TEST_F(AutoInactiveTest, ObjectsOfAnInactiveSceneSwitchOffAtTheFirstFixedStep) {
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Background", false)));
    engine::Ref<SceneObject> hidden(Find("Hidden"));
    engine::Ref<SceneObject> doomed(Find("Doomed"));
    ASSERT_TRUE(hidden && doomed);

    StepUntilFixedStep();
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(doomed); // destroyed at the end of that frame
}

TEST_F(AutoInactiveTest, ObjectsOfTheActiveSceneStayOn) {
    ASSERT_TRUE(Run(GetSceneManager().AddScene("Background", true)));
    for (int step = 0; step < 5; ++step) {
        StepUntilFixedStep();
    }
    ASSERT_NE(Find("Hidden"), nullptr);
    EXPECT_TRUE(Find("Hidden")->ActiveSelf());
    ASSERT_NE(Find("Doomed"), nullptr);
    EXPECT_TRUE(Find("Doomed")->ActiveSelf());
}

} // namespace
