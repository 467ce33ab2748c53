#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/LocalGameAnalyticsClient.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "game/app/AdsManager.h"
#include "game/app/ApplicationManager.h"
#include "game/app/ApplicationManagerTemplate.h"
#include "game/app/Boot.h"
#include "game/app/EventLogManager.h"
#include "game/app/LoadingScreenView.h"
#include "game/sound/SoundManager.h"
#include "game/time/FadeController.h"
#include "support/BootFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using Orrin::Game::ApplicationManager;
using Orrin::Game::ApplicationManagerTemplate;
using Orrin::Game::BootConfig;
using Orrin::Game::BootSession;
using Orrin::Game::FadeController;

constexpr float kFrame = 1.0f / 60.0f;

// The shipped assets in a folder of the test's own, with the splash and start-up scenes blanked
// so that nothing but the test changes scenes.
class CopiedAssets : public startupflow::StartupAssets {
public:
    CopiedAssets() : StartupAssets("", "") {}
};

std::size_t LoginEventsSent() {
    // Read quietly: the journal does not exist before the first event.
    std::ifstream file(Fw::AnalyticsJournal::PathOf(Fw::LocalGameAnalyticsClient::kJournal));
    const std::string journal((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string line =
        std::string(R"("design_event":")") + std::string(Orrin::Game::EventLogManager::EventNames[0]) + "\"";
    std::size_t count = 0;
    for (auto at = journal.find(line); at != std::string::npos; at = journal.find(line, at + 1)) {
        ++count;
    }
    return count;
}

// Steps until `done` holds, at most `frames` frames; answers whether it came to hold.
template <class Done> bool StepUntil(BootSession& session, Done done, int frames = 240) {
    for (int i = 0; i < frames && !done(); ++i) {
        session.GetEngine().Step(kFrame);
    }
    return done();
}

template <class T> bool Finishes(BootSession& session, engine::Task<T>& task, int frames = 240) {
    return StepUntil(
        session, [&] { return task.IsDone(); }, frames);
}

// The shipped project: the context builds the listed managers, the root among them; the login goes
// out once while the master tables load, and only their arrival initializes the root.
TEST(ApplicationRootBoot, StartsUpInOrderAndIsInitializedOnlyOnceTheMasterDataIsIn) {
    enginetest::TempFolder data;
    engine::LogCapture capture;
    BootSession session(startupflow::Options(data));
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
    EXPECT_FALSE(ApplicationManager::IsInitialized());

    std::optional<int> rootFrame;
    std::optional<int> loginFrame;
    std::optional<int> initializedFrame;
    bool answeredWhileLoading = false;
    for (int frame = 1; frame <= 240 && !initializedFrame; ++frame) {
        session.GetEngine().Step(kFrame);
        const bool initialized = ApplicationManager::IsInitialized();
        Orrin::Game::MasterManager* master = ApplicationManager::MasterManager();
        if (!rootFrame && ApplicationManager::Instance() != nullptr) {
            rootFrame = frame;
        }
        if (!loginFrame && LoginEventsSent() > 0) {
            loginFrame = frame;
        }
        if (initialized) {
            initializedFrame = frame;
            ASSERT_NE(master, nullptr);
            EXPECT_NE(master->CardMaster(), nullptr) << "initialized before the tables were in";
            EXPECT_NE(master->EnemyMaster(), nullptr);
        } else if (master != nullptr && master->CardMaster() == nullptr) {
            answeredWhileLoading = true;
        }
    }
    ASSERT_TRUE(rootFrame && loginFrame && initializedFrame);
    EXPECT_LT(*rootFrame, *initializedFrame);
    EXPECT_LE(*loginFrame, *initializedFrame);
    EXPECT_TRUE(answeredWhileLoading) << "the master data answers while its tables still load";

    Fw::Context* context = Fw::Context::Published();
    ASSERT_NE(context, nullptr);
    ApplicationManager* root = ApplicationManager::Instance();
    EXPECT_EQ(context->GetManager<ApplicationManager>(), root);
    EXPECT_EQ(root->GetSceneObject().Parent(), &context->GetSceneObject());
    ASSERT_NE(context->GetManager<Orrin::Game::SoundManager>(), nullptr);
    EXPECT_EQ(ApplicationManager::SoundManager(), context->GetManager<Orrin::Game::SoundManager>());
    EXPECT_NE(ApplicationManager::EventLogManager(), nullptr);
    EXPECT_NE(ApplicationManager::AdsManager(), nullptr);

    for (int i = 0; i < 30; ++i) {
        session.GetEngine().Step(kFrame);
    }
    EXPECT_EQ(LoginEventsSent(), 1u);
    EXPECT_TRUE(ApplicationManager::IsInitialized());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// A master table that cannot be read, whatever the damage, ends the start-up at its last step:
// the services taken before stay, the login has gone out, the root never reports itself
// initialized, one error line names the table and the cause, and the loading screen says plainly
// that the game's data is damaged instead of "Loading..." for ever. The save is not touched.
struct DamagedTable {
    const char* label;
    const char* content; // null: the file is gone
};

class ApplicationRootDamagedTable : public testing::TestWithParam<DamagedTable> {};

TEST_P(ApplicationRootDamagedTable, EndsOnAPlainMessageWithOneLineAndTheSaveUntouched) {
    CopiedAssets assets;
    const auto table = assets.Folder().Path() / "master" / "EnemyMaster.json";
    if (GetParam().content == nullptr) {
        std::filesystem::remove(table);
    } else {
        std::ofstream(table, std::ios::trunc) << GetParam().content;
    }
    enginetest::TempFolder data;
    const std::string savedStore = R"({"SaveData": {"kind": "string", "value": "{\"kept\":1}"}})";
    std::ofstream(data.Path() / "local_prefs.json") << savedStore;
    engine::LogCapture capture;
    {
        BootSession session(startupflow::Options(data), assets.Config());
        ASSERT_TRUE(session.Ok());
        for (int i = 0; i < 120; ++i) {
            session.GetEngine().Step(kFrame);
        }

        EXPECT_FALSE(ApplicationManager::IsInitialized());
        ASSERT_NE(ApplicationManager::Instance(), nullptr);
        ASSERT_NE(ApplicationManager::MasterManager(), nullptr);
        EXPECT_EQ(ApplicationManager::MasterManager()->CardMaster(), nullptr) << "no table is stored";
        EXPECT_NE(ApplicationManager::SoundManager(), nullptr);
        EXPECT_NE(ApplicationManager::EventLogManager(), nullptr);
        EXPECT_EQ(LoginEventsSent(), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "EnemyMaster"), 1u);

        const engine::ui::Text* message = nullptr;
        for (const engine::ui::Text* text :
             ApplicationManager::Instance()->GetSceneObject().GetComponentsInChildren<engine::ui::Text>()) {
            if (text->GetSceneObject().Name() == ApplicationManagerTemplate::LoadingTextName) {
                message = text;
            }
        }
        ASSERT_NE(message, nullptr) << "the loading screen is not showing";
        EXPECT_EQ(message->GetText(), Orrin::Game::Quillon::Battle::LoadingScreenView::DataDamagedText);
    }
    std::ifstream store(data.Path() / "local_prefs.json");
    const auto stored = nlohmann::json::parse(store);
    EXPECT_EQ(stored["SaveData"]["value"], "{\"kept\":1}");
}

