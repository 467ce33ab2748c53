#pragma once
// A test fixture with a live Engine and frame helpers (fixed delta, no wall clock).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace enginetest {

class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame60 = 1.0f / 60.0f;
    static constexpr float kFrame64 = 1.0f / 64.0f;

    EngineFixture() : engine_(std::make_unique<engine::Engine>()) {}
    engine::Engine& GetEngine() { return *engine_; }
    void Step(float delta = kFrame60) { engine_->Step(delta); }
    void Steps(int count, float delta = kFrame60) {
        for (int i = 0; i < count; ++i) {
            engine_->Step(delta);
        }
    }
    // Ends the engine now (shutdown semantics), e.g. to check what shutdown does.
    void Shutdown() { engine_.reset(); }

    std::unique_ptr<engine::Engine> engine_;
};

// Records calls in order, for lifecycle-order assertions.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    void Clear() { calls.clear(); }
};

} // namespace enginetest
