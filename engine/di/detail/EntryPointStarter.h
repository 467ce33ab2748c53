#pragma once
// Added by a LifetimeScope beside itself when its scope has entry points: its OnStart is the first
// start pass after the build (the same pass when the scope was built from OnStart, since a pass runs
// until nothing new is pending), and it starts the entry points there. Does nothing else.
#include "engine/core/Ref.h"
#include "engine/di/Scope.h"
#include "engine/scene/Component.h"

namespace engine::di::detail {

class EntryPointStarter final : public Component {
public:
    explicit EntryPointStarter(Scope& scope) : scope_(scope) {}

protected:
    void OnStart() override {
        if (Scope* scope = scope_.Get()) {
            scope->StartEntryPoints();
        }
    }

private:
    Ref<Scope> scope_;
};

} // namespace engine::di::detail