INSTANTIATE_TEST_SUITE_P(Damage, ApplicationRootDamagedTable,
                         testing::Values(DamagedTable{"Missing", nullptr}, DamagedTable{"Empty", ""},
                                         DamagedTable{"Truncated", "{\"Rows\": [{\"ID\": 1, "},
                                         DamagedTable{"NotAnObject", "[1, 2]"},
                                         DamagedTable{"RowsNotAList", "{\"Rows\": 7}"},
                                         DamagedTable{"Garbled", "\x01\xff\xfe garbage"}),
                         [](const testing::TestParamInfo<DamagedTable>& info) {
                             return std::string(info.param.label);
                         });

// Keeps an asset it loaded without ever giving the handle back, as a careless view would.
class AssetHolder final : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> asset;
};

// A content scene standing in for a stage: one root named after the scene, holding the asset.
void BuildStage(engine::Scene& scene) {
    auto& root = engine::SceneObject::Create(scene.Name() + " root");
    auto loaded = engine::Assets::WaitForCompletion<engine::TextAsset>("text/stage-notes");
    ASSERT_TRUE(loaded);
    root.AddComponent<AssetHolder>().asset = loaded.Value();
}

engine::SceneObject* StageRoot(const std::string& scene) {
    return engine::SceneObject::FindWithTag(scene);
}

class ApplicationRootScenes : public testing::Test {
protected:
    void SetUp() override {
        assets.Folder().Write("text/stage-notes.txt", "wave notes");
        assets.EditJson("catalog.json", [](nlohmann::ordered_json& catalog) {
            catalog["assets"].push_back(
                {{"address", "text/stage-notes"}, {"type", "text"}, {"file", "text/stage-notes.txt"}});
        });
        session = std::make_unique<BootSession>(startupflow::Options(data), assets.Config());
        ASSERT_TRUE(session->Ok());
        for (const char* name : {"StageA", "StageB"}) {
            engine::SceneRegistry::Register(name, [name](engine::Scene& scene) {
                BuildStage(scene);
                scene.Roots().front()->SetTag(name);
            });
        }
        ASSERT_TRUE(StepUntil(*session, [] { return ApplicationManager::IsInitialized(); }));
        root = ApplicationManager::Instance();
        fade = root->GetFadeController();
        ASSERT_NE(fade, nullptr);
        sceneManager = Fw::Context::Published()->SceneManager();
        ASSERT_NE(sceneManager, nullptr);
    }
    void TearDown() override { session.reset(); }

