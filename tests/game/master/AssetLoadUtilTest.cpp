/*
 * Loads an asset through AssetLoadUtil and counts the handles left on its address, both when the
 * load succeeds and when it fails. The fixture registers the game's asset types and reads the
 * catalogue before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "game/GameAssets.h"
#include "game/master/AssetLoadUtil.h"
#include "game/master/MasterTableAsset.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::AssetLoadUtil;
using Orrin::Game::MasterTableAsset;

class AssetLoadUtilTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Orrin::Game::RegisterGameAssets();
        ASSERT_TRUE(engine::Assets::LoadCatalog());
    }
};

TEST_F(AssetLoadUtilTest, KeepsTheHandleOnlyWithoutAutoRelease) {
    for (const bool autoRelease : {false, true}) {
        auto load = AssetLoadUtil::LoadAsync<MasterTableAsset>("master/PlayerMaster", {}, autoRelease);
        Step();
        ASSERT_TRUE(load.IsDone());
        const std::shared_ptr<MasterTableAsset> asset = load.Result();
        ASSERT_NE(asset, nullptr);
        EXPECT_NE(asset->Text().find("\"Rows\""), std::string::npos);
        // Without auto-release the caller owns one handle and has to give it back. Doing so below
        // brings the count to zero before the second pass, which expects none.
        EXPECT_EQ(engine::Assets::HandleCount("master/PlayerMaster"), autoRelease ? 0 : 1) << autoRelease;
        if (!autoRelease) {
            EXPECT_TRUE(engine::Assets::Release("master/PlayerMaster"));
        }
    }
}

TEST_F(AssetLoadUtilTest, AFailedLoadFaultsAndHoldsNoHandle) {
    auto load = AssetLoadUtil::LoadAsync<MasterTableAsset>("art/coin", {}, true);
    Step();
    ASSERT_TRUE(load.IsDone());
    // A failed load still counts as done; the error surfaces when the result is read.
    EXPECT_THROW(load.Result(), engine::AssetLoadError);
    EXPECT_EQ(engine::Assets::HandleCount("art/coin"), 0);
}

} // namespace
