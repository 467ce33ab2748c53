#pragma once
// A tween callback that replaces itself through its handle and then goes on using what it captured
// by value. Replacing the slot frees the closure stored there, so the running one must be another
// copy: capturedAlive says whether it was in any build, and the sanitizer build reports the read of
// the freed string otherwise.
#include <memory>
#include <string>

namespace enginetest {

class SelfReplacingCallback {
public:
    enum class Slot { OnUpdate, OnComplete };
    static std::string SlotName(Slot slot) { return slot == Slot::OnUpdate ? "OnUpdate" : "OnComplete"; }

    // Sets the callback in `slot` of `handle` (kept by reference: it must outlive the tween's play).
    template <class Handle> static void Install(Handle& handle, Slot slot) {
        runs = 0;
        replacementRuns = 0;
        capturedAlive = false;
        usedAfterReplacing.clear();
        auto probe = std::make_shared<Probe>();
        std::string label = kLabel;
        auto callback = [&handle, slot, probe, label] {
            ++runs;
            auto replacement = [] { ++replacementRuns; };
            if (slot == Slot::OnUpdate) {
                handle.OnUpdate(replacement);
            } else {
                handle.OnComplete(replacement);
            }
            capturedAlive = Probe::alive;
            usedAfterReplacing = label;
        };
        probe.reset(); // the closure holds the only reference
        if (slot == Slot::OnUpdate) {
            handle.OnUpdate(callback);
        } else {
            handle.OnComplete(callback);
        }
    }

    static constexpr const char* kLabel = "a label longer than any small-string buffer";
    static inline int runs = 0;
    static inline int replacementRuns = 0;
    static inline bool capturedAlive = false;
    static inline std::string usedAfterReplacing;

private:
    struct Probe {
        Probe() { alive = true; }
        ~Probe() { alive = false; }
        Probe(const Probe&) = delete;
        Probe& operator=(const Probe&) = delete;
        static inline bool alive = false;
    };
};

} // namespace enginetest
