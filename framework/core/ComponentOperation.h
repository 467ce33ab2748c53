#pragma once
// The handle of one template load or instantiation started by a ComponentReference: it holds one load
// of the template from the catalogue until Release(), and completes with the component found on the
// root of the new instance (or of the template itself, for a load). It completes on its own
// Assets::LatencyFrames() frames after it began, or at once through WaitForCompletion(). Copies share
// one state. Main thread only; keep Result()'s pointer within the current frame.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Ref.h"

namespace KestrelFramework::Ferro {

template <class TComponent> class ComponentReference;

template <class TComponent> class ComponentOperation {
public:
    ComponentOperation() = default;

    // False for a default or released operation.
    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsDone() && state_->error != nullptr; }
    // The component, once done; null before, on failure, when the root carries none, or once it is gone.
    TComponent* Result() const { return state_ ? state_->result.Get() : nullptr; }
    // True when the operation made a scene instance (not a plain template load).
    bool MadeInstance() const { return state_ && state_->instantiates; }

    // Completes a pending operation now, without the frame loop, and answers its result. Rethrows its
    // failure (an engine::Error naming the GUID and the reason).
    TComponent* WaitForCompletion() {
        ENGINE_ASSERT(state_ != nullptr, "WaitForCompletion on an empty operation");
        Complete(*state_);
        return Outcome(*state_);
    }
    // Awaits completion; rethrows the failure.
    engine::Task<TComponent*> Completion() const {
        ENGINE_ASSERT(state_ != nullptr, "Completion of an empty operation");
        return Await(state_);
    }
    // Gives back the template load this operation holds (idempotent). The instance is not touched.
    void Release() {
        if (!state_ || state_->released) {
            return;
        }
        state_->released = true;
        state_->done = true; // a pending load that is released never runs
        if (state_->asset) {
            state_->asset.reset();
            engine::Assets::Release(state_->address);
        }
    }

private:
    friend class ComponentReference<TComponent>;
    using Produce = std::function<TComponent*(const engine::ObjectTemplate&)>;

    struct State {
        std::string guid;
        Produce produce;
        bool instantiates = false;
        bool done = false;
        bool released = false;
        std::exception_ptr error;
        engine::Ref<TComponent> result;
        std::shared_ptr<engine::ObjectTemplate> asset; // the held load
        std::string address;
    };

    static ComponentOperation Start(std::string guid, bool instantiates, Produce produce) {
        ComponentOperation operation;
        operation.state_ = std::make_shared<State>();
        operation.state_->guid = std::move(guid);
        operation.state_->instantiates = instantiates;
        operation.state_->produce = std::move(produce);
        Drive(operation.state_).Forget();
        return operation;
    }

    // Loads the template by GUID (the catalogue logs a failure) and produces the component; a failure
    // is kept for whoever waits.
    static void Complete(State& state) {
        if (state.done) {
            return;
        }
        state.done = true;
        try {
            auto loaded = engine::Assets::WaitForCompletionByGuid<engine::ObjectTemplate>(state.guid);
            if (!loaded) {
                throw std::runtime_error(loaded.ErrorText());
            }
            state.asset = loaded.Value();
            state.address = state.asset->Address();
            if (TComponent* component = state.produce(*state.asset)) {
                state.result = engine::Ref<TComponent>(*component);
            }
        } catch (const std::exception& error) {
            state.error = std::make_exception_ptr(
                engine::Error("component template '" + state.guid + "': " + error.what()));
        } catch (...) {
            state.error = std::current_exception();
        }
    }

    static TComponent* Outcome(const State& state) {
        if (state.error) {
            std::rethrow_exception(state.error);
        }
        return state.result.Get();
    }

    // One wait for the whole latency, registered when the operation starts, so it runs before any
    // later Completion() wait of the same update walk and that wait sees it done in that walk.
    static engine::Task<void> Drive(std::shared_ptr<State> state) {
        if (const int latency = engine::Assets::LatencyFrames(); latency > 0) {
            auto due = [state, remaining = latency]() mutable { return state->done || --remaining <= 0; };
            co_await engine::WaitUntil(due);
        }
        Complete(*state);
    }

    static engine::Task<TComponent*> Await(std::shared_ptr<State> state) {
        if (!state->done) {
            auto done = [state] { return state->done; };
            co_await engine::WaitUntil(done);
        }
        co_return Outcome(*state);
    }

    std::shared_ptr<State> state_;
};

} // namespace KestrelFramework::Ferro
