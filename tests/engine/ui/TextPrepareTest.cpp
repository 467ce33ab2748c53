// A label prepared before its first draw is rasterised then, into the live renderer's text cache,
// so the draw that shows it finds it there; without a renderer, or with no text, Prepare does
// nothing.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

namespace {

class TextPrepare : public uitest::UiFixture {
protected:
    engine::ui::Text& Label(const std::string& text) {
        auto& label =
            Box("Label", *canvasObject, {0.0f, 0.0f}, {400.0f, 100.0f}).AddComponent<engine::ui::Text>();
        label.SetFontSize(40);
        label.SetOutlineWidth(2);
        label.SetText(text);
        return label;
    }
    engine::TextCache& Cache() { return renderer->Texts(); }
};

TEST_F(TextPrepare, APreparedLabelIsRasterisedAtOnceAndItsFirstDrawOnlyDrawsIt) {
    engine::ui::Text& label = Label("ATK 12");
    Cache().Clear();
    const auto misses = Cache().Misses();
    label.Prepare();
    EXPECT_EQ(Cache().Misses(), misses + 1);
    EXPECT_EQ(Cache().Size(), 1u);
    label.Prepare();
    EXPECT_EQ(Cache().Misses(), misses + 1) << "prepared once";

    const auto hits = Cache().Hits();
    Step();
    EXPECT_EQ(Cache().Misses(), misses + 1) << "the draw found it prepared";
    EXPECT_GT(Cache().Hits(), hits);

    // A changed text is a new entry, prepared the same way.
    label.SetText("ATK 13");
    label.Prepare();
    EXPECT_EQ(Cache().Misses(), misses + 2);
}

TEST_F(TextPrepare, AnEmptyLabelOrOneWithoutARendererPreparesNothing) {
    engine::ui::Text& label = Label("");
    Cache().Clear();
    const auto misses = Cache().Misses();
    label.Prepare();
    EXPECT_EQ(Cache().Misses(), misses);
    EXPECT_EQ(Cache().Size(), 0u);

    label.SetText("Lv");
    renderSystem.reset();
    label.Prepare(); // no live renderer: nothing to fill, nothing to fail
    EXPECT_EQ(Cache().Size(), 0u);
}

} // namespace
