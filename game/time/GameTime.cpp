#include "game/time/GameTime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace Orrin::Game {

namespace {
struct GameTimeState {
    float speed = 1.0f;
    std::int32_t pauseCount = 0;
    float baseTimeScale = 1.0f;
    std::int32_t holdCount = 0;
};
GameTimeState state;
engine::TestResetEntry resetEntry{"Orrin::Game::GameTime", [] { state = GameTimeState{}; }};

// A NaN would freeze or corrupt every scaled clock, and the engine would quietly turn it into a
// pause; refusing it loudly keeps the caller's bug visible. Answers false when `scale` is refused.
bool SanitizeScale(float& scale, const char* what) {
    if (std::isnan(scale)) {
        engine::Log::Error(std::string(what) + ": a NaN time scale is ignored");
        return false;
    }
    if (scale < 0.0f) {
        engine::Log::Error(std::string(what) + ": a negative time scale is taken as 0");
        scale = 0.0f;
    }
    return true;
}
} // namespace

bool GameTime::IsPaused() {
    return state.pauseCount > 0;
}

void GameTime::SetPaused(bool pause) {
    state.pauseCount = std::max(state.pauseCount + (pause ? 1 : -1), 0);
    ApplyTimeScale();
}

void GameTime::ResetPause() {
    state.pauseCount = 0;
    ApplyTimeScale();
}

void GameTime::SetTimeScale(float scale) {
    if (!SanitizeScale(scale, "GameTime::SetTimeScale")) {
        return;
    }
    state.baseTimeScale = scale;
    ApplyTimeScale();
}

void GameTime::HoldNormalSpeed() {
    ++state.holdCount;
    ApplyTimeScale();
}

void GameTime::ReleaseNormalSpeed() {
    // Subtract, then clamp: a runaway count drops to 99 at once rather than by one.
    state.holdCount = std::clamp(state.holdCount - 1, 0, 99);
    ApplyTimeScale();
}

void GameTime::ResetNormalSpeedHold() {
    state.holdCount = 0;
    ApplyTimeScale();
}

void GameTime::SetEngineTimeScale(float scale) {
    if (!SanitizeScale(scale, "GameTime::SetEngineTimeScale")) {
        return;
    }
    engine::Time::SetTimeScale(scale);
}

void GameTime::ApplyTimeScale() {
    // Written even when unchanged, so a direct SetEngineTimeScale never outlives the next change.
    float scale = 0.0f;
    if (!IsPaused()) {
        scale = state.holdCount > 0 ? 1.0f : state.baseTimeScale;
    }
    engine::Time::SetTimeScale(scale);
}

float GameTime::Speed() {
    return state.speed;
}
float GameTime::DeltaTime() {
    return engine::Time::DeltaTime() * state.speed;
}
float GameTime::FixedDeltaTime() {
    return engine::Time::FixedDeltaTime() * state.speed;
}
float GameTime::UnscaledDeltaTime() {
    return engine::Time::UnscaledDeltaTime();
}
float GameTime::FixedUnscaledDeltaTime() {
    return engine::Time::FixedUnscaledDeltaTime();
}
float GameTime::ElapsedTime() {
    return engine::Time::TimeSinceStart();
}
float GameTime::UnscaledElapsedTime() {
    return engine::Time::UnscaledTimeSinceStart();
}
float GameTime::RealElapsedTime() {
    return engine::Time::RealtimeSinceStartup();
}
int GameTime::FrameCount() {
    return static_cast<int>(engine::Time::FrameCount());
}

int GameTime::DrawnFrameCount() {
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    return render ? static_cast<int>(render->FramesDrawn()) : 0;
}

} // namespace Orrin::Game
