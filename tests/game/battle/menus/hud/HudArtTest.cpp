/*
 * Loads HUD sprites by name through HudArt and checks that each is real art: not the placeholder,
 * nothing logged, and more than a tenth of its pixels drawn. One parameterised test does this
 * work, and the suites below it feed it the sprite names in groups. A separate test covers a name
 * that is not there, which must yield the placeholder and an error entry rather than null. In both
 * cases LoadArt has to run before the first HudArt::Load.
 */
#include "game/battle/menus/hud/HudArt.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::HudArt;

class HudArtTest : public hudtest::HudFixture, public testing::WithParamInterface<std::string_view> {
protected:
    // Runs before the test body, so whatever LoadArt may log falls outside the capture opened
    // there.
    HudArtTest() { LoadArt(); }
};

TEST_P(HudArtTest, EverySpriteBuildsFromItsDescriptionWithoutALogLine) {
    engine::LogCapture capture;
    auto sprite = HudArt::Load(GetParam());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsPlaceholder());
    // The streamed text is evaluated only when the check fails, which is when there is at least
    // one entry, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
    // Something is drawn over a good part of it.
    const engine::Image image = sprite->GetTexture()->ToImage();
    // Counts pixels with an alpha above zero, so a faint pixel weighs as much as a solid one.
    int drawn = 0;
    for (const engine::Rgba8 pixel : image.pixels) {
        drawn += pixel.a > 0 ? 1 : 0;
    }
    // Guards against a sprite that loads without complaint but is blank. The division is whole: an
    // image of 64 x 64 has 4096 pixels, the bound is 409, and at least 410 must be drawn.
    EXPECT_GT(drawn, static_cast<int>(image.pixels.size()) / 10);
}

// Kept apart from HudArtTest because that fixture carries a parameter, which has a value only
// inside TEST_P tests.
class HudArtMissing : public hudtest::HudFixture {};

TEST_F(HudArtMissing, AMissingHudSpriteShowsThePlaceholderWithTheLoadsLogLine) {
    // The art is loaded here too, so the error below comes from the one unknown name and not from
    // an empty catalogue.
    LoadArt();
    engine::LogCapture capture;
    auto sprite = HudArt::Load("art/hud_not_there");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

// The prefix becomes part of the test names, so one group can be run alone with a filter such as
// Sprites/HudArtTest.*.
INSTANTIATE_TEST_SUITE_P(Sprites, HudArtTest,
                         testing::Values(HudArt::LanePanel, HudArt::Belt, HudArt::Gear, HudArt::BeltArrow,
                                         HudArt::CardSlot, HudArt::DeckButton, HudArt::SpeedButton,
                                         HudArt::DeckIcon, HudArt::SpeedIcon, HudArt::TitlePlate,
                                         HudArt::GaugeFrame, HudArt::GaugeBar, HudArt::Backdrop, HudArt::Mask,
                                         HudArt::SettingsButton, HudArt::SettingsIcon, HudArt::Window,
                                         HudArt::WindowHeader, HudArt::LevelUpRow, HudArt::IconFrame,
                                         HudArt::HpIcon, HudArt::CardSpeedIcon, HudArt::CarryOverIcon,
                                         HudArt::LevelUpButton, HudArt::StartButton, HudArt::CloseButton),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             // Keeps what follows the first slash, so "art/hud_not_there" would
                             // give "hud_not_there" and, without underscores, "hudnotthere". The
                             // slash has to go because a test name may not contain one. For a name
                             // without a slash, find returns npos, npos + 1 wraps to 0, and the
                             // whole name is kept.
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(DeckListSprites, HudArtTest,
                         testing::Values(HudArt::ReadCardWindow, HudArt::ReadCardGrid,
                                         HudArt::ReadCardCloseButton),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             // Names must stay unique within a suite after this step: two sprites
                             // that differ only in underscores would clash.
                             std::erase(name, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(CarryOverSprites, HudArtTest,
                         testing::Values(HudArt::CarryOverWindow, HudArt::CarryOverCountPlate,
                                         HudArt::CarryOverRestartButton),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

// A new sprite has to be listed in one of these suites to be checked; nothing here finds the
// constants of HudArt by itself.
INSTANTIATE_TEST_SUITE_P(SortButtonSprites, HudArtTest,
                         testing::Values(HudArt::SortButton, HudArt::SortAscendingIcon,
                                         HudArt::SortDescendingIcon),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(CardPickupSprites, HudArtTest,
                         testing::Values(HudArt::PickupWindow, HudArt::PickupOkButton,
                                         HudArt::PickupListButton),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(MergeSprites, HudArtTest,
                         testing::Values(HudArt::MergeListWindow, HudArt::MergeTutorialPicture),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

// These sprites meet the same one-tenth floor as the rest, so art that leaves most of its area
// transparent still needs enough drawn pixels to pass.
INSTANTIATE_TEST_SUITE_P(MergeCardSprites, HudArtTest,
                         testing::Values(HudArt::MergeCardGlow, HudArt::MergeCardBurst,
                                         HudArt::MergeCardLevelUp),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(GameOverSprites, HudArtTest,
                         testing::Values(HudArt::GameOverBand, HudArt::GameOverEmblem),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

} // namespace
