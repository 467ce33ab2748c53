#pragma once
// The battlefield's units on their own: the lane rig without cards (the battle canvas with its
// locators, the shipped masters and sounds, the battle scope with IMainCanvas), and a units scope
// under it for the factories a test needs. Steps 1/60 s frames; the engine is the fixture's.
#include <functional>
#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Scope.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/LaneRig.h"

namespace unitscene {

namespace Battle = Orrin::Game::Quillon::Battle;

class UnitSceneFixture : public enginetest::EngineFixture {
protected:
    using Registrations = std::function<void(engine::di::ContainerBuilder&)>;

    // Builds the rig; `registrations` fill the units scope (opened under the rig's battle scope).
    void OpenUnits(const Registrations& registrations) {
        lanerig::LaneRigOptions options;
        options.CardCount = 0;
        rig = std::make_unique<lanerig::LaneRig>(GetEngine(), options);
        units = &rig->Scope().GetResolver().CreateScope(registrations);
    }
    ~UnitSceneFixture() override {
        if (units != nullptr) {
            units->Dispose();
        }
        rig.reset();
    }

    template <class T> T& Resolve() { return units->GetResolver().Resolve<T>(); }
    engine::RectTransform& Locator(Battle::LocatorType type) { return rig->Locator(type); }
    void Frames(int count) { rig->Step(count); }
    bool FramesUntil(const std::function<bool()>& done, int limit) { return rig->StepUntil(done, limit); }

    std::unique_ptr<lanerig::LaneRig> rig;
    engine::di::Scope* units = nullptr; // a child of the rig's scope; disposed first
};

} // namespace unitscene
