#include "framework/scenes/CIPlayer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tessel::CorporateIdentity {

float CIPlayer::FieldOfViewFor(float width, float height, float lastValid) {
    // A minimised or not yet sized window reports zero pixels: 11.8 / (w / h) would be infinite or
    // NaN, and a camera with that field of view draws nothing sensible.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        return lastValid;
    }
    const float aspect = width / height;
    return std::max(kFieldOfViewWidth / aspect, kMinFieldOfView);
}

void CIPlayer::Setup(float volume, std::function<void()> callback) {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->SetVolume(volume);
    }
    onFinished = std::move(callback);
}

void CIPlayer::Skip() {
    skipRequested = true;
}

void CIPlayer::SetFadeColors(engine::Color fadeIn, engine::Color fadeOut) {
    fadeInColor = fadeIn;
    fadeOutColor = fadeOut;
}

void CIPlayer::OnCreate() {
    if (engine::SceneObject* root = animationObject.Get()) {
        for (engine::Animator* animator : root->GetComponentsInChildren<engine::Animator>(false)) {
            animators.emplace_back(*animator);
        }
        for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(false)) {
            particleSystems.emplace_back(*system);
        }
    }
    engine::SceneObject* fade = fadeObject.Get();
    ENGINE_ASSERT(fade != nullptr, "CIPlayer: the fade object is not set");
    auto* renderer = fade->GetComponent<engine::SpriteRenderer>();
    ENGINE_ASSERT(renderer != nullptr, "CIPlayer: the fade object has no SpriteRenderer");
    fadeRenderer = engine::Ref<engine::SpriteRenderer>(*renderer);
    // Our own copy: the scene may share the fade material with other renderers, and only this
    // overlay may change colour.
    fadeMaterial = renderer->GetMaterial() ? std::make_shared<engine::Material>(*renderer->GetMaterial())
                                           : std::make_shared<engine::Material>();
    renderer->SetMaterial(fadeMaterial);
    auto* source = GetComponent<engine::AudioSource>();
    ENGINE_ASSERT(source != nullptr, "CIPlayer: the player's object has no AudioSource");
    audioSource = engine::Ref<engine::AudioSource>(*source);

    SetSpeed(kInitialSpeed);
    SetFadeColor(WithAlpha(fadeInColor, 1.0f));

    engine::Camera* camera = CameraObject.Get();
    ENGINE_ASSERT(camera != nullptr, "CIPlayer: the camera is not set");
    camera->SetFieldOfView(
        FieldOfViewFor(engine::Screen::Width(), engine::Screen::Height(), camera->FieldOfView()));
}

void CIPlayer::OnUpdate() {
    elapsed += engine::Time::DeltaTime();
    const float end = sceneEndTime + kEndDelay;

    if (skipRequested) {
        elapsed = end + kSkipOvershoot;
        if (engine::AudioSource* source = audioSource.Get()) {
            source->Stop();
        }
        fadeInDone = true;
        soundPlayed = true;
        fadeOutDone = true;
        SetFadeColor(WithAlpha(fadeOutColor, 1.0f));
    }

    if (!fadeInDone && elapsed >= kFadeInStart) {
        if (elapsed >= kFadeInEnd) {
            SetSpeed(1.0f);
            SetFadeColor(WithAlpha(fadeInColor, 0.0f));
            fadeInDone = true;
        } else {
            SetFadeColor(WithAlpha(fadeInColor, 1.0f - (elapsed - kFadeInStart) / kFadeLength));
        }
    }

    if (!soundPlayed && elapsed >= kSoundTime) {
        if (engine::AudioSource* source = audioSource.Get()) {
            source->Play();
        }
        soundPlayed = true;
    }

    if (!fadeOutDone) {
        const float start = end - kFadeLength;
        if (elapsed >= end) {
            SetFadeColor(WithAlpha(fadeOutColor, 1.0f));
            fadeOutDone = true;
        } else if (elapsed >= start) {
            SetFadeColor(WithAlpha(fadeOutColor, (elapsed - start) / kFadeLength));
        }
    }

    if (!finished) {
        if (!onFinished) {
            // Nothing to tell: the timeline is over for good, a callback set later is never called.
            finished = true;
        } else if (elapsed >= end) {
            finished = true;
            auto callback = onFinished;
            callback();
        }
    }
}

void CIPlayer::SetSpeed(float speed) {
    for (const auto& animator : animators) {
        if (engine::Animator* target = animator.Get()) {
            target->SetSpeed(speed);
        }
    }
    for (const auto& system : particleSystems) {
        if (engine::ParticleSystem* target = system.Get()) {
            target->Main().simulationSpeed = speed;
        }
    }
}

void CIPlayer::SetFadeColor(engine::Color color) {
    if (fadeMaterial) {
        fadeMaterial->color = color;
    }
}

engine::Color CIPlayer::WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace Tessel::CorporateIdentity
