#pragma once
// Shared set-up of the sample screen tests: the screen `Scene` opened by name through the scene
// manager on a booted framework and played through the engine's pointer path on 1/64 s frames
// (exact in float), with lookups of its named objects and, for the tabbed screens, of their pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/PointerSimulator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/TabViewController.h"
#include "support/FrameworkSceneFixture.h"

namespace scenetest {

template <class Scene> class SampleSceneFixture : public FrameworkSceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    // Opens the screen, then steps `settleFrames` frames (pages that build their content on their
    // first show need one more before the layout pass places it) and makes the pointer, which
    // steps `pointerFrame` per frame (0: its own default).
    void Open(int settleFrames, float pointerFrame) {
        engine::SpriteFactory::RegisterLoader(); // as the game's boot does
        Boot();
        ASSERT_TRUE(Run(GetSceneManager().AddScene(std::string(Scene::kSceneName), true)));
        Steps(settleFrames, kFrame);
        pointer = pointerFrame > 0.0f
                      ? std::make_unique<engine::input::PointerSimulator>(GetEngine(), pointerFrame)
                      : std::make_unique<engine::input::PointerSimulator>(GetEngine());
    }
    engine::SceneObject& Object(std::string_view name) {
        engine::SceneObject* object = Find(std::string(name));
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    KestrelFramework::Fw::TabViewController& Tabs() {
        return *Object(Scene::kControllerName)
                    .template GetComponent<KestrelFramework::Fw::TabViewController>();
    }
    engine::SceneObject& Page(int n) { return Object(Scene::kPageNames[static_cast<std::size_t>(n)]); }
    float PageX(int n) { return Page(n).GetTransform().LocalPosition().x; }
    engine::SceneObject& Tab(int n) { return Object(Scene::kTabCaptions[static_cast<std::size_t>(n)]); }

    std::unique_ptr<engine::input::PointerSimulator> pointer;
};

} // namespace scenetest
