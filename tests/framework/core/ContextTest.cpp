/*
 * Runs Context's creation routine, which starts when the component is added, against manager lists
 * and stored preferences that the tests prepare. A test writes the store if it needs one,
 * registers probe templates and lists their GUIDs in the settings asset, and only then creates the
 * context, since all of this is read during creation. The probes record their calls in one shared
 * list and can run a hook inside Initialize, which shows the context half built. Published,
 * GetManager and the captured log then tell whether the routine reached its end or where it
 * stopped.
 */
#include "framework/core/Context.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/FrameworkAssets.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/core/ProjectSettings.h"
#include "framework/platform/PlatformServices.h"
#include "framework/scenes/SceneManager.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;

// One list for all probes, reachable from components that a template creates and the test never
// constructs itself. It outlives a single test, so the fixture clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A manager whose types, name and initialization the test's template sets.
class ProbeManager : public Fw::ManagerBase {
public:
    // Set on the component by the template that RegisterProbe files, before the context asks the
    // probe for its types.
    struct Config {
        std::string label;
        // The keys that GetManager can find this probe under. An empty list leaves it created and
        // initialized but not found by any lookup.
        std::vector<std::type_index> types;
        // Empty keeps the name the template gave the object; any other text renames it.
        std::string name;
        std::function<void(Fw::Context&)> onInitialize;
    };
    Config config;

    std::vector<std::type_index> GetInstanceTypes() override {
        Calls().push_back("types " + config.label);
        return config.types;
    }
    void Initialize(Fw::Context& context) override {
        // Recorded before the hook runs, so a hook that throws still leaves its call in the list.
        Calls().push_back("init " + config.label);
        if (config.onInitialize) {
            config.onInitialize(context);
        }
    }
    std::string GetName() override { return config.name; }
};
// The subclasses add only a type of their own. Lookups go by exact type, so probes sharing one
// class would compete for the same key.
class FirstProbe final : public ProbeManager {};
class SecondProbe final : public ProbeManager {};
class ThirdProbe final : public ProbeManager {};

template <class T> std::vector<std::type_index> Own() {
    return {std::type_index(typeid(T))};
}

class ContextTest : public enginetest::EngineFixture {
protected:
    ContextTest() {
        Calls().clear();
        // Has to come before anything opens the store: each test then reads and writes preferences
        // in its own temporary folder, and none reach the next test.
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        // This brings no project settings with it. A test gets them from UseSettings or the
        // shipped catalogue, and one that uses neither takes the missing-settings path.
        Fw::FrameworkAssets::RegisterAssets();
    }

    // What the settings screen leaves in the store file.
    void Store(std::function<void()> write) {
        Fw::LocalPrefs::Init();
        write();
        Fw::LocalPrefs::Save();
        // Closed again so that the context has to open and read the saved file itself. Left open,
        // the store would make the IsOpen check after start-up meaningless.
        Fw::LocalPrefs::Close();
    }

    // Returns the GUID to list in UseSettings. The label "first" gives the address "test/first",
    // the GUID "guid-first", a root named "first" and the call entries "types first" and "init
    // first".
    template <class T> std::string RegisterProbe(const std::string& label, ProbeManager::Config config) {
        config.label = label;
        const std::string guid = "guid-" + label;
        engine::Assets::RegisterTemplate(
            "test/" + label, guid, [label, config](engine::TemplateContext& context) -> engine::SceneObject& {
                engine::SceneObject& root = context.CreateRoot(label);
                // The template holds its own copies of label and config, because it runs later,
                // when the context instantiates the entry and the caller's arguments are gone.
                root.AddComponent<T>().config = config;
                return root;
            });
        return guid;
    }

