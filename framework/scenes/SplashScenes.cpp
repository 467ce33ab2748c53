/*
 * Builds the two splash scenes in code and draws the video splash's clip. Each builder creates its
 * root object inactive, adds components, wires them to one another and activates the root as its
 * last step, so components wake with their references in place. Sprites and sounds are fetched
 * synchronously by address while a scene is being built. The logo scene runs on animators and
 * particles, while the video scene plays the same three sprites as layers of one clip.
 * Registration hands both builders to the scene registry under their scene names.
 */
#include "framework/scenes/SplashScenes.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/scenes/CIPlayer.h"
#include "framework/scenes/CorporateIdentityController.h"
#include "framework/scenes/SplashLogoScene.h"

namespace KestrelFramework::Fw {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;

// The scene keeps its own copy; the catalogue's handle is given back at once, so nothing stays
// loaded after the splash has gone.
std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view address) {
    // Waits for the sprite to load. On failure a placeholder made from the key takes its place, so
    // callers pass the result on without a check, and the early return skips the release because
    // no load succeeded.
    const std::string key(address);
    auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(key);
    if (!sprite) {
        return engine::Sprite::Placeholder(key);
    }
    engine::Assets::Release(key);
    return sprite.Value();
}

std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view address) {
    const std::string key(address);
    auto clip = engine::Assets::WaitForCompletion<engine::AudioClip>(key);
    // A sound has no placeholder: a failed load gives null, and the audio source is then set up
    // with a null clip.
    if (!clip) {
        return nullptr;
    }
    engine::Assets::Release(key);
    return clip.Value();
}

// A plain white square, one world unit wide: tinted by the fade material, it covers the view.
std::shared_ptr<const engine::Sprite> CoverSprite() {
    // Static, so the description is built on the first call and reused. 16 pixels at 16 pixels per
    // unit make one world unit, and the rectangle centred at (8, 8) with size 16 fills the image
    // to its edges.
    static const nlohmann::json description = {
        {"size", {16, 16}},
        {"pixelsPerUnit", 16},
        {"layers", {{{"shape", "rect"}, {"center", {8, 8}}, {"size", {16, 16}}, {"fill", "#FFFFFF"}}}}};
    return engine::SpriteFactory::FromJson(description, "logo cover");
}

// One layer, one state: the clip plays from the animator's activation on.
engine::AnimatorController SingleClip(std::string name, engine::AnimationClip clip) {
    // The state and the controller share one name. The state copies it first, because the
    // controller's assignment further down moves the string away.
    engine::AnimatorState state;
    state.name = name;
    state.clip = std::move(clip);
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back(std::move(state));
    engine::AnimatorController controller;
    controller.name = std::move(name);
    controller.layers.push_back(std::move(layer));
    return controller;
}

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, std::string_view address, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(LoadSprite(address));
    renderer.SetSortingOrder(order);
    return renderer;
}