    CopiedAssets assets;
    enginetest::TempFolder data;
    std::unique_ptr<BootSession> session;
    ApplicationManager* root = nullptr;
    FadeController* fade = nullptr;
    Fw::SceneManager* sceneManager = nullptr;
};

// The root's canvas starts covered by the overlay with the loading screen over it and the mask
// on; the switches set their object as told, without counting.
TEST_F(ApplicationRootScenes, TheRootStartsCoveredAndItsSwitchesSetTheirObjectsWithoutCounting) {
    auto* canvas = root->GetSceneObject().GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), ApplicationManager::CanvasSortingOrder);
    EXPECT_TRUE(fade->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fade->Image()->GetColor().a, 1.0f);
    auto* view = root->LoadingScreenViewField();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetSceneObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(view->GetSceneObject().GetComponent<engine::ui::Image>()->GetColor().a, 1.0f);
    engine::SceneObject* mask = root->ProcessingMaskObject();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->ActiveSelf());
    ASSERT_NE(root->SafeAreaInCanvas(), nullptr);

    // On, it is the first thing a touch meets.
    auto* maskImage = mask->GetComponent<engine::ui::Image>();
    auto firstHit = [] {
        const auto hits = engine::ui::GraphicRegistry::RaycastAll({100.0f, 100.0f});
        return hits.empty() ? nullptr : hits.front();
    };
    EXPECT_EQ(firstHit(), maskImage);

    root->SetProcessingMask(true);
    root->SetProcessingMask(true);
    EXPECT_TRUE(mask->ActiveSelf());
    root->SetProcessingMask(false);
    EXPECT_FALSE(mask->ActiveSelf()) << "one call clears it, however many set it";
    EXPECT_NE(firstHit(), maskImage);
    root->SetProcessingMask(false);
    EXPECT_FALSE(mask->ActiveSelf());

    root->SetLoadingScreen(false);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    root->SetLoadingScreen(true);
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
}

// The scene change: covered first, then the new stage in (the scene manager lets the old one go),
// and the screen still covered until the stage reveals itself.
TEST_F(ApplicationRootScenes, LoadSceneCoversTheScreenSwapsTheSceneAndLoadedSceneRevealsIt) {
    struct Event {
        std::string scene;
        Fw::SceneManager::SceneEventKind kind;
        float alpha;
    };
    std::vector<Event> events;
    auto listening = sceneManager->AddSceneEventListener(
        [&](const std::string& scene, Fw::SceneManager::SceneEventKind kind) {
            events.push_back({scene, kind, fade->CurrentAlpha()});
        });

    auto first = root->LoadScene("StageA");
    ASSERT_TRUE(Finishes(*session, first));
    ASSERT_FALSE(first.IsFaulted());
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("StageA"));

    // The stage reveals itself: the overlay fades out over half a second and switches off.
    root->SetLoadingScreen(false);
    auto revealed = root->LoadedScene();
    session->GetEngine().Step(kFrame);
    EXPECT_TRUE(fade->GetSceneObject().ActiveSelf());
    EXPECT_LT(fade->CurrentAlpha(), 1.0f);
    ASSERT_TRUE(Finishes(*session, revealed, 40));
    EXPECT_FALSE(fade->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fade->CurrentAlpha(), 0.0f);

    events.clear();
    auto second = root->LoadScene("StageB");
    session->GetEngine().Step(kFrame);
    EXPECT_TRUE(fade->GetSceneObject().ActiveSelf()) << "the fade-in shows the overlay as it starts";
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("StageA")) << "nothing goes before the screen is covered";
    ASSERT_TRUE(Finishes(*session, second));
    ASSERT_FALSE(second.IsFaulted());
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded("StageA"));
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("StageB"));
    EXPECT_EQ(StageRoot("StageA"), nullptr);
    ASSERT_NE(StageRoot("StageB"), nullptr);
    EXPECT_FLOAT_EQ(fade->CurrentAlpha(), 1.0f) << "LoadScene leaves the screen covered";
    EXPECT_TRUE(fade->GetSceneObject().ActiveSelf());

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].scene, "StageA");
    EXPECT_EQ(events[0].kind, Fw::SceneManager::SceneEventKind::RemoveBefore);
    EXPECT_FLOAT_EQ(events[0].alpha, 1.0f);
    EXPECT_EQ(events[3].scene, "StageB");
    EXPECT_EQ(events[3].kind, Fw::SceneManager::SceneEventKind::AddAfter);
}

