#include "game/time/FadeController.h"

#include "engine/async/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "game/time/CountdownTimer.h"

namespace Orrin::Game {

engine::Task<void> FadeController::FadeIn(engine::CancellationToken ct) {
    isRunning_ = true;
    // On at the start, or an overlay a fade-out switched off stays unseen and pops in opaque at the end.
    SetActive(true);
    co_await FadeAsync(currentAlpha_, 1.0f, ct);
    isRunning_ = false;
}

engine::Task<void> FadeController::FadeOut(engine::CancellationToken ct) {
    isRunning_ = true;
    co_await FadeAsync(currentAlpha_, 0.0f, ct);
    isRunning_ = false;
}

void FadeController::SetActive(bool active) {
    GetSceneObject().SetActive(active);
}

void FadeController::SetImage(engine::ui::Image* image) {
    _image = image;
}

engine::Task<void> FadeController::FadeAsync(float sAlpha, float eAlpha, engine::CancellationToken ct) {
    // The timer may outlive this component (a token that is never cancelled): its callbacks go
    // through a weak handle.
    engine::Ref<FadeController> self(*this);
    auto onProgress = [self, sAlpha, eAlpha](float rate) {
        if (FadeController* fade = self.Get()) {
            fade->SetAlpha(sAlpha + (eAlpha - sAlpha) * rate);
        }
    };
    auto onComplete = [self, eAlpha] {
        if (FadeController* fade = self.Get()) {
            fade->SetAlpha(eAlpha);
            fade->SetActive(!engine::Mathf::Approximately(fade->currentAlpha_, 0.0f));
        }
    };
    CountdownTimer timer = CountdownTimer::StartNew(FadeDuration, ct, onProgress, onComplete);
    auto finished = [timer] { return !timer.IsRunning(); };
    co_await engine::WaitUntil(finished, ct);
}

void FadeController::SetAlpha(float alpha) {
    if (engine::ui::Image* image = _image.Get()) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
    currentAlpha_ = alpha;
}

} // namespace Orrin::Game
