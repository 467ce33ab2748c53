#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/units/background/BattleBgView.h"

namespace {

using Orrin::Game::Quillon::Battle::BattleBgView;

class BattleBgArtTest : public hudtest::HudFixture, public testing::WithParamInterface<int> {
protected:
    BattleBgArtTest() { LoadArt(); }
};

TEST(BattleBgArt, EveryWorldOfTheShippedTableHasOneOfTheBackgroundsDrawn) {
    std::ifstream file(engine::Assets::Root() / "master" / "BattleWorldMaster.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json table = nlohmann::json::parse(file);
    std::set<int> ids;
    for (const auto& row : table.at("Rows")) {
        ids.insert(row.at("BgId").get<int>());
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3})); // the three drawn below, one a world
}

// Every world's background builds, fills its whole picture, and joins its own right edge to its
// left edge, so the tiles and the scroll show no seam.
TEST_P(BattleBgArtTest, EachWorldsBackgroundIsOpaqueAndTilesWithoutASeam) {
    engine::LogCapture capture;
    const std::string address = fmt::format(fmt::runtime(BattleBgView::AddressFormat), GetParam());
    auto loaded = engine::Assets::WaitForCompletion<engine::Sprite>(address);
    ASSERT_TRUE(loaded.Ok()) << address;
    ASSERT_FALSE(loaded.Value()->IsPlaceholder());
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
    const engine::Image image = loaded.Value()->GetTexture()->ToImage();
    ASSERT_GT(image.width, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(image.At(x, y).a, 255) << x << ", " << y;
        }
    }
    // Across the seam (the last column beside the first) the picture runs on as it does between any
    // two neighbouring columns inside: its rows differ as little on average, and no more rows jump
    // there than at the roughest column boundary inside (where outlines cross).
    auto boundary = [&image](int left, int right, int& jumps) {
        double sum = 0.0;
        jumps = 0;
        for (int y = 0; y < image.height; ++y) {
            const engine::Rgba8 a = image.At(left, y);
            const engine::Rgba8 b = image.At(right, y);
            const int step = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            sum += step;
            jumps += step > 90 ? 1 : 0;
        }
        return sum / image.height;
    };
    int seamJumps = 0;
    const double seam = boundary(image.width - 1, 0, seamJumps);
    double inside = 0.0;
    int roughest = 0;
    for (int x = 0; x + 1 < image.width; ++x) {
        int jumps = 0;
        inside += boundary(x, x + 1, jumps);
        roughest = std::max(roughest, jumps);
    }
    inside /= image.width - 1;
    EXPECT_LT(seam, 2.0 * inside + 1.0) << "inside " << inside;
    EXPECT_LE(seamJumps, roughest);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BattleBgArtTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "World" + std::to_string(info.param);
                         });

} // namespace
