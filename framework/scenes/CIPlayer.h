#pragma once
// Plays the corporate logo at start-up: a fixed timeline of a few seconds in which a full-screen
// fade colour clears, the logo animation speeds up from a fifth to full speed, a sound plays, the
// fade closes again and the finish callback fires. Driven by the per-frame update and the scaled
// frame time; it knows nothing of scenes or managers. The scene owns the camera, the fade object
// and the animation root (held here as weak handles, set before the player's object is activated);
// the player owns the instance of the fade material it writes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
class SpriteRenderer;
struct Material;
} // namespace engine

namespace Tessel::CorporateIdentity {

class CIPlayer : public engine::Component {
public:
    static constexpr float kFadeInStart = 0.1f;
    static constexpr float kFadeInEnd = 0.5f;
    static constexpr float kFadeLength = 0.4f;
    static constexpr float kSoundTime = 0.52f;
    // The pause between the timeline's nominal end and the callback: 0.02 s, kept at the
    // single-precision value the timings were tuned with (two steps below 0.02f).
    static constexpr float kEndDelay = 0.019999996f;
    static constexpr float kSkipOvershoot = 0.1f;
    static constexpr float kInitialSpeed = 0.2f;
    static constexpr float kFieldOfViewWidth = 11.8f;
    static constexpr float kMinFieldOfView = 13.0f;

    // The camera's vertical field of view for a screen of width x height pixels: 11.8 over the
    // aspect ratio, at least 13 degrees. A screen without a positive width and height has no
    // aspect ratio; the answer is then `lastValid` (the camera keeps what it had).
    static float FieldOfViewFor(float width, float height, float lastValid);

    // Sets the sound's volume (0..1) and the callback of the timeline's end, replacing an earlier
    // one. Only a callback given before the first frame update is ever called.
    void Setup(float volume, std::function<void()> onFinished);
    // Jumps to the end at the next frame update: the cover closes, the sound stops and the
    // callback fires in that frame. The request stays, so every later frame repeats the jump.
    void Skip();

    // Seconds of scaled time the timeline has run.
    float Elapsed() const { return elapsed; }

    // Scene fields, read when the player's object wakes.
    engine::Ref<engine::Camera> CameraObject;
    engine::Ref<engine::SceneObject> fadeObject;      // carries the fade's SpriteRenderer
    engine::Ref<engine::SceneObject> animationObject; // root of the animators and particle systems
    float sceneEndTime = 3.0f;
    void SetFadeColors(engine::Color fadeIn, engine::Color fadeOut);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetSpeed(float speed);
    void SetFadeColor(engine::Color color);
    static engine::Color WithAlpha(engine::Color color, float alpha);

    float elapsed = 0.0f;
    bool fadeInDone = false;
    bool soundPlayed = false;
    bool fadeOutDone = false;
    bool finished = false;
    bool skipRequested = false;
    std::function<void()> onFinished;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<engine::SpriteRenderer> fadeRenderer;
    std::shared_ptr<engine::Material> fadeMaterial;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Color fadeInColor = engine::Color::White();
    engine::Color fadeOutColor = engine::Color::White();
};

} // namespace Tessel::CorporateIdentity