// The ring turns slowly round the emblem, which settles from a slightly smaller size; sparks rise
// from behind it and the wordmark fades in below. The player runs all of it at a fifth of its speed while the
// cover clears.
engine::SceneObject& BuildLogoAnimation(engine::SceneObject& parent) {
    auto& root = engine::SceneObject::Create("Logo Animation", &parent);
    root.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});

    auto& ring = engine::SceneObject::Create("Ring", &root);
    AddSprite(ring, SplashScenes::kLogoRingAddress, 0);
    engine::AnimationClip turn;
    turn.name = "Turn";
    // A full turn in 8 seconds is 45 degrees per second. The last key, -360, shows the same angle
    // as the first, so the loop restarts without a visible jump; a changed end angle should stay a
    // whole number of turns.
    turn.duration = 8.0f;
    turn.loop = true;
    turn.curves.push_back(
        {AnimatedProperty::RotationZ, AnimationCurve::Linear({{0.0f, 0.0f}, {8.0f, -360.0f}})});
    ring.AddComponent<engine::Animator>().SetController(SingleClip("Turn", std::move(turn)));

    auto& mark = engine::SceneObject::Create("Mark", &root);
    AddSprite(mark, SplashScenes::kLogoMarkAddress, 1);
    engine::AnimationClip settle;
    settle.name = "Settle";
    settle.duration = 1.0f;
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // The emblem grows from 0.82 past its full size to 1.05 at 0.7 seconds, then eases back to
        // 1.0 when the clip ends. Both axes get the same keys, which keeps its proportions.
        settle.curves.push_back({axis, AnimationCurve::Smooth({{0.0f, 0.82f}, {0.7f, 1.05f}, {1.0f, 1.0f}})});
    }
    mark.AddComponent<engine::Animator>().SetController(SingleClip("Settle", std::move(settle)));

    auto& wordmark = engine::SceneObject::Create("Wordmark", &root);
    wordmark.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    // Starts fully transparent, matching the reveal curve, whose first key is 0 at 0.3 seconds.
    // The wordmark therefore stays hidden until the fade begins and is opaque at 0.9 seconds, the
    // end of the clip.
    AddSprite(wordmark, SplashScenes::kLogoWordmarkAddress, 1)
        .SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::AnimationClip reveal;
    reveal.name = "Reveal";
    reveal.duration = 0.9f;
    reveal.curves.push_back({AnimatedProperty::ColorA, AnimationCurve::Smooth({{0.3f, 0.0f}, {0.9f, 1.0f}})});
    wordmark.AddComponent<engine::Animator>().SetController(SingleClip("Reveal", std::move(reveal)));

    auto& sparkles = engine::SceneObject::Create("Sparkles", &root);
    sparkles.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto& system = sparkles.AddComponent<engine::ParticleSystem>();
    // A fixed seed gives the sparks the same random sequence on each run.
    system.SetRandomSeed(20241);
    auto& main = system.Main();
    main.duration = 4.0f;
    main.startLifetime = engine::MinMaxRange(0.8f, 1.4f);
    main.startSpeed = engine::MinMaxRange(0.15f, 0.35f);
    main.startSize = engine::MinMaxRange(0.03f, 0.07f);
    main.startColor = engine::Color(1.0f, 0.86f, 0.45f, 1.0f);
    // At 16 sparks per second and lifetimes of 0.8 to 1.4 seconds, about 13 to 22 are alive at
    // once after the first moments.
    system.Emission().rateOverTime = engine::MinMaxRange(16.0f);
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    system.Shape().radius = 0.72f;
    // Order -1 puts the sparks behind the ring at 0 and the emblem at 1.
    sparkles.AddComponent<engine::ParticleRenderer>().SetSortingOrder(-1);
    return root;
}

void BuildLogoScene(engine::Scene&) {
    // Built inactive and activated last: the player collects its parts when it wakes.
    auto& root = engine::SceneObject::Create("Corporate Identity", nullptr, false);

    auto& cameraObject = engine::SceneObject::Create("Logo Camera", &root);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(false);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(100.0f);
    camera.SetBackgroundColor(SplashScenes::kBackdrop);
    camera.SetOverlaySortingOrder(SplashScenes::kOverlaySortingOrder);

    // The cover stands one unit in front of the camera at z = -10, beyond the near plane at 0.3.
    // The logo lies about ten units away, well inside the far plane at 100.
    auto& fade = engine::SceneObject::Create("Fade", &root);
    fade.GetTransform().SetPosition({0.0f, 0.0f, -9.0f});
    auto& cover = fade.AddComponent<engine::SpriteRenderer>();
    cover.SetSprite(CoverSprite());
    // Far above the logo's own orders of -1 to 1, so the cover is drawn over all of its parts.
    cover.SetSortingOrder(1000);
    // A material made for this cover alone, so tinting it for the fade leaves the logo's sprites
    // as they are.
    auto material = std::make_shared<engine::Material>();
    material->name = "Logo Fade";
    cover.SetMaterial(material);

    engine::SceneObject& animation = BuildLogoAnimation(root);

    auto& playerObject = engine::SceneObject::Create("Logo Player", &root);
    auto& source = playerObject.AddComponent<engine::AudioSource>();
    source.SetClip(LoadClip(SplashScenes::kLogoChimeAddress));
    auto& player = playerObject.AddComponent<Tessel::CorporateIdentity::CIPlayer>();
    // The player works on the camera, cover and animation objects built above. They have to be
    // assigned before the root is activated, since the player collects its parts on waking.
    player.CameraObject = camera;
    player.fadeObject = fade;
    player.animationObject = animation;
    player.SetFadeColors(SplashScenes::kFadeIn, SplashScenes::kFadeOut);

    auto& controllerObject = engine::SceneObject::Create("Logo Controller", &root);
    controllerObject.AddComponent<CorporateIdentityController>().SetPlayer(player);

    root.SetActive(true);
}

