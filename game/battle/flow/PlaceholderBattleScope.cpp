/*
 * Builds the battle scene in code as a camera, a canvas with a title and a settings button, and an
 * object that carries the scope. RegisterScene hands BuildScene to the scene registry; when it
 * runs, it creates the title first and passes it to the scope, whose Configure then offers it to
 * the entry point for injection. The settings button works apart from the scope and reaches the
 * scene manager through the published framework context.
 */
#include "game/battle/flow/PlaceholderBattleScope.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "game/battle/flow/PlaceholderBattleEntryPoint.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Opens the settings screen over the battle, once; the screen closes itself.
void OpenSettings() {
    namespace Fw = KestrelFramework::Fw;
    // Both the context and its scene manager can be absent; either case ends in the log message,
    // and the battle goes on as it was.
    Fw::Context* context = Fw::Context::Published();
    Fw::SceneManager* scenes = context ? context->SceneManager() : nullptr;
    if (!scenes) {
        engine::Log::Error("the settings screen needs the scene manager");
        return;
    }
    scenes->AddScene(std::string(Fw::SettingsScreenAssets::kSceneName), true).Forget();
}

void BuildSettingsButton(engine::SceneObject& canvas) {
    auto& object =
        engine::SceneObject::CreateUI(std::string(PlaceholderBattleScope::SettingsButtonName), &canvas);
    auto& rect = *object.GetRectTransform();
    // Anchors and pivot sit in the top right corner, so the offsets run inward: the 260 by 100
    // button keeps 40 from the right edge and 60 from the top, and reaches 300 and 160 inward.
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({260.0f, 100.0f});
    rect.SetAnchoredPosition({-40.0f, -60.0f});
    auto& face = object.AddComponent<engine::ui::Image>();
    face.SetColor(engine::Color(0.24f, 0.45f, 0.78f, 1.0f));
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    button.OnClick().AddListener(&OpenSettings);

    auto& labelObject = engine::SceneObject::CreateUI("Label", &object);
    auto& labelRect = *labelObject.GetRectTransform();
    // The anchors span the whole button and the zero size delta adds nothing, so the label takes
    // the button's size.
    labelRect.SetAnchorMin({0.0f, 0.0f});
    labelRect.SetAnchorMax({1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& label = labelObject.AddComponent<engine::ui::Text>();
    label.SetText("Settings");
    label.SetFontSize(40);
    label.SetBold(true);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void BuildScene(engine::Scene&) {
    auto& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(engine::Color(0.10f, 0.22f, 0.16f, 1.0f));

    auto& canvasObject = engine::SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& titleObject = engine::SceneObject::CreateUI("BattleTitle", &canvasObject);
    auto& rect = *titleObject.GetRectTransform();
    // Anchored over the full width at mid-height, the title is as wide as the canvas and 160 high.
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, 160.0f});
    auto& title = titleObject.AddComponent<engine::ui::Text>();
    title.SetFontSize(64);
    title.SetBold(true);
    title.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    title.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    BuildSettingsButton(canvasObject);

    auto& scopeObject = engine::SceneObject::Create("BattleLifetimeScope");
    auto& scope = scopeObject.AddComponent<PlaceholderBattleScope>();
    // Build calls Configure, which dereferences the title, so the title has to be set first.
    scope.SetTitle(title);
    scope.Build();
}

} // namespace

void PlaceholderBattleScope::RegisterScene() {
    engine::SceneRegistry::Register(std::string(SceneName), &BuildScene);
}

void PlaceholderBattleScope::Configure(engine::di::ContainerBuilder& builder) {
    ENGINE_ASSERT(title_ != nullptr, "the battle scope is built before its title is set");
    builder.RegisterInstance(*title_);
    builder.RegisterEntryPoint<PlaceholderBattleEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
