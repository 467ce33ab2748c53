#pragma once
// One hook for process-wide state. Every static slot that lives for the whole run (a published
// context, a root instance, a store) registers a reset here; test fixtures call RunAll() so that
// every test binary passes when run whole in one process, in any order.
#include <functional>
#include <string>

namespace engine {

class TestReset {
public:
    // Registers once per name (a second registration under the same name replaces the first).
    static void Register(std::string name, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void RunAll();
};

// Registers a reset at static-initialisation time: `static engine::TestResetEntry entry{"name", fn};`
struct TestResetEntry {
    TestResetEntry(std::string name, std::function<void()> reset) {
        TestReset::Register(std::move(name), std::move(reset));
    }
};

} // namespace engine