    // Test settings in place of the shipped file; a GUID text "" stands for an empty entry.
    void UseSettings(const std::vector<std::string>& guids) {
        auto settings = std::make_shared<Fw::ProjectSettings>();
        for (const auto& guid : guids) {
            if (guid.empty()) {
                // The entry keeps its place in the list, as a null in the settings file does.
                settings->managerSettings._managers.emplace_back(std::nullopt);
            } else {
                settings->managerSettings._managers.emplace_back(
                    Fw::ManagerSettings::Entry::value_type(guid));
            }
        }
        // Uses the address and type the application reads. It has to be registered before
        // CreateContext, because the list is read while the component is being added.
        engine::Assets::RegisterCode(std::string(Fw::ProjectSettings::kResourcePath),
                                     std::string(Fw::ProjectSettings::kAssetType),
                                     [settings] { return settings; });
    }

    // By the time this returns, the routine has either published the context or stopped, so tests
    // check the outcome without stepping a frame.
    Fw::Context& CreateContext() { return engine::SceneObject::Create("System").AddComponent<Fw::Context>(); }

    // The system scene as the game builds it: the placeholder camera first, then the context's root.
    // The shipped list ends with the game's managers, whose templates the game registers: here each
    // is a stand-in filed under no type, so only the framework's managers are looked up.
    void StandInForTheGamesManagers() {
        const Fw::ProjectSettings* settings = Fw::ProjectSettings::Instance();
        ASSERT_NE(settings, nullptr);
        int index = 0;
        for (const auto& entry : settings->managerSettings.managers()) {
            const std::string guid = entry->AssetGUID();
            if (engine::Assets::AddressOfGuid(guid)) {
                continue;
            }
            // The label is also part of the address, so a running number keeps them apart: "game
            // manager 0", then "game manager 1".
            const std::string label = "game manager " + std::to_string(index++);
            engine::Assets::RegisterTemplate(
                "test/" + label, guid, [label](engine::TemplateContext& context) -> engine::SceneObject& {
                    engine::SceneObject& root = context.CreateRoot(label);
                    root.AddComponent<ThirdProbe>().config.label = label;
                    return root;
                });
        }
    }

    Fw::Context* BootShippedSystemScene() {
        EXPECT_TRUE(engine::Assets::LoadCatalog());
        StandInForTheGamesManagers();
        engine::SceneRegistry::Register("System", [](engine::Scene&) {
            auto& camera = engine::SceneObject::Create("Main Camera");
            camera.AddComponent<engine::Camera>();
            engine::SceneObject::Create("System").AddComponent<Fw::Context>();
        });
        auto load = engine::SceneRegistry::LoadSceneAsync("System", false);
        // The limit of five frames turns a load that never ends into a failed check below instead
        // of an endless loop.
        for (int frame = 0; frame < 5 && !load.IsDone(); ++frame) {
            Step();
        }
        EXPECT_TRUE(load.IsDone() && !load.IsFaulted());
        // The context is created inside the scene's builder, so it is fetched through Published.
        // That is null if creation stopped early, which callers have to check first.
        return Fw::Context::Published();
    }

    enginetest::TempFolder data_;
};

