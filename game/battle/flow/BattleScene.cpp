/*
 * Builds the battle scene in code: first the camera, then the canvas, then the object with the
 * scope, which needs the canvas.
 */
#include "game/battle/flow/BattleScene.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattleLifetimeScope.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

const engine::Color Backdrop{0.09f, 0.12f, 0.20f, 1.0f};

void BuildScene(engine::Scene&) {
    BattleScene::Build();
}

} // namespace

void BattleScene::RegisterScene() {
    engine::SceneRegistry::Register(std::string(SceneName), &BuildScene);
}

BattleLifetimeScope& BattleScene::Build() {
    auto& cameraObject = engine::SceneObject::Create(std::string(CameraName));
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the visible height: for a world height of 10 it is 5, so the
    // view is exactly as high as the canvas.
    camera.SetOrthographicSize(MainCanvasTemplate::WorldHeight / 2.0f);
    camera.SetBackgroundColor(Backdrop);

    MainCanvas& canvas = MainCanvasTemplate::Build(nullptr);

    auto& scopeObject = engine::SceneObject::Create(std::string(ScopeObjectName));
    auto& scope = scopeObject.AddComponent<BattleLifetimeScope>();
    scope.SetMainCanvas(canvas);
    // Build runs Configure, which asserts that the canvas is set, so this call has to come after
    // SetMainCanvas.
    scope.Build();
    return scope;
}

} // namespace Orrin::Game::Quillon::Battle
