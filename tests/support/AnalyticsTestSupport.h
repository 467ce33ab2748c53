#pragma once
// Shared by the analytics tests: a recording Firebase client and a fixture that boots a real context
// over test templates (each template builder may hand its manager a fake before Initialize).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkAssets.h"
#include "framework/analytics/AdjustClient.h"
#include "framework/analytics/FirebaseClient.h"
#include "framework/analytics/GameAnalyticsClient.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace analyticstest {

namespace Fw = KestrelFramework::Fw;

// Answers the dependency check with `status` inside the call, or keeps the callback for Answer()
// when `answerAtOnce` is off. Events are recorded as "name k=v k=v" lines into `log`.
class FakeFirebaseClient final : public Fw::FirebaseClient {
public:
    std::optional<DependencyStatus> status = DependencyStatus::Available;
    bool answerAtOnce = true;
    DependencyCallback pending;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    void CheckAndFixDependenciesAsync(DependencyCallback onCompleted) override {
        if (answerAtOnce) {
            onCompleted(status, {});
        } else {
            pending = std::move(onCompleted);
        }
    }
    void Answer() { pending(status, {}); }
    engine::Task<std::string> GetIdAsync() override { co_return "fake-installation"; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::string line = "firebase " + name;
        for (const auto& parameter : parameters) {
            line += " " + parameter.name + "=" + parameter.value;
        }
        log->push_back(line);
    }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override {
        log->push_back("firebase " + name + " " + parameterName + "=" + parameterValue);
    }
};

// The hub's two other destinations, recording into a shared list of "ga <event> k=v ..." and
// "adjust <token> k=v ..." lines; they count starts and keep the app tokens they were given.
class FakeGameAnalyticsClient final : public Fw::GameAnalyticsClient {
public:
    explicit FakeGameAnalyticsClient(std::shared_ptr<std::vector<std::string>> lines)
        : log(std::move(lines)) {}
    void Initialize() override { ++starts; }
    void NewDesignEvent(const std::string& eventName, const CustomFields& fields, bool) override {
        std::string line = "ga " + eventName;
        for (const auto& [key, value] : fields) {
            line += " " + key + "=" + value.get<std::string>();
        }
        log->push_back(line);
    }
    std::shared_ptr<std::vector<std::string>> log;
    int starts = 0;
};

class FakeAdjustClient final : public Fw::AdjustClient {
public:
    explicit FakeAdjustClient(std::shared_ptr<std::vector<std::string>> lines) : log(std::move(lines)) {}
    void InitSdk(const Config& config) override { appTokens.push_back(config.appToken); }
    void TrackEvent(const Event& event) override {
        std::string line = "adjust " + event.token;
        for (const auto& [key, value] : event.callbackParameters) {
            line += " " + key + "=" + value;
        }
        log->push_back(line);
    }
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<std::string> appTokens;
};

class ContextFixture : public enginetest::EngineFixture {
protected:
    ContextFixture() {
        engine::FileSystem::SetPersistentDataPath(data.Path());
        Fw::FrameworkAssets::RegisterAssets();
        settings = std::make_shared<Fw::ProjectSettings>();
    }
    // The engine and the store's writer end while the data folder still exists.
    ~ContextFixture() override {
        Shutdown();
        Fw::LocalPrefs::Close();
    }

    // Registers a template under `guid` whose root carries a T, configured by `setUp` before its
    // Initialize, and appends it to the manager list.
    template <class T> void AddManager(const std::string& guid, std::function<void(T&)> setUp = {}) {
        engine::Assets::RegisterTemplate(
            "test/" + guid, guid, [guid, setUp](engine::TemplateContext& context) -> engine::SceneObject& {
                engine::SceneObject& root = context.CreateRoot(guid);
                T& manager = root.AddComponent<T>();
                if (setUp) {
                    setUp(manager);
                }
                return root;
            });
        settings->managerSettings._managers.emplace_back(Fw::ManagerSettings::Entry::value_type(guid));
    }

    // Publishes the settings and wakes the context, which creates the listed managers.
    Fw::Context& Boot() {
        auto published = settings;
        engine::Assets::RegisterCode(std::string(Fw::ProjectSettings::kResourcePath),
                                     std::string(Fw::ProjectSettings::kAssetType),
                                     [published] { return published; });
        return engine::SceneObject::Create("System").AddComponent<Fw::Context>();
    }

    enginetest::TempFolder data;
    std::shared_ptr<Fw::ProjectSettings> settings;
};

} // namespace analyticstest