// The player is handed to the splash component while the root is still inactive, so the component
// finds it when it starts and can subscribe to the end of the clip.
void BuildVideoSplashScene(engine::Scene&) {
    auto& root = engine::SceneObject::Create("Video Splash", nullptr, false);
    auto& video = root.AddComponent<engine::VideoPlayer>();
    video.SetClip(SplashScenes::MakeVideoClip());
    // The clip plays once; reaching its end is the event that takes the game out of this scene.
    video.SetLooping(false);
    root.AddComponent<SplashLogoScene>().SetVideoPlayer(video);
    root.SetActive(true);
}

engine::VideoLayer Layer(std::string name, std::string_view address, engine::Vector3 position, float scale) {
    engine::VideoLayer layer;
    layer.name = std::move(name);
    layer.spriteAddress = std::string(address);
    layer.position = position;
    // Only width and height are scaled; depth stays at 1 because the layers are flat sprites.
    layer.scale = engine::Vector3(scale, scale, 1.0f);
    return layer;
}

} // namespace

// Describes a portrait clip of 60 frames, 2 seconds at 30 per second. The entrances overlap: the
// emblem is opaque at 0.4 seconds, the ring at 0.5 and the wordmark at 1.1. The emblem's scale
// settles at 1.2, which leaves 0.8 seconds in which only the ring still moves. A shorter duration
// would cut into these curves, whose times are in seconds and do not follow it.
std::shared_ptr<engine::VideoClip> SplashScenes::MakeVideoClip() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->duration = 2.0f;
    clip->frameRate = 30.0f;
    clip->frameSize = {1080.0f, 1920.0f};
    clip->background = kBackdrop;

    auto ring = Layer("Ring", kLogoRingAddress, {0.0f, 100.0f, 0.0f}, 1.6f);
    // A quarter turn in 2 seconds is 45 degrees per second, the same speed as the ring of the logo
    // scene.
    ring.curves.push_back(
        {AnimatedProperty::RotationZ, AnimationCurve::Linear({{0.0f, 0.0f}, {2.0f, -90.0f}})});
    ring.curves.push_back({AnimatedProperty::ColorA, AnimationCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}})});
    auto mark = Layer("Mark", kLogoMarkAddress, {0.0f, 100.0f, 0.0f}, 1.6f);
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // The final key equals the layer's own scale of 1.6, so the emblem comes to rest in
        // proportion to the ring and the wordmark.
        mark.curves.push_back({axis, AnimationCurve::Smooth({{0.0f, 1.3f}, {0.8f, 1.7f}, {1.2f, 1.6f}})});
    }
    mark.curves.push_back({AnimatedProperty::ColorA, AnimationCurve::Linear({{0.0f, 0.0f}, {0.4f, 1.0f}})});
    auto wordmark = Layer("Wordmark", kLogoWordmarkAddress, {0.0f, -420.0f, 0.0f}, 1.6f);
    wordmark.curves.push_back(
        {AnimatedProperty::ColorA, AnimationCurve::Linear({{0.5f, 0.0f}, {1.1f, 1.0f}})});
    clip->layers = {std::move(ring), std::move(mark), std::move(wordmark)};
    return clip;
}

// Passes the builders as plain function pointers, so no object of this class has to exist or
// outlive the call.
void SplashScenes::Register() {
    engine::SceneRegistry::Register(std::string(kLogoScene), &BuildLogoScene);
    engine::SceneRegistry::Register(std::string(kVideoSplashScene), &BuildVideoSplashScene);
}

} // namespace KestrelFramework::Fw