TEST_F(ContextTest, ShippedSystemSceneRestoresTheStoreAndPublishesItsManagersInListOrder) {
    Store([] {
        Fw::LocalPrefs::SetBool(Fw::Context::kVibrationKey, false);
        Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 1.7f);
    });
    // Opened before the boot, so the error count at the end covers the whole of start-up.
    engine::LogCapture capture;
    Fw::Context* context = BootShippedSystemScene();
    ASSERT_NE(context, nullptr);

    EXPECT_TRUE(Fw::LocalPrefs::IsOpen());
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    ASSERT_NE(context->AudioManager(), nullptr);
    EXPECT_EQ(context->AudioManager()->MasterVolume(), 1.0f); // clamped by the setter

    engine::SceneObject& root = context->GetSceneObject();
    // The shipped list: the scene and audio managers first, then the analytics managers, then the
    // game's two.
    ASSERT_EQ(root.ChildCount(), 10u);
    EXPECT_EQ(root.Child(0).Name(), "SceneManager");
    EXPECT_EQ(root.Child(1).Name(), "SimpleAudioManager");
    EXPECT_EQ(context->SceneManager(), root.Child(0).GetComponent<Fw::SceneManager>());
    EXPECT_EQ(context->GetManager<Fw::SceneManager>(), context->SceneManager());
    // The audio manager is filed under its base and its concrete type, and both keys must lead to
    // the same component.
    EXPECT_EQ(context->GetManager<Fw::AudioManagerBase>(), context->AudioManager());
    EXPECT_EQ(context->GetManager<Fw::SimpleAudioManager>(), context->AudioManager());
    // Exact types only: a base that no manager lists is never a key.
    EXPECT_EQ(context->GetManager<Fw::ManagerBase>(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(ContextTest, NothingStoredKeepsVibrationOnAndTheMixersLevel) {
    // Store is not called, so the folder holds no preferences and neither restore has a value to
    // apply.
    Fw::Context* context = BootShippedSystemScene();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(Fw::PlatformServices::Vibration().Enabled());
    ASSERT_NE(context->AudioManager(), nullptr);
    EXPECT_EQ(context->AudioManager()->MasterVolume(), 1.0f); // the mixer asset sits at 0 dB
}

TEST_F(ContextTest, ManagersAreCreatedOneAfterAnotherAndSeeOnlyTheEarlierOnes) {
    Store([] { Fw::LocalPrefs::SetBool(Fw::Context::kVibrationKey, false); });
    // Both hooks hold this by reference, so it must be declared before them and still exist when
    // the context runs them.
    std::vector<std::string> seen;
    const auto first = RegisterProbe<FirstProbe>(
        "first",
        {"", Own<FirstProbe>(), "", [&seen](Fw::Context& context) {
             // Read inside the first manager's Initialize: "vibration off" shows that the stored
             // setting is applied before the managers start.
             seen.push_back(Fw::PlatformServices::Vibration().Enabled() ? "vibration on" : "vibration off");
             seen.push_back(context.GetManager<SecondProbe>() ? "second found" : "no second");
             seen.push_back(Fw::Context::Published() ? "published" : "not published");
         }});
    const auto second = RegisterProbe<SecondProbe>(
        "second", {"", Own<SecondProbe>(), "Renamed", [&seen](Fw::Context& context) {
                       seen.push_back(context.GetManager<FirstProbe>() ? "first found" : "no first");
                   }});
    UseSettings({first, second});

    Fw::Context& context = CreateContext();

    // Each manager is asked for its types and initialized before the next one is touched. Creating
    // all of them first would give types, types, init, init.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"types first", "init first", "types second", "init second"}));
    // The first three texts come from the first hook and the last from the second. "not published"
    // shows that a manager cannot reach the context through Published during its own Initialize
    // and has to use the argument.
    EXPECT_EQ(seen, (std::vector<std::string>{"vibration off", "no second", "not published", "first found"}));
    EXPECT_EQ(Fw::Context::Published(), &context);
    ASSERT_EQ(context.GetSceneObject().ChildCount(), 2u);
    EXPECT_EQ(context.GetSceneObject().Child(0).Name(), "first"); // an empty GetName keeps the name
    EXPECT_EQ(context.GetSceneObject().Child(1).Name(), "Renamed");
    EXPECT_EQ(context.GetManager<SecondProbe>(),
              context.GetSceneObject().Child(1).GetComponent<SecondProbe>());
}

TEST_F(ContextTest, AnEmptyListPublishesAContextWithoutManagers) {
    // An empty list is a valid set-up, unlike missing settings: the routine runs to its end and
    // publishes.
    UseSettings({});
    engine::LogCapture capture;
    Fw::Context& context = CreateContext();
    EXPECT_EQ(Fw::Context::Published(), &context);
    EXPECT_EQ(context.Registry().Count(), 0u);
    EXPECT_EQ(context.SceneManager(), nullptr);
    EXPECT_EQ(context.AudioManager(), nullptr);
    EXPECT_EQ(context.GetManager<Fw::AudioManagerBase>(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

// A stored volume with no audio manager is a build whose manager list lacks it: the creation
// routine ends at the restore with one error line that says so, the managers made so far kept.
TEST_F(ContextTest, AStoredVolumeWithoutAnAudioManagerEndsCreationUnpublishedWithOneErrorLine) {
    // The presence of the key is what counts here, not the 0.5: with nothing stored, the same list
    // would publish.
    Store([] { Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.5f); });
    UseSettings({RegisterProbe<FirstProbe>("first", {"", Own<FirstProbe>(), "", {}})});
    engine::LogCapture capture;
    Fw::Context& context = CreateContext();
    EXPECT_EQ(Fw::Context::Published(), nullptr);
    EXPECT_NE(context.GetManager<FirstProbe>(), nullptr);
    const std::vector<engine::LogEntry> entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const engine::LogEntry& line = entries[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find("a master volume is stored but no manager is registered as AudioManagerBase"),
              std::string::npos)
        << line.text;
    EXPECT_EQ(line.context, context.DebugName());
}

TEST_F(ContextTest, AnEmptyEntryIsSkippedWithoutALog) {
    // Empty entries stand before and after the real one, so skipping must carry on with the loop
    // and not end it.
    UseSettings({"", RegisterProbe<FirstProbe>("first", {"", Own<FirstProbe>(), "", {}}), ""});
    engine::LogCapture capture;
    Fw::Context& context = CreateContext();
    EXPECT_EQ(Fw::Context::Published(), &context);
    EXPECT_EQ(context.GetSceneObject().ChildCount(), 1u);
    EXPECT_NE(context.GetManager<FirstProbe>(), nullptr);
    // Looks at entries of every level, not just errors.
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ContextTest, ASecondManagerOfATakenTypeKeepsItsOtherTypesAndIsLoggedOnce) {
    // Both probes ask for ProbeManager. The first in the list gets it, and the second loses that
    // one key but is still found under SecondProbe, so one conflict costs neither the manager nor
    // publication.
    const auto first =
        RegisterProbe<FirstProbe>("first", {"", {typeid(ProbeManager), typeid(FirstProbe)}, "", {}});
    const auto second = RegisterProbe<SecondProbe>(
        "second", {"", {typeid(ProbeManager), typeid(SecondProbe)}, "Second Probe", {}});
    UseSettings({first, second});
    engine::LogCapture capture;
    Fw::Context& context = CreateContext();

    EXPECT_EQ(Fw::Context::Published(), &context);
    EXPECT_EQ(context.GetManager<ProbeManager>(), context.GetManager<FirstProbe>());
    ASSERT_NE(context.GetManager<SecondProbe>(), nullptr);
    EXPECT_EQ(context.GetManager<SecondProbe>()->GetSceneObject().Name(), "Second Probe");
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    // The message uses the name from GetName, "Second Probe", and not the template's label
    // "second".
    EXPECT_EQ(capture.Count(LogLevel::Error, "'Second Probe'"), 1u);
    EXPECT_EQ(capture.Entries()[0].context, context.GetManager<SecondProbe>()->DebugName());
}

TEST_F(ContextTest, MissingProjectSettingsEndStartUpUnpublishedAfterOpeningTheStore) {
    engine::LogCapture capture;
    // Nothing is registered at the settings address in this test, so the routine stops at that
    // lookup and the context stays unpublished.
    CreateContext();
    EXPECT_EQ(Fw::Context::Published(), nullptr);
    EXPECT_TRUE(Fw::LocalPrefs::IsOpen());
    EXPECT_GE(capture.Count(LogLevel::Error, std::string(Fw::ProjectSettings::kResourcePath)), 1u);
}

// A listed entry that cannot become a manager ends the routine there: earlier managers stay,
// later ones are never created, nothing is published.
struct BadEntry {
    // Selects the branch in BadGuid and also names the test case.
    const char* name;
    // Text that at least one error line must contain.
    const char* logFragment;
};

class ContextBadEntryTest : public ContextTest, public testing::WithParamInterface<BadEntry> {
protected:
    // Makes the entry that the case's name describes and returns its GUID. Names are compared as
    // text and one that matches no branch falls through to the throwing probe, so a new case needs
    // its own branch here.
    std::string BadGuid() {
        const std::string kind = GetParam().name;
        if (kind == "unknown GUID") {
            return "no-such-template";
        }
        if (kind == "template without a manager") {
            engine::Assets::RegisterTemplate("test/plain", "guid-plain",
                                             [](engine::TemplateContext& context) -> engine::SceneObject& {
                                                 return context.CreateRoot("plain");
                                             });
            return "guid-plain";
        }
        return RegisterProbe<SecondProbe>("second", {"", Own<SecondProbe>(), "", [](Fw::Context&) {
                                                         throw std::runtime_error("probe refused to start");
                                                     }});
    }
};

TEST_P(ContextBadEntryTest, EndsCreationKeepingEarlierManagersAndPublishesNothing) {
    // With a volume stored and no audio manager listed, a routine that went on to the restore
    // would log the error counted last.
    Store([] { Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.5f); });
    const auto first = RegisterProbe<FirstProbe>("first", {"", Own<FirstProbe>(), "", {}});
    const auto bad = BadGuid();
    const auto third = RegisterProbe<ThirdProbe>("third", {"", Own<ThirdProbe>(), "", {}});
    // The bad entry stands between two good ones, so one run shows both what is kept before it and
    // what is not reached after it.
    UseSettings({first, bad, third});
    engine::LogCapture capture;
    Fw::Context& context = CreateContext();

    EXPECT_EQ(Fw::Context::Published(), nullptr);
    EXPECT_NE(context.GetManager<FirstProbe>(), nullptr);
    EXPECT_EQ(context.GetManager<ThirdProbe>(), nullptr);
    // GetManager alone would miss a third manager that was created but not filed; the call list
    // would show it being asked for its types.
    for (const auto& call : Calls()) {
        EXPECT_EQ(call.find("third"), std::string::npos) << call;
    }
    EXPECT_GE(capture.Count(LogLevel::Error, GetParam().logFragment), 1u);
    // The routine stopped before the volume restore, so its missing audio manager is not reported.
    EXPECT_EQ(capture.Count(LogLevel::Error, "AudioManagerBase"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Entries, ContextBadEntryTest,
                         testing::Values(BadEntry{"unknown GUID", "no-such-template"},
                                         BadEntry{"template without a manager", "carries no ManagerBase"},
                                         BadEntry{"Initialize throws", "probe refused to start"}),
                         [](const testing::TestParamInfo<BadEntry>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest does not accept spaces in case names, so "unknown
                                 // GUID" becomes "unknown_GUID". The cast is needed because
                                 // isalnum is undefined for negative char values.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST_F(ContextTest, GetContextAsyncCompletesInsideTheCallOnceItIsPublished) {
    UseSettings({});
    Fw::Context& context = CreateContext();
    auto wait = Fw::Context::GetContextAsync();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_EQ(wait.Result(), &context);
}

TEST_F(ContextTest, GetContextAsyncBeforePublicationCompletesAtTheFirstUpdateAfterIt) {
    UseSettings({});
    auto wait = Fw::Context::GetContextAsync();
    // Without a context the wait simply stays pending, however many frames pass.
    Steps(3);
    EXPECT_FALSE(wait.IsDone());

    Fw::Context& context = CreateContext();
    // Publication alone does not finish a wait that was already pending. Its caller continues at
    // the next update, while a request made after publication is done at once.
    EXPECT_FALSE(wait.IsDone());
    Step();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_EQ(wait.Result(), &context);
}

} // namespace
