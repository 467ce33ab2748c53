// Frame cost of a busy screen without drawing: 300 sprites each moved back and forth forever by a
// 1 s OutQuad position tween, and 60 labels whose text changes every frame, over 2,000 frames at a
// fixed 1/60 s. Prints the mean time per frame in microseconds (goal: under 70).
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int SpriteCount = 300;
constexpr int LabelCount = 60;
constexpr int FrameCount = 2000;
constexpr float FrameDelta = 1.0f / 60.0f;

// Stands in for a text label until the text component exists: rewrites its string every frame,
// as a counter display would.
class CountingLabel : public engine::Component {
public:
    const std::string& Text() const { return text_; }

protected:
    void OnUpdate() override {
        ++count_;
        text_ = "Score " + std::to_string(count_ * 10);
    }

private:
    std::string text_;
    long count_ = 0;
};

} // namespace

int main() {
    engine::Engine engine;
    engine::SceneObject& sprites = engine::SceneObject::Create("Sprites");
    for (int i = 0; i < SpriteCount; ++i) {
        engine::SceneObject& sprite = engine::SceneObject::Create("Sprite", &sprites);
        engine::Transform& transform = sprite.GetTransform();
        const float x = static_cast<float>(i % 20) * 0.5f;
        const float y = static_cast<float>(i / 20) * 0.5f;
        transform.SetPosition(engine::Vector3(x, y, 0.0f));
        const engine::LoopType loop = i % 2 == 0 ? engine::LoopType::Yoyo : engine::LoopType::Restart;
        engine::Tweens::MoveTo(transform, engine::Vector3(x + 1.0f, y + 0.25f, 0.0f), 1.0f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, loop)
            .SetLink(sprite);
    }
    engine::SceneObject& labels = engine::SceneObject::Create("Labels");
    for (int i = 0; i < LabelCount; ++i) {
        engine::SceneObject::Create("Label", &labels).AddComponent<CountingLabel>();
    }

    engine.Step(FrameDelta); // start pass and first tween advance, outside the measurement
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FrameCount; ++frame) {
        engine.Step(FrameDelta);
    }
    const auto end = std::chrono::steady_clock::now();

    const double microseconds = std::chrono::duration<double, std::micro>(end - begin).count();
    const std::size_t live = engine::Tweens::Count();
    const std::string& lastText = labels.Child(0).GetComponent<CountingLabel>()->Text();
    if (live != static_cast<std::size_t>(SpriteCount) || lastText.empty()) {
        std::fprintf(stderr, "tween_sprites: expected %d live tweens and label text, found %zu and '%s'\n",
                     SpriteCount, live, lastText.c_str());
        return 1;
    }
    std::printf("tween_sprites: %d sprites, %d labels, %d frames: %.2f us per frame\n", SpriteCount,
                LabelCount, FrameCount, microseconds / FrameCount);
    return 0;
}
