#pragma once
// The play-through driver: a running game (the shipped one booted in-process, or a test's own
// scene) played as a player plays it. Objects are found by slash path under the loaded scenes and
// tapped or dragged at the centre of their rectangle through the engine's pointer simulator, so the
// real event system decides who takes the touch (masks and backdrops included); time goes on in
// fixed 1/60 s frames. It reads what a player sees (active, text, tappable), keeps PNGs of the
// frames the renderer drew, and tallies the sound effects started. Watchers run after every frame,
// those a tap or a drag runs too. Holds the engine and the renderer by reference: both outlive it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Boot.h"
#include "game/battle/flow/BattleLifetimeScope.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "support/BootFixture.h"
#include "support/TempFolder.h"

namespace playthrough {

inline constexpr float Frame = 1.0f / 60.0f;
// A step of a path that stands for any number of levels.
inline constexpr std::string_view AnyLevels = "...";

// Where the pictures go: screenshots/ beside the test binary.
inline std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

inline std::string Describe(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One sound effect as it started: the frame it was first seen playing in and its name.
struct SoundStart {
    std::int64_t Frame = 0;
    std::string Name;
};

class PlayThrough {
public:
    explicit PlayThrough(engine::Engine& engine, engine::Renderer* renderer = nullptr)
        : engine_(engine), renderer_(renderer), pointer_(engine, Frame) {
        // After the frame's drawing: what the watchers read is what the picture shows.
        frameHook_ = engine_.AddSystem(engine::FramePhase::Render, [this] { AfterFrame(); });
    }
    PlayThrough(const PlayThrough&) = delete;
    PlayThrough& operator=(const PlayThrough&) = delete;

    // Finding. "A/B/C": A a root of a loaded scene (scenes in load order), B a child of A, C a child
    // of B; a "..." step stands for any number of levels, none included (".../B" is B anywhere,
    // "A/.../C" is C anywhere under A). The first match in load and hierarchy order; inactive objects
    // count. Null when nothing matches; keep the pointer within the current frame.
    static engine::SceneObject* Find(std::string_view path) {
        const std::vector<std::string> names = Split(path);
        if (names.empty() || names.back() == AnyLevels) {
            return nullptr;
        }
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) {
                if (engine::SceneObject* found = Match(*root, names, 0)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // The object's subtree, `depth` levels deep, one indented "name" line each (inactive ones
    // marked), for failure messages; "nothing at <path>" when the path finds nothing.
    static std::string Outline(std::string_view path, int depth = 3) {
        const engine::SceneObject* object = Find(path);
        if (object == nullptr) {
            return "nothing at " + std::string(path);
        }
        std::string text;
        AddOutline(*object, 0, depth, text);
        return text;
    }

    // Input, through the pointer simulator only. A tap presses at the centre of the object's
    // rectangle in one frame and releases there in the next; a drag presses at `from`, moves in
    // `steps` frames and releases. They fail, with nothing sent, for a path that finds nothing or an
    // object with no rectangle under a canvas.
    testing::AssertionResult Tap(std::string_view path) {
        const std::optional<engine::Vector2> centre = CenterOf(path);
        if (!centre) {
            return testing::AssertionFailure() << Missing(path);
        }
        ++taps_;
        pointer_.TapAt(*centre);
        return testing::AssertionSuccess() << "tapped " << path;
    }
    void TapAt(engine::Vector2 canvasPoint) {
        ++taps_;
        pointer_.TapAt(canvasPoint);
    }
    testing::AssertionResult Drag(std::string_view path, engine::Vector2 by, int steps) {
        const std::optional<engine::Vector2> centre = CenterOf(path);
        if (!centre) {
            return testing::AssertionFailure() << Missing(path);
        }
        Drag(*centre, *centre + by, steps);
        return testing::AssertionSuccess() << "dragged " << path;
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) { pointer_.Drag(from, to, steps); }
    // The parts of a gesture, one frame each, for a press held before it moves (a long-press drag)
    // or a look at the screen in the middle of one.
    void Press(engine::Vector2 canvasPoint) { pointer_.Press(canvasPoint); }
    void MoveTo(engine::Vector2 canvasPoint) { pointer_.MoveTo(canvasPoint); }
    void Release() { pointer_.Release(); }
    // Taps sent so far (a drag counts none).
    int Taps() const { return taps_; }

    // Time: frames of 1/60 s without input.
    void Advance(int frames = 1) { pointer_.Wait(frames); }
    // Advances until `done` holds after a frame, at most `limit` frames; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            Advance();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // Frames run since the driver was made, those of taps and drags included.
    std::int64_t Frames() const { return frames_; }
    // Runs after every frame, in the order added, for the driver's life.
    void EveryFrame(std::function<void()> watch) { watchers_.push_back(std::move(watch)); }

    // Reading. Active: found and active in the hierarchy.
    static bool Active(std::string_view path) {
        const engine::SceneObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The text of the object's first text, its own or a descendant's (a button's label); empty when
    // the path finds nothing or no text.
    static std::optional<std::string> Text(std::string_view path) {
        const engine::SceneObject* object = Find(path);
        const engine::ui::Text* text =
            object ? object->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        if (text == nullptr) {
            return std::nullopt;
        }
        return text->GetText();
    }
    // What a finger on the centre would reach: the object is active in the hierarchy, interactable
    // when it is a selectable (a button, a toggle), and the topmost raycast target under its centre
    // is the object itself or one of its descendants. The failure says which of these missed.
    static testing::AssertionResult Tappable(std::string_view path) {
        const engine::SceneObject* object = Find(path);
        if (object == nullptr) {
            return testing::AssertionFailure() << "nothing at " << path;
        }
        if (!object->ActiveInHierarchy()) {
            return testing::AssertionFailure() << path << " is inactive";
        }
        if (const auto* selectable = object->GetComponent<engine::ui::Selectable>();
            selectable && !selectable->IsInteractable()) {
            return testing::AssertionFailure() << path << " is not interactable";
        }
        engine::Vector2 centre;
        if (!engine::input::PointerSimulator::CenterOf(*object, centre)) {
            return testing::AssertionFailure() << path << " has no rectangle under a canvas";
        }
        const std::vector<engine::ui::Graphic*> hits = engine::ui::GraphicRegistry::RaycastAll(centre);
        if (hits.empty()) {
            return testing::AssertionFailure() << "no raycast target under the centre of " << path;
        }
        const engine::SceneObject& top = hits.front()->GetSceneObject();
        for (const engine::SceneObject* at = &top; at; at = at->Parent()) {
            if (at == object) {
                return testing::AssertionSuccess() << path << " takes the tap";
            }
        }
        return testing::AssertionFailure() << path << " is covered by " << top.Path();
    }
    // The centre of the object's rectangle in canvas pixels (y-up, from the bottom-left).
    static std::optional<engine::Vector2> CenterOf(std::string_view path) {
        const engine::SceneObject* object = Find(path);
        engine::Vector2 centre;
        if (object == nullptr || !engine::input::PointerSimulator::CenterOf(*object, centre)) {
            return std::nullopt;
        }
        return centre;
    }

    // Pictures of the last frame drawn. Screenshot writes screenshots/<name>.png and answers its
    // path, or nothing (logged by the renderer) without a renderer or on a failed write.
    std::optional<std::filesystem::path> Screenshot(const std::string& name) {
        if (renderer_ == nullptr) {
            return std::nullopt;
        }
        const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
        if (!renderer_->SavePng(file.string())) {
            return std::nullopt;
        }
        return file;
    }
    // The colour under a canvas point; black without a renderer.
    engine::Rgba8 Pixel(engine::Vector2 canvasPoint) {
        return renderer_ ? renderer_->ReadCanvasPixel(canvasPoint) : engine::Rgba8{};
    }
    // The colour at the centre of the object's rectangle; nothing when it has none.
    std::optional<engine::Rgba8> PixelAt(std::string_view path) {
        const std::optional<engine::Vector2> centre = CenterOf(path);
        if (!centre) {
            return std::nullopt;
        }
        return Pixel(*centre);
    }

    // How many points of a nine-by-nine grid inside the rectangle show a colour that passes `test`;
    // `seen`, when given, gets every colour read (for a failure message).
    int CountPixels(const engine::RectTransform& rect, const std::function<bool(engine::Rgba8)>& test,
                    std::string* seen = nullptr) {
        const engine::Rect area = rect.Rect();
        int hits = 0;
        for (int i = 1; i <= 9; ++i) {
            for (int j = 1; j <= 9; ++j) {
                const engine::Vector2 local{area.x + area.width * static_cast<float>(i) / 10.0f,
                                            area.y + area.height * static_cast<float>(j) / 10.0f};
                const std::optional<engine::Vector2> point =
                    engine::ui::CanvasSpace::LocalToPixel(rect, local);
                if (!point) {
                    continue;
                }
                const engine::Rgba8 colour = Pixel(*point);
                hits += test(colour) ? 1 : 0;
                if (seen != nullptr) {
                    *seen += " " + Describe(colour);
                }
            }
        }
        return hits;
    }

    // Sound effects started since the driver was made, each player's handle counted once, seen on
    // the game's sound manager after any frame it plays in; in the order first seen.
    const std::vector<SoundStart>& Sounds() const { return sounds_; }
    int PlaysOf(Orrin::Game::SoundEffectId id) const {
        const std::string name(Orrin::Game::SoundUtility::SoundNameOf(id));
        int count = 0;
        for (const SoundStart& sound : sounds_) {
            count += sound.Name == name ? 1 : 0;
        }
        return count;
    }

private:
    void AfterFrame() {
        ++frames_;
        TallySounds();
        for (std::size_t i = 0; i < watchers_.size(); ++i) {
            watchers_[i]();
        }
    }
    void TallySounds() {
        const Orrin::Game::SoundManager* sounds = Orrin::Game::ApplicationManager::SoundManager();
        if (sounds == nullptr) {
            return;
        }
        for (const auto& player : sounds->Players()) {
            if (player && player->IsPlaying() && seenHandles_.insert(player->HandleId()).second) {
                sounds_.push_back({frames_, player->GetSoundName()});
            }
        }
    }

    static std::vector<std::string> Split(std::string_view path) {
        std::vector<std::string> names;
        while (!path.empty()) {
            const std::size_t slash = path.find('/');
            names.emplace_back(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return names;
    }
    // The object that `names` from `index` on reaches when `object` stands for names[index].
    static engine::SceneObject* Match(engine::SceneObject& object, const std::vector<std::string>& names,
                                      std::size_t index) {
        if (names[index] == AnyLevels) {
            if (engine::SceneObject* found = Match(object, names, index + 1)) {
                return found;
            }
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                if (engine::SceneObject* found = Match(object.Child(i), names, index)) {
                    return found;
                }
            }
            return nullptr;
        }
        if (object.Name() != names[index]) {
            return nullptr;
        }
        if (index + 1 == names.size()) {
            return &object;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (engine::SceneObject* found = Match(object.Child(i), names, index + 1)) {
                return found;
            }
        }
        return nullptr;
    }
    static void AddOutline(const engine::SceneObject& object, int level, int depth, std::string& text) {
        text += std::string(static_cast<std::size_t>(level) * 2, ' ') + object.Name() +
                (object.ActiveInHierarchy() ? "" : " (inactive)") + "\n";
        if (level == depth) {
            return;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            AddOutline(object.Child(i), level + 1, depth, text);
        }
    }
    static std::string Missing(std::string_view path) {
        return Find(path) ? std::string(path) + " has no rectangle under a canvas"
                          : "nothing at " + std::string(path);
    }

    engine::Engine& engine_;
    engine::Renderer* renderer_;
    engine::input::PointerSimulator pointer_;
    engine::Subscription frameHook_;
    std::vector<std::function<void()>> watchers_;
    std::int64_t frames_ = 0;
    int taps_ = 0;
    std::set<std::uint32_t> seenHandles_;
    std::vector<SoundStart> sounds_;
};

// Reading the battle (never driving it): the scope component on the battle scene's root object once
// built, and what its resolver holds; null while there is none.
inline Orrin::Game::Quillon::Battle::BattleLifetimeScope* BattleScope() {
    namespace Battle = Orrin::Game::Quillon::Battle;
    engine::SceneObject* object = PlayThrough::Find(std::string(Battle::BattleScene::ScopeObjectName));
    Battle::BattleLifetimeScope* scope =
        object ? object->GetComponent<Battle::BattleLifetimeScope>() : nullptr;
    return scope != nullptr && scope->IsBuilt() ? scope : nullptr;
}
template <class T> T* ReadBattle() {
    Orrin::Game::Quillon::Battle::BattleLifetimeScope* scope = BattleScope();
    return scope ? &scope->GetResolver().Resolve<T>() : nullptr;
}

// The shop's start button of the battle's first run.
inline constexpr std::string_view StartButton = ".../LevelUpMenu/Window/StartButton";

// Boots the game headless on `assets` from `data` once, which writes a fresh save, puts `deck` in
// the save as the run's cards, and boots again: the session answered plays its run on that deck.
// Null, with the reason added as a test failure, when either boot fails or the first never reaches
// the shop.
inline std::unique_ptr<Orrin::Game::BootSession> BootWithDeck(const enginetest::TempFolder& data,
                                                              const startupflow::StartupAssets& assets,
                                                              const std::vector<int>& deck) {
    {
        Orrin::Game::BootSession first(startupflow::Options(data), assets.Config());
        if (!first.Ok()) {
            ADD_FAILURE() << "the first boot failed";
            return nullptr;
        }
        PlayThrough boot(first.GetEngine());
        if (!boot.StepUntil([] { return bool(PlayThrough::Tappable(StartButton)); }, 600)) {
            ADD_FAILURE() << "the first boot never reached the shop";
            return nullptr;
        }
        auto& save = engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
        save.Battle().SetOwnCardIds(deck);
        save.Save();
    }
    engine::TestReset::RunAll();
    auto session = std::make_unique<Orrin::Game::BootSession>(startupflow::Options(data), assets.Config());
    if (!session->Ok()) {
        ADD_FAILURE() << "the second boot failed";
        return nullptr;
    }
    return session;
}

// Waits for the shop's start button to take a tap (at most `limit` frames) and taps it.
inline testing::AssertionResult StartFromShop(PlayThrough& play, int limit = 600) {
    if (!play.StepUntil([] { return bool(PlayThrough::Tappable(StartButton)); }, limit)) {
        return testing::AssertionFailure() << PlayThrough::Tappable(StartButton).message();
    }
    return play.Tap(StartButton);
}

} // namespace playthrough
