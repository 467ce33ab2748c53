#pragma once
// The full-screen fade overlay of the application root: FadeIn covers the screen (alpha to 1), FadeOut
// uncovers it (alpha to 0), each over 0.5 s of scaled game time. A fade-in switches the overlay on
// when it starts; a fade that ends at alpha 0 switches it off so it no longer blocks the screen.
// Lives on the overlay object; the image is the template's (only its alpha is written).
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orrin::Game {

class FadeController : public engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;

    // Each fade starts from the alpha the last one wrote (1 at first), not from the image. A
    // cancelled fade ends with OperationCanceled, leaves the alpha where its last step put it and
    // IsRunning() true. Overlapping fades are not guarded: each writes the alpha and applies its end.
    engine::Task<void> FadeIn(engine::CancellationToken ct);
    engine::Task<void> FadeOut(engine::CancellationToken ct);
    bool IsRunning() const { return isRunning_; }

    void SetActive(bool active);
    float CurrentAlpha() const { return currentAlpha_; }

    engine::ui::Image* Image() const { return _image.Get(); }
    // For the object template.
    void SetImage(engine::ui::Image* image);

private:
    engine::Task<void> FadeAsync(float sAlpha, float eAlpha, engine::CancellationToken ct);
    void SetAlpha(float alpha);

    engine::Ref<engine::ui::Image> _image;
    float currentAlpha_ = 1.0f;
    bool isRunning_ = false;
};

} // namespace Orrin::Game