// The scene that is loaded is unloaded and loaded anew: a stage restart. Between the two the
// catalogue forgets the asset the old instance never gave back, so the new one gets a fresh copy.
TEST_F(ApplicationRootScenes, LoadSceneOfTheLoadedSceneReloadsItWithTheUnusedAssetsForgotten) {
    auto first = root->LoadScene("StageA");
    ASSERT_TRUE(Finishes(*session, first));
    const std::uint64_t before = StageRoot("StageA")->Serial();
    std::weak_ptr<engine::TextAsset> oldNotes = StageRoot("StageA")->GetComponent<AssetHolder>()->asset;

    auto again = root->LoadScene("StageA");
    ASSERT_TRUE(Finishes(*session, again));
    ASSERT_FALSE(again.IsFaulted());
    ASSERT_NE(StageRoot("StageA"), nullptr);
    EXPECT_NE(StageRoot("StageA")->Serial(), before);
    EXPECT_TRUE(oldNotes.expired());
    EXPECT_NE(StageRoot("StageA")->GetComponent<AssetHolder>()->asset, nullptr);
}

// Once the root's object is gone its services are out of reach, though the slot keeps it.
TEST_F(ApplicationRootScenes, ADestroyedRootAnswersNullAndFalseButStaysInTheSlot) {
    ASSERT_NE(ApplicationManager::MasterManager(), nullptr);
    engine::SceneObject::Destroy(root->GetSceneObject());
    session->GetEngine().Step(kFrame);
    EXPECT_EQ(ApplicationManager::Instance(), root);
    EXPECT_FALSE(ApplicationManager::IsInitialized());
    EXPECT_EQ(ApplicationManager::MasterManager(), nullptr);
    EXPECT_EQ(ApplicationManager::SoundManager(), nullptr);
    EXPECT_EQ(ApplicationManager::EventLogManager(), nullptr);
    EXPECT_EQ(ApplicationManager::AdsManager(), nullptr);
}

// What the player sees at start: the loading screen over the covered screen, its version in the
// bottom-right corner.
TEST(ApplicationRootBoot, TheFirstFramesShowTheLoadingScreenWithItsVersion) {
    CopiedAssets assets;
    enginetest::TempFolder data;
    auto options = startupflow::Options(data, true, 10);
    // Kept beside the test binary for a person's look.
    const auto png =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" / "loading-screen.png";
    std::filesystem::remove(png);
    options.screenshotPath = png.string();
    BootSession session(options, assets.Config());
    ASSERT_TRUE(session.Ok());
    ASSERT_EQ(session.Run(), 0);
    ASSERT_TRUE(std::filesystem::exists(png));

    ApplicationManager* root = ApplicationManager::Instance();
    ASSERT_NE(root, nullptr);
    const auto texts =
        root->LoadingScreenViewField()->GetSceneObject().GetComponentsInChildren<engine::ui::Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->GetText(), std::string("Ver. ") + QUILLON_VERSION);

    // Pixels of the version's colour inside its corner, none in the middle band of the screen. The
    // frame is read once; canvas units map to output pixels by one scale (same aspect).
    const engine::Image frame = session.GetRenderer()->ReadPixels();
    ASSERT_FALSE(frame.Empty());
    const float scale = static_cast<float>(frame.width) / 1080.0f;
    const engine::Color wanted = ApplicationManagerTemplate::VersionTextColor;
    auto near = [](int value, float channel) {
        return std::abs(value - static_cast<int>(channel * 255.0f)) < 24;
    };
    auto countVersionPixels = [&](float left, float right, float bottom, float top) {
        int found = 0;
        for (int y = static_cast<int>(bottom * scale); y < static_cast<int>(top * scale); ++y) {
            for (int x = static_cast<int>(left * scale); x < static_cast<int>(right * scale); ++x) {
                const engine::Rgba8 pixel = frame.At(x, y);
                if (near(pixel.r, wanted.r) && near(pixel.g, wanted.g) && near(pixel.b, wanted.b)) {
                    ++found;
                }
            }
        }
        return found;
    };
    EXPECT_GT(countVersionPixels(440.0f, 1040.0f, 40.0f, 130.0f), 20);
    EXPECT_EQ(countVersionPixels(0.0f, 1080.0f, 800.0f, 1100.0f), 0);

    const auto backdrop = session.GetRenderer()->ReadCanvasPixel({20.0f, 1900.0f});
    const engine::Color expected = ApplicationManagerTemplate::LoadingBackdropColor;
    EXPECT_TRUE(near(backdrop.r, expected.r) && near(backdrop.g, expected.g) && near(backdrop.b, expected.b))
        << int(backdrop.r) << "," << int(backdrop.g) << "," << int(backdrop.b);
}

} // namespace
