/*
 * Checks that the stored vibration switch is copied from LocalPrefs into the platform's vibration
 * state, and that with nothing stored the restore does not even open a platform class.
 */
#include "framework/platform/VibrationService.h"

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "framework/platform/DesktopAndroidBridge.h"
#include "framework/platform/PlatformServices.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using KestrelFramework::Fw::DesktopAndroidBridge;
using KestrelFramework::Fw::LocalPrefs;
using KestrelFramework::Fw::PlatformServices;
using KestrelFramework::Fw::VibrationService;

class VibrationRestoreTest : public enginetest::EngineFixture {
protected:
    VibrationRestoreTest() : bridge(std::make_shared<DesktopAndroidBridge>()) {
        // The data path is set before LocalPrefs::Init so that the prefs start from this test's
        // own folder; the folder member is built before this body runs.
        engine::FileSystem::SetPersistentDataPath(folder.Path());
        LocalPrefs::Init();
        PlatformServices::SetBridge(bridge);
    }
    enginetest::TempFolder folder;
    std::shared_ptr<DesktopAndroidBridge> bridge;
};

TEST_F(VibrationRestoreTest, StoredSwitchIsCopiedIntoTheService) {
    // The switch is on by default, so the false pass proves that the value is copied, and the true
    // pass that it can be turned on again.
    for (bool stored : {false, true}) {
        LocalPrefs::SetBool(VibrationService::EnabledKey, stored);
        EXPECT_TRUE(VibrationService::RestoreEnabledFromPrefs());
        EXPECT_EQ(PlatformServices::Vibration().Enabled(), stored);
    }
}

TEST_F(VibrationRestoreTest, NothingStoredLeavesThePlatformUntouched) {
    EXPECT_FALSE(VibrationService::RestoreEnabledFromPrefs());
    EXPECT_EQ(bridge->OpenClassCount(), 0u); // the first use has not happened yet
    EXPECT_TRUE(PlatformServices::Vibration().Enabled());
    EXPECT_EQ(bridge->OpenClassCount(), 1u);
}

} // namespace
