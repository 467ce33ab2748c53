// A row of merge card cells with the shipped faces, drawn headless to PNG and probed: one cell glows
// cyan with its merge mark, one is dimmed while it cannot take a drop, the others show unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector2.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardCellTestSupport.h"
#include "game/battle/menus/mergecard/MergeCardTemplate.h"
#include "game/time/ParticleController.h"
#include "support/CanvasPicture.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using canvaspicture::Describe;
using Cell = IMergeCardFactory::Created;

int Brightness(engine::Rgba8 c) {
    return c.r + c.g + c.b;
}
bool Yellow(engine::Rgba8 c) {
    return c.r > 200 && c.g > 170 && c.b < 150;
}

class MergeCardCellPictureTest : public mergecelltest::MergeCellFixture {
protected:
    // Canvas points from the centre, as the picture reads them.
    static engine::Vector2 CanvasPoint(engine::Vector2 screen) {
        return screen - MainCanvasTemplate::ReferenceSize * 0.5f;
    }
    // In the gap left of the cell, clear of its neighbour's shadow.
    static engine::Vector2 GapLeftOf(const Cell& cell) {
        return CanvasPoint(CenterOf(cell)) - engine::Vector2{MergeCardTemplate::Size.x / 2.0f + 3.0f, 0.0f};
    }
    static engine::Vector2 Middle(const Cell& cell) { return CanvasPoint(CenterOf(cell)); }
    // Pixels of the kind over a cell's rect about the screen point `at`, every 8th pixel each way.
    template <class Test> int Count(engine::Vector2 at, Test test) {
        const engine::Vector2 centre = CanvasPoint(at);
        const engine::Vector2 half = MergeCardTemplate::Size * 0.5f;
        int count = 0;
        for (float x = -half.x; x <= half.x; x += 8.0f) {
            for (float y = -half.y; y <= half.y; y += 8.0f) {
                count += test(picture.At(centre + engine::Vector2{x, y})) ? 1 : 0;
            }
        }
        return count;
    }

    canvaspicture::CanvasPicture picture{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(MergeCardCellPictureTest, AMergeableCellGlowsCyanAndADisabledCellIsDimmed) {
    Open();
    std::vector<Cell> cells = MakeRow({101, 101, 201, 301});
    ASSERT_EQ(cells.size(), 4u);
    Steps(2);
    const engine::Rgba8 grid = picture.At(GapLeftOf(cells[1]));
    const engine::Rgba8 idleGap = picture.At(GapLeftOf(cells[3]));
    const engine::Rgba8 faceBefore = picture.At(Middle(cells[2]));
    const engine::Rgba8 idleFace = picture.At(Middle(cells[3]));
    ASSERT_GT(Brightness(faceBefore), 90) << "the face shows: " << Describe(faceBefore);

    cells[1].State->SetMergeable(true);
    cells[2].State->SetMergeDisable();
    // Half a cycle: the halo is at its brightest.
    Steps(static_cast<int>(MergeCardTemplate::GlowPeriod * 30.0f));
    ASSERT_TRUE(picture.Save("merge_cells.png"));

    const engine::Rgba8 glow = picture.At(GapLeftOf(cells[1]));
    EXPECT_GT(glow.g, grid.g + 40) << Describe(glow) << " over " << Describe(grid);
    EXPECT_GT(glow.b, grid.b + 40) << Describe(glow) << " over " << Describe(grid);
    EXPECT_GT(glow.b, glow.r + 60) << "cyan, not white: " << Describe(glow);

    const engine::Rgba8 dimmed = picture.At(Middle(cells[2]));
    EXPECT_LT(Brightness(dimmed), Brightness(faceBefore) * 6 / 10)
        << Describe(dimmed) << " from " << Describe(faceBefore);
    EXPECT_GT(Brightness(dimmed), Brightness(faceBefore) * 3 / 10)
        << "dimmed, not black: " << Describe(dimmed);

    // The resting cell and its gap are as they were.
    EXPECT_EQ(Brightness(picture.At(Middle(cells[3]))), Brightness(idleFace));
    EXPECT_EQ(Brightness(picture.At(GapLeftOf(cells[3]))), Brightness(idleGap));
}

// A merge by a held drag: the white burst flies out of the receiving cell (kept in the PNG) and its
// "LV UP" plate rises over the new card.
TEST_F(MergeCardCellPictureTest, AMergeShowsTheWhiteBurstAndTheRisingLevelUp) {
    Open();
    // A full first row and one cell below it: the row stays put when the lower cell is consumed.
    std::vector<Cell> cells = MakeRow({201, 301, 101, 401, 101});
    ASSERT_EQ(cells.size(), 5u);
    const auto yellow = [](engine::Rgba8 c) { return Yellow(c); };

    pointer_.Press(CenterOf(cells[4]));
    pointer_.Wait(mergecelltest::HoldFrames);
    DragTo(CenterOf(cells[2]));
    pointer_.Release();
    ASSERT_EQ(cells[2].State->CardId(), 102);
    Steps(12);
    ASSERT_TRUE(picture.Save("merge_burst.png"));
    const std::size_t sparks = cells[2].View->MergeParticle()->ParticleSystem()->Particles().size();
    const int plate = Count(CenterOf(cells[2]), yellow);

    // Once both have run out.
    Steps(60);
    const std::size_t sparksAfter = cells[2].View->MergeParticle()->ParticleSystem()->Particles().size();
    const int plateAfter = Count(CenterOf(cells[2]), yellow);
    EXPECT_GT(sparks, 20u) << "the burst's sparks fly";
    EXPECT_EQ(sparksAfter, 0u);
    EXPECT_GT(plate, plateAfter + 15) << "the LV UP plate over the new card";
}

} // namespace
