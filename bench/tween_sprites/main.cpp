// Frame cost of a busy screen without drawing: N sprites (300 unless the one argument gives another
// count, e.g. 3000 or 30000) each moved back and forth forever by a 1 s OutQuad position tween,
// and an overlay canvas with 60 text labels in six fitted columns of a row (layout groups and
// content-size fitters reading the labels' preferred sizes), over 2,000 frames at a fixed 1/60 s. Two cases:
// the labels keep their text (a screen whose UI rests while the sprites move: the layout has nothing to
// redo), and every label's text changes every frame (counter displays: the layout reads the new sizes each
// frame). Prints the mean time per frame in microseconds for each (goals at 300 sprites: under 17 with
// resting labels, under 58 counting).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/LabelColumns.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

int SpriteCount = 300;
constexpr int ColumnCount = 6;
constexpr int LabelsPerColumn = 10;
constexpr int LabelCount = ColumnCount * LabelsPerColumn;
constexpr int FrameCount = 2000;
constexpr float FrameDelta = 1.0f / 60.0f;

// Rewrites its label's text every frame, as a counter display would.
class CountingLabel : public engine::Component {
protected:
    void OnUpdate() override {
        ++count_;
        GetComponent<engine::ui::Text>()->SetText("Score " + std::to_string(count_ * 10));
    }

private:
    long count_ = 0;
};

void AddSprites() {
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
}

// A row of columns at the canvas's top-left; each column fits around its labels, the row around
// the columns.
engine::SceneObject& AddLabels(bool counting) {
    return bench::AddLabelColumns(ColumnCount, LabelsPerColumn, 4.0f, {8.0f, 8.0f, 6.0f, 6.0f},
                                  [counting](engine::ui::Text& text, int column, int row) {
                                      text.SetFontSize(28 + (row % 3) * 8);
                                      text.SetOutlineWidth(row % 2 == 0 ? 2 : 0);
                                      text.SetText("Score " +
                                                   std::to_string((column * LabelsPerColumn + row) * 10));
                                      if (counting) {
                                          text.GetSceneObject().AddComponent<CountingLabel>();
                                      }
                                  });
}

// Runs one case; false (after saying why) when the set-up did not do what it claims.
bool Run(bool counting) {
    engine::Engine engine;
    AddSprites();
    engine::SceneObject& row = AddLabels(counting);

    // Outside the measurement: the start pass, the first layout and its check, the first tween advances.
    engine.Step(FrameDelta);
    engine.Step(FrameDelta);
    const float firstWidth = row.GetRectTransform()->Rect().width;
    const std::uint64_t passesBefore = engine::ui::LayoutSystem::PassCount();
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FrameCount; ++frame) {
        engine.Step(FrameDelta);
    }
    const auto end = std::chrono::steady_clock::now();

    const double microseconds = std::chrono::duration<double, std::micro>(end - begin).count();
    const std::uint64_t passes = engine::ui::LayoutSystem::PassCount() - passesBefore;
    const std::size_t live = engine::Tweens::Count();
    const engine::SceneObject& lastLabel = row.Child(ColumnCount - 1).Child(LabelsPerColumn - 1);
    const float labelWidth = lastLabel.GetRectTransform()->Rect().width;
    // The labels were laid out (sized to their text by the column), and the counting ones grew:
    // "Score 20020" is wider than "Score 590". Resting labels were not laid out again, counting
    // ones every frame.
    const bool laidOut = labelWidth > 0.0f && firstWidth > 0.0f &&
                         (!counting || row.GetRectTransform()->Rect().width > firstWidth) &&
                         passes == (counting ? static_cast<std::uint64_t>(FrameCount) : 0u);
    if (live != static_cast<std::size_t>(SpriteCount) || !laidOut) {
        std::fprintf(stderr,
                     "tween_sprites: expected %d live tweens and laid-out labels, found %zu, width %.1f, "
                     "%llu layout passes\n",
                     SpriteCount, live, static_cast<double>(labelWidth),
                     static_cast<unsigned long long>(passes));
        return false;
    }
    std::printf(
        "tween_sprites: %d sprites, %d %s labels, %d frames: %.2f us per frame (%llu layout passes)\n",
        SpriteCount, LabelCount, counting ? "counting" : "resting", FrameCount, microseconds / FrameCount,
        static_cast<unsigned long long>(passes));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: tween_sprites [SPRITE_COUNT]\n");
        return 2;
    }
    if (argc == 2) {
        const std::string text = argv[1];
        int count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > 1'000'000) {
            std::fprintf(stderr,
                         "tween_sprites: the sprite count must be a whole number from 1 to 1000000\n");
            return 2;
        }
        SpriteCount = count;
    }
    return Run(false) && Run(true) ? 0 : 1;
}
