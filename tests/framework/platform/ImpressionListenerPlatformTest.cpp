/*
 * Checks that the listener opens its class on first use, keeps the handle, and survives an open
 * that fails. A fake bridge is installed through PlatformServices before each test body and writes
 * every call down as a line of text. The tests compare the whole list, so an extra open, read or
 * release fails them as well as a missing one.
 */
#include "framework/platform/ImpressionListenerPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/platform/IAndroidBridge.h"
#include "framework/platform/PlatformServices.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;
using KestrelFramework::Fw::BridgeHandle;
using KestrelFramework::Fw::IAndroidBridge;
using KestrelFramework::Fw::ImpressionListenerPlatform;
using KestrelFramework::Fw::PlatformServices;

// Records the class calls; the next `openFailures` opens throw like a device without the class.
class ClassBridge final : public IAndroidBridge {
public:
    BridgeHandle OpenClass(const std::string& className) override {
        // Recorded before the failure check, so a failed attempt is listed too: with openFailures
        // = 1, two opens give two lines, one throw and one handle.
        calls.push_back("open " + className);
        if (openFailures > 0) {
            --openFailures;
            throw engine::Error("no such class");
        }
        return 77;
    }
    void ReleaseClass(BridgeHandle) override { calls.push_back("release"); }
    int GetStaticInt(BridgeHandle, const std::string& field) override {
        calls.push_back("int " + field);
        return 0;
    }
    BridgeHandle GetStaticObject(BridgeHandle, const std::string& field) override {
        calls.push_back("object " + field);
        return 0;
    }
    BridgeHandle CallObjectMethod(BridgeHandle, const std::string& method, const std::string&) override {
        calls.push_back("call " + method);
        return 0;
    }

    int openFailures = 0;
    std::vector<std::string> calls;
};

const std::string kOpen = std::string("open ") + ImpressionListenerPlatform::kClassName;

class ImpressionListenerPlatformTest : public enginetest::EngineFixture {
protected:
    // Members are initialized before the constructor body runs, so bridge is already set here
    // although it is declared below.
    ImpressionListenerPlatformTest() { PlatformServices::SetBridge(bridge); }
    std::shared_ptr<ClassBridge> bridge = std::make_shared<ClassBridge>();
};

TEST_F(ImpressionListenerPlatformTest, OpensItsClassOnceOnFirstUseAndKeepsIt) {
    ImpressionListenerPlatform::SetupImpressionListener();
    ImpressionListenerPlatform::SetupImpressionListener();
    EXPECT_EQ(ImpressionListenerPlatform::ClassHandle(), 77u);
    EXPECT_EQ(bridge->calls, std::vector<std::string>{kOpen});
}

TEST_F(ImpressionListenerPlatformTest, AClassThatCannotOpenIsLoggedAndTriedAgainOnTheNextUse) {
    bridge->openFailures = 1;
    engine::LogCapture capture;
    EXPECT_NO_THROW(ImpressionListenerPlatform::SetupImpressionListener());
    EXPECT_EQ(capture.Count(LogLevel::Error, "no such class"), 1u);
    // The failed open must leave no handle behind: this call opens again and gets 77, and the
    // setup after it reuses that handle, which keeps the list at two opens.
    EXPECT_EQ(ImpressionListenerPlatform::ClassHandle(), 77u);
    ImpressionListenerPlatform::SetupImpressionListener();
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{kOpen, kOpen}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

} // namespace
