#pragma once
// A scope on a scene object: Configure() registers what the scope holds; the scope is built in
// OnCreate when AutoBuild() (the default), else when Build() is called. Its parent is FindParent()'s
// scope (built first if need be), or the application root scope when that finds none. The scope is
// a child of that parent and ends with this component, or earlier when its scene unloads (before
// the scene's objects are destroyed). Entry points start at the first start pass after the build
// (ContainerBuilder::RegisterEntryPoint), whether or not the object is still active then.
#include "engine/core/Ref.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Scope.h"
#include "engine/scene/Component.h"

namespace engine::di {

class LifetimeScope : public Component {
public:
    // Builds once; later calls do nothing, even after the scope ended. A build failure (ResolveError)
    // propagates and leaves the component unbuilt.
    void Build();
    bool IsBuilt() const { return built_; }
    // Null before the build and after the scope ended.
    Scope* GetScope() const { return scope_.Get(); }
    Resolver& GetResolver() const;

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
    // The scope to build under; null (or this one) means the application root scope.
    virtual LifetimeScope* FindParent() { return nullptr; }
    virtual bool AutoBuild() const { return true; }

    void OnCreate() final;
    void OnDestroy() final;

private:
    Ref<Scope> scope_;
    bool building_ = false;
    bool built_ = false;
};

} // namespace engine::di
