#pragma once
// What the in-process boot tests share (the start-up flow, the application root, the battle scene):
// a copy of the shipped assets whose project settings name the scenes a test wants, the headless
// run options on a test's data folder, a start-up scene of the tests' own (a green backdrop, so
// screenshots can tell it apart), and a recorder of the flow's milestones and scene events, frame
// by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/RunOptions.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/analytics/MediationManager.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "game/app/Boot.h"
#include "support/TempFolder.h"

namespace startupflow {

namespace Fw = KestrelFramework::Fw;

inline constexpr const char* kProbeScene = "ProbeStartup";
inline constexpr float kFrame = 1.0f / 60.0f;
inline const engine::Color kProbeBackdrop{0.1f, 0.8f, 0.2f, 1.0f};

// The shipped assets folder, copied, with the settings' splash and start-up addresses replaced;
// `edit` may change the settings further (the manager list).
class StartupAssets {
public:
    StartupAssets(const std::string& splash, const std::string& startup,
                  const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
        std::filesystem::copy(std::filesystem::path(QUILLON_SOURCE_DIR) / "assets", folder_.Path(),
                              std::filesystem::copy_options::recursive);
        const auto file = folder_.Path() / "settings" / "project.json";
        nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(file));
        settings["splashScene"] = splash;
        settings["startupScene"] = startup;
        if (edit) {
            edit(settings);
        }
        std::ofstream(file, std::ios::trunc) << settings.dump(2);
    }

    // Rewrites one JSON file of the copy (the catalogue, a table) through `edit`.
    void EditJson(const std::filesystem::path& relative,
                  const std::function<void(nlohmann::ordered_json&)>& edit) const {
        const auto file = folder_.Path() / relative;
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(file));
        edit(data);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << data.dump(2);
    }
    const enginetest::TempFolder& Folder() const { return folder_; }

    Orrin::Game::BootConfig Config() const {
        Orrin::Game::BootConfig config;
        config.assetsRoot = folder_.Path();
        return config;
    }

private:
    enginetest::TempFolder folder_;
};

// A camera over a green backdrop and a marker object named after the scene.
inline void RegisterProbeScene() {
    engine::SceneRegistry::Register(kProbeScene, [](engine::Scene&) {
        auto& root = engine::SceneObject::Create("Probe Startup");
        auto& camera = root.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(kProbeBackdrop);
    });
}

// Fixed 1/60 s frames on the test's data folder; `frames` 0 runs until stopped (tests step by hand).
inline engine::RunOptions Options(const enginetest::TempFolder& data, bool headless = true, int frames = 0) {
    engine::RunOptions options;
    options.headless = headless;
    options.fixedDelta = true;
    options.frames = frames;
    options.dataDir = data.Path().string();
    return options;
}

// Steps a session's engine one frame at a time and writes down, in order, the milestones
// ("context", "hub ready") and every scene event of the scene manager ("AddBefore CorporateLogo"),
// each with the frame it happened in. The hub is checked again inside each scene event, so
// "hub ready" is listed before any event that followed it within one frame.
class FlowRecorder {
public:
    explicit FlowRecorder(Orrin::Game::BootSession& session) : session_(session) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            session_.GetEngine().Step(kFrame);
            Poll();
        }
    }
    // Steps until `done` holds (checked after each frame), at most `limit` frames; true if it held.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    bool Saw(const std::string& event) const { return frames_.count(event) != 0; }
    std::optional<int> FrameOf(const std::string& event) const {
        auto found = frames_.find(event);
        return found == frames_.end() ? std::nullopt : std::optional<int>(found->second);
    }
    const std::vector<std::string>& Events() const { return events_; }
    int Frame() const { return frame_; }

private:
    void Record(const std::string& event) {
        events_.push_back(event);
        frames_.emplace(event, frame_);
    }
    void Poll() {
        Fw::Context* context = Fw::Context::Published();
        if (!context) {
            return;
        }
        if (!Saw("context")) {
            Record("context");
            if (Fw::SceneManager* scenes = context->SceneManager()) {
                listener_ = scenes->AddSceneEventListener(
                    [this](const std::string& scene, Fw::SceneManager::SceneEventKind kind) {
                        PollHub();
                        Record(std::string(KindName(kind)) + " " + scene);
                    });
            }
        }
        PollHub();
    }
    void PollHub() {
        Fw::Context* context = Fw::Context::Published();
        Fw::MediationManager* hub = context ? context->MediationManager() : nullptr;
        if (hub && hub->IsExistsCMPRequest() && !Saw("hub ready")) {
            Record("hub ready");
        }
    }
    static const char* KindName(Fw::SceneManager::SceneEventKind kind) {
        switch (kind) {
        case Fw::SceneManager::SceneEventKind::AddBefore:
            return "AddBefore";
        case Fw::SceneManager::SceneEventKind::AddAfter:
            return "AddAfter";
        case Fw::SceneManager::SceneEventKind::RemoveBefore:
            return "RemoveBefore";
        case Fw::SceneManager::SceneEventKind::RemoveAfter:
            return "RemoveAfter";
        }
        return "?";
    }

    Orrin::Game::BootSession& session_;
    int frame_ = 0;
    std::vector<std::string> events_;
    std::map<std::string, int> frames_;
    engine::Subscription listener_;
};

} // namespace startupflow
