/*
 * Exercises the static Assets interface against catalogues and files written to temporary folders.
 * A catalogue maps addresses, and optionally guids, to a type and a file; a load finds the entry,
 * runs the loader for its type and finishes its task after a set number of frames. Successful
 * loads of one address share an instance and each adds a handle, which a Release gives back. Since
 * root, catalogue, loaders and latency are reached through static calls and not through an object,
 * the tests set the root before they read a catalogue.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Assets;
using engine::JsonAsset;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsAsset;
using engine::TextAsset;

class AssetsTest : public enginetest::EngineFixture {
protected:
    AssetsTest() {
        // absent.json is never written and no loader exists for "exotic", yet LoadCatalog succeeds
        // below: reading the catalogue does not open the files or look up loaders, so such entries
        // fail only when they are loaded.
        folder.Write("catalog.json", R"({"assets": [
            {"address": "text/hello", "type": "text", "file": "hello.txt"},
            {"address": "data/config", "guid": "0c0ffee", "type": "json", "file": "config.json"},
            {"address": "data/broken", "type": "json", "file": "broken.json"},
            {"address": "data/absent", "type": "json", "file": "absent.json"},
            {"address": "data/exotic", "type": "exotic", "file": "hello.txt"},
            {"address": "settings/game", "type": "settings", "file": "game.json"}
        ]})");
        folder.Write("hello.txt", "hello");
        folder.Write("config.json", R"({"b": 1, "a": 2})");
        folder.Write("broken.json", R"({"b": )");
        folder.Write("game.json", R"({"speed": 1.5, "name": "quick"})");
        // The catalogue is looked up under the root, so this has to come before LoadCatalog.
        Assets::SetRoot(folder.Path());
        EXPECT_TRUE(Assets::LoadCatalog());
    }

    // Runs a single frame, so it works only while the latency is at most one frame. Each
    // successful call adds a handle to the address, and dropping the returned pointer does not
    // give it back. The task dies on return, which leaves the caller's pointer as the only one
    // outside the catalogue.
    template <class T> std::shared_ptr<T> LoadNow(const std::string& address) {
        auto task = Assets::LoadAsync<T>(address);
        Step();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    enginetest::TempFolder folder;
};

// Result() rethrows what the task failed with. Only AssetLoadError is caught, so another exception
// type escapes and fails the test. The ASSERT leaves just this helper; the calling test goes on
// after it.
template <class T>
void ExpectLoadError(engine::Task<T>& task, const std::string& address, const std::string& reason) {
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
    } catch (const engine::AssetLoadError& error) {
        EXPECT_EQ(error.Address(), address);
        EXPECT_NE(std::string(error.what()).find(address), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
    }
}

struct FaultCase {
    const char* address;
    bool asText; // else as JsonAsset
    const char* reason;
};

TEST_F(AssetsTest, FailedLoadFaultsWithAssetLoadErrorNamingTheAddressAndKeepsNothing) {
    // The reasons are matched as parts of the message. data/config is valid JSON and fails only
    // because a TextAsset is asked for.
    const FaultCase cases[] = {
        {"nothing/here", true, "no asset has this address"},
        {"data/config", true, "not a engine::TextAsset"},
        {"data/broken", false, "malformed JSON"},
        {"data/absent", false, "no such file"},
        {"data/exotic", true, "no loader is registered for type 'exotic'"},
    };
    LogCapture capture; // the other type's load of each address also fails, unobserved
    for (const auto& item : cases) {
        SCOPED_TRACE(item.address);
        // Both types are requested for each address, but only the one chosen by asText is
        // examined. The JSON load of data/config is the one load here that succeeds, which
        // explains the single handle at the end.
        auto text = Assets::LoadAsync<TextAsset>(item.address);
        auto json = Assets::LoadAsync<JsonAsset>(item.address);
        Step();
        if (item.asText) {
            ExpectLoadError(text, item.address, item.reason);
        } else {
            ExpectLoadError(json, item.address, item.reason);
        }
        if (!item.asText && json.IsFaulted()) {
            EXPECT_FALSE(Assets::IsLoaded(item.address));
        }
    }
    // The wrong-type load took no handle; the right-type load of the same address did.
    EXPECT_EQ(Assets::HandleCount("data/config"), 1);
}

TEST_F(AssetsTest, AssetsOfTheRightTypeLoadTheirFile) {
    EXPECT_EQ(LoadNow<TextAsset>("text/hello")->Text(), "hello");
    auto json = LoadNow<JsonAsset>("data/config");
    EXPECT_EQ(json->Data()["a"], 2);
    EXPECT_EQ(json->Address(), "data/config");
    EXPECT_EQ(json->Guid(), "0c0ffee");
    // The kept text gives the file's key order back.
    EXPECT_EQ(json->Ordered().begin().key(), "b");
    // A base class matches.
    EXPECT_NE(LoadNow<engine::Asset>("settings/game"), nullptr);
}

// Takes the parameter through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in testing::Test a second time.
class AssetsLatencyTest : public AssetsTest, public testing::WithParamInterface<int> {};

TEST_P(AssetsLatencyTest, LoadCompletesAfterTheConfiguredFrames) {
    const int latency = GetParam();
    Assets::SetLatencyFrames(latency);
    auto task = Assets::LoadAsync<TextAsset>("text/hello");
    // With latency 0 the loop does not run, so the task must be done when LoadAsync returns. With
    // 3 it must still be pending before each of the three steps and done after the last.
    for (int frame = 0; frame < latency; ++frame) {
        EXPECT_FALSE(task.IsDone()) << "frame " << frame;
        EXPECT_FALSE(Assets::IsLoaded("text/hello"));
        Step();
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result()->Text(), "hello");
}

INSTANTIATE_TEST_SUITE_P(Frames, AssetsLatencyTest, testing::Values(0, 1, 3));

TEST_F(AssetsTest, CancelledLoadEndsWithOperationCanceledAndLoadsNothing) {
    engine::CancellationTokenSource source;
    Assets::SetLatencyFrames(3);
    auto task = Assets::LoadAsync<TextAsset>("text/hello", source.Token());
    Step();
    // Only two of the three latency frames have run when the result is checked, so the task ended
    // because of the token and not because the wait was over.
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(Assets::IsLoaded("text/hello"));

    // The token is already cancelled, so the load ends within the call and needs no frame.
    auto early = Assets::LoadAsync<TextAsset>("text/hello", source.Token());
    EXPECT_TRUE(early.IsCanceled());
}

TEST_F(AssetsTest, LoadsShareOneInstanceUntilTheLastRelease) {
    auto first = Assets::LoadAsync<TextAsset>("text/hello");
    auto second = Assets::LoadAsync<TextAsset>("text/hello");
    Step();
    std::shared_ptr<TextAsset> asset = first.Result();
    EXPECT_EQ(asset, second.Result());
    EXPECT_EQ(Assets::HandleCount("text/hello"), 2);
    // Watches the instance without keeping it alive. The local pointer and both tasks hold it too,
    // so all three are cleared before the releases; otherwise it could not expire.
    std::weak_ptr<TextAsset> weak = asset;
    asset.reset();
    first = {};
    second = {};

    EXPECT_TRUE(Assets::Release("text/hello"));
    // One of two handles is left and the test holds no pointer any more, so the catalogue alone
    // keeps the asset alive.
    EXPECT_FALSE(weak.expired());
    // The temporary from lock() keeps the asset alive until the whole statement ends, so Release
    // works on a live object and the asset is gone by the next line.
    EXPECT_TRUE(Assets::Release(*weak.lock()));
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(Assets::IsLoaded("text/hello"));

    LogCapture capture;
    // With no handle left, a further Release returns false and logs one line instead of taking the
    // count below zero.
    EXPECT_FALSE(Assets::Release("text/hello"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "text/hello"), 1u);

    auto again = LoadNow<TextAsset>("text/hello");
    EXPECT_EQ(again->Text(), "hello");
    EXPECT_EQ(Assets::HandleCount("text/hello"), 1);
}

TEST_F(AssetsTest, ReleaseOfAStaleInstanceIsRefused) {
    auto old = LoadNow<TextAsset>("text/hello");
    // Gives back the only handle, but `old` keeps the object itself alive, so the load that
    // follows makes a second, separate instance.
    Assets::Release("text/hello");
    auto fresh = LoadNow<TextAsset>("text/hello");
    LogCapture capture;
    // Release by reference compares the instance, not just the address. Otherwise this call would
    // take away the handle that belongs to `fresh`.
    EXPECT_FALSE(Assets::Release(*old));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Assets::HandleCount("text/hello"), 1);
}

// Holds answers for the very instance: a stale copy, kept past the last Release, is not held.
TEST_F(AssetsTest, HoldsIsTrueOnlyForTheInstanceTheCatalogueHasLoaded) {
    auto old = LoadNow<TextAsset>("text/hello");
    EXPECT_TRUE(Assets::Holds(*old));
    Assets::Release("text/hello");
    EXPECT_FALSE(Assets::Holds(*old));
    auto fresh = LoadNow<TextAsset>("text/hello");
    EXPECT_FALSE(Assets::Holds(*old));
    EXPECT_TRUE(Assets::Holds(*fresh));
}

// Holders that went away without a Release (a destroyed scene's views) leave assets that only
// the catalogue holds: those go, what someone still holds stays the same instance.
TEST_F(AssetsTest, UnloadUnusedAssetsForgetsWhatOnlyTheCatalogueHolds) {
    // The temporary pointer dies with this statement, so only the catalogue holds the asset
    // afterwards. A shared_ptr here would keep it from being unloaded.
    std::weak_ptr<TextAsset> dropped = LoadNow<TextAsset>("text/hello");
    std::shared_ptr<JsonAsset> kept = LoadNow<JsonAsset>("data/config");
    ASSERT_FALSE(dropped.expired());

    EXPECT_EQ(Assets::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(Assets::IsLoaded("text/hello"));
    EXPECT_TRUE(Assets::IsLoaded("data/config"));
    // Getting the same pointer back shows that the asset in use was left loaded and not read
    // again.
    EXPECT_EQ(LoadNow<JsonAsset>("data/config"), kept);
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 0) << "nothing left that nobody holds";

    // The handles stay counted: a late Release balances quietly and a new load makes a new one.
    LogCapture capture;
    EXPECT_EQ(Assets::HandleCount("text/hello"), 1);
    auto again = LoadNow<TextAsset>("text/hello");
    EXPECT_EQ(again->Text(), "hello");
    // One handle is left from the load before the unload and one comes from the new load. The two
    // releases below bring the count to 0 without an error.
    EXPECT_EQ(Assets::HandleCount("text/hello"), 2);
    EXPECT_TRUE(Assets::Release("text/hello"));
    EXPECT_TRUE(Assets::Release(*again));
    EXPECT_EQ(Assets::HandleCount("text/hello"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(AssetsTest, UnloadUnusedAssetsAsyncUnloadsAtOnceAndCompletesAfterTheLatency) {
    std::weak_ptr<TextAsset> dropped = LoadNow<TextAsset>("text/hello");
    auto unload = Assets::UnloadUnusedAssetsAsync();
    // The asset is gone before a frame has run; only the completion of the task waits for the
    // latency.
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(unload.IsDone());
    Step();
    ASSERT_TRUE(unload.IsDone());
    EXPECT_EQ(unload.Result(), 1);

    engine::CancellationTokenSource source;
    auto cancelled = Assets::UnloadUnusedAssetsAsync(source.Token());
    // Cancelled after the call, when the unloading has already been done, so only the wait is cut
    // short. The task then counts as faulted, and Result() throws OperationCanceled.
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsFaulted());
    EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);
}

// No Step is called here: the load finishes inside the call. A failure comes back as a result with
// an error text instead of an exception, and is logged as well.
TEST_F(AssetsTest, WaitForCompletionLoadsWithoutAFrameAndLogsOneLineOnFailure) {
    auto loaded = Assets::WaitForCompletion<TextAsset>("text/hello");
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Value()->Text(), "hello");

    LogCapture capture;
    auto missing = Assets::WaitForCompletion<TextAsset>("nothing/here");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "nothing/here"), 1u);
    EXPECT_NE(missing.ErrorText().find("nothing/here"), std::string::npos);
}

TEST_F(AssetsTest, GuidFindsTheSameAssetAsItsAddress) {
    EXPECT_EQ(Assets::AddressOfGuid("0c0ffee"), "data/config");
    EXPECT_FALSE(Assets::AddressOfGuid("feed").has_value());
    auto byAddress = LoadNow<JsonAsset>("data/config");
    // The guid is resolved to its address first, so this load shares the instance that was loaded
    // by address.
    auto byGuid = Assets::LoadByGuidAsync<JsonAsset>("0c0ffee");
    // An unknown guid does not throw from the call; the error is kept in the task and appears when
    // Result() is read.
    auto unknown = Assets::LoadByGuidAsync<JsonAsset>("feed");
    Step();
    EXPECT_EQ(byGuid.Result(), byAddress);
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), engine::AssetLoadError);
    EXPECT_EQ(Assets::WaitForCompletionByGuid<JsonAsset>("0c0ffee").Value(), byAddress);
}

TEST_F(AssetsTest, RegisteredLoadersAndCodeAssetsLoadLikeBuiltIns) {
    struct Shape : engine::Asset {
        std::string source;
    };
    // The fixture's catalogue already has an entry of type "exotic"; registering the loader makes
    // it loadable without reading the catalogue again.
    Assets::RegisterLoader("exotic", [](const engine::AssetSource& source) {
        auto shape = std::make_shared<Shape>();
        shape->source = source.ReadText();
        return shape;
    });
    EXPECT_EQ(LoadNow<Shape>("data/exotic")->source, "hello");

    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    Assets::RegisterLoader("throws", [](const engine::AssetSource&) -> std::shared_ptr<engine::Asset> {
        throw std::runtime_error("the description is bad");
    });
    ASSERT_TRUE(Assets::AddFile("data/throws", "throws", "hello.txt"));
    // An exception from a loader does not escape the frame. It faults the task as an
    // AssetLoadError that keeps the loader's text and adds the address.
    auto failed = Assets::LoadAsync<Shape>("data/throws");
    Step();
    ExpectLoadError(failed, "data/throws", "the description is bad");

    // The asset comes from a function instead of a file, but it is loaded by address like the
    // others.
    Assets::RegisterCode("settings/test", "settings", [] {
        return std::make_shared<SettingsAsset>(nlohmann::ordered_json{{"speed", 3}});
    });
    EXPECT_EQ(LoadNow<SettingsAsset>("settings/test")->Value("speed", 0), 3);
}

struct GameSettings {
    float speed = 1.0f;
    std::string name;
    // Value takes its type from the fallback, so 1.0f reads a float. The name needs an explicit
    // std::string, since a bare literal would not give one. Fields are filled by position, so
    // their order has to match the declarations above.
    static GameSettings FromSettings(const SettingsAsset& asset) {
        return {asset.Value("speed", 1.0f), asset.Value<std::string>("name", "")};
    }
};

TEST_F(AssetsTest, SettingsReadTypedWithFallbacks) {
    auto settings = LoadNow<SettingsAsset>("settings/game");
    const auto game = settings->As<GameSettings>();
    EXPECT_EQ(game.speed, 1.5f);
    EXPECT_EQ(game.name, "quick");
    // The file's key order is kept: "speed" is written first, though "name" would come first if
    // sorted.
    EXPECT_EQ(settings->Data().begin().key(), "speed");

    LogCapture capture;
    // A missing key gives the fallback silently, while a key that is there with the wrong type, as
    // "name" read as an int below, gives the fallback and logs one line.
    EXPECT_EQ(settings->Value("missing", 7), 7);
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_EQ(settings->Value("name", 7), 7);
    EXPECT_EQ(capture.Count(LogLevel::Error, "'name'"), 1u);
}

struct CatalogCase {
    const char* text; // nullptr: no catalogue file
    const char* problem;
};

TEST(AssetsCatalog, MissingOrMalformedCatalogueLogsOneLineNamingTheFile) {
    // The last two texts are valid JSON of the wrong shape: a list at the top, and an "assets"
    // that is an object instead of a list.
    const CatalogCase cases[] = {
        {nullptr, "no such file"},
        {"{\"assets\": [", "malformed JSON"},
        {"[1, 2]", "expected an object with an \"assets\" list"},
        {"{\"assets\": {}}", "expected an object with an \"assets\" list"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.problem);
        // A new folder for each case, so the nullptr case really finds no catalogue and not the
        // file of another case.
        enginetest::TempFolder folder;
        if (item.text) {
            folder.Write("catalog.json", item.text);
        }
        Assets::SetRoot(folder.Path());
        LogCapture capture;
        EXPECT_FALSE(Assets::LoadCatalog());
        ASSERT_EQ(capture.Entries().size(), 1u);
        const std::string line = capture.Entries()[0].text;
        EXPECT_NE(line.find((folder.Path() / "catalog.json").string()), std::string::npos) << line;
        EXPECT_NE(line.find(item.problem), std::string::npos) << line;
    }
}

TEST(AssetsCatalog, BadEntriesAreLoggedAndSkipped) {
    enginetest::TempFolder folder;
    // Six of the eight entries are bad: one is no object, one lacks an address, one lacks a file,
    // one has a number as address, and two repeat an address or a guid already taken. One bad
    // entry must not stop the ones after it, so the last is still read.
    folder.Write("catalog.json", R"({"assets": [
        {"address": "good", "guid": "g1", "type": "text", "file": "a.txt"},
        "not an object",
        {"type": "text", "file": "a.txt"},
        {"address": "nofile", "type": "text"},
        {"address": 5, "type": "text", "file": "a.txt"},
        {"address": "good", "type": "text", "file": "b.txt"},
        {"address": "sameguid", "guid": "g1", "type": "text", "file": "b.txt"},
        {"address": "also-good", "type": "json", "file": "b.json"}
    ]})");
    Assets::SetRoot(folder.Path());
    LogCapture capture;
    EXPECT_TRUE(Assets::LoadCatalog());
    EXPECT_EQ(capture.Count(LogLevel::Error, "skipped"), 6u);
    // Addresses come back sorted and not in catalogue order, which puts "also-good" first.
    EXPECT_EQ(Assets::Addresses(), (std::vector<std::string>{"also-good", "good"}));
    // The first entry to use a guid keeps it; the later one with the same guid is dropped as a
    // whole, address included.
    EXPECT_EQ(Assets::AddressOfGuid("g1"), "good");
}

TEST(AssetsCatalog, ReloadingReplacesCatalogueEntriesAndKeepsCodeAssets) {
    enginetest::TempFolder folder;
    folder.Write("catalog.json", R"({"assets": [{"address": "one", "type": "text", "file": "a.txt"}]})");
    Assets::SetRoot(folder.Path());
    Assets::RegisterCode("code", "settings",
                         [] { return std::make_shared<SettingsAsset>(nlohmann::ordered_json::object()); });
    ASSERT_TRUE(Assets::LoadCatalog());
    folder.Write("catalog.json", R"({"assets": [{"address": "two", "type": "text", "file": "a.txt"}]})");
    ASSERT_TRUE(Assets::LoadCatalog());
    // "one" came from the old catalogue and is gone, while "code" was registered by a call and
    // outlives both reads.
    EXPECT_EQ(Assets::Addresses(), (std::vector<std::string>{"code", "two"}));
}

} // namespace

namespace {

// Initialising reads the catalogue only when no read has succeeded: entries added since stay.
TEST(AssetsCatalog, InitializeReadsTheCatalogueOnceAndFaultsWhenItCannot) {
    // With no latency InitializeAsync finishes inside the call, so the tasks can be checked
    // without running a frame.
    Assets::SetLatencyFrames(0);
    enginetest::TempFolder folder;
    Assets::SetRoot(folder.Path());
    {
        LogCapture capture;
        auto missing = Assets::InitializeAsync();
        ASSERT_TRUE(missing.IsFaulted());
        EXPECT_THROW(missing.Result(), engine::AssetLoadError);
        EXPECT_FALSE(Assets::IsCatalogLoaded());
        EXPECT_EQ(capture.Count(LogLevel::Error, "catalog.json"), 1u);
    }

    folder.Write("catalog.json", R"({"assets": [{"address": "text/a", "type": "text", "file": "a.txt"}]})");
    // The failed attempt above does not count as a read, so this call tries again and finds the
    // file written in the meantime.
    auto first = Assets::InitializeAsync();
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(first.IsFaulted());
    EXPECT_TRUE(Assets::IsCatalogLoaded());
    EXPECT_TRUE(Assets::Contains("text/a"));

    // The file now names another address. If the second call read it, text/a would be replaced by
    // text/b, as LoadCatalog does when it is called again.
    folder.Write("catalog.json", R"({"assets": [{"address": "text/b", "type": "text", "file": "b.txt"}]})");
    auto second = Assets::InitializeAsync();
    EXPECT_TRUE(second.IsDone() && !second.IsFaulted());
    EXPECT_TRUE(Assets::Contains("text/a"));
    EXPECT_FALSE(Assets::Contains("text/b")) << "the catalogue was read a second time";
}

} // namespace
