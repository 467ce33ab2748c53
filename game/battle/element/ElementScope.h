#pragma once
// The two steps every spawned battle element repeats, written once. InstantiateView makes the view
// asset's instance and takes its view component; OpenElementScope opens the element's child scope
// under the factory's scope: the shared init param and state as instances, the view by reference,
// the presenter scoped, then resolves the presenter and ends the scope with the view. The scope, and
// so the presenter, belongs to the view: destroying the view disposes the presenter.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

// Instantiates `source` under `parent` (the active scene's root when null) and answers its root's
// View. Throws engine::Error naming the template's address when the build fails or the root carries
// no View; the instance is destroyed then (gone at the end of the frame).
template <class View>
View& InstantiateView(const engine::ObjectTemplate& source, engine::SceneObject* parent) {
    engine::SceneObject* instance = source.Instantiate(parent);
    if (instance == nullptr) {
        throw engine::Error("the view asset could not be built", "template '" + source.Address() + "'");
    }
    View* view = instance->GetComponent<View>();
    if (view == nullptr) {
        engine::SceneObject::Destroy(*instance);
        throw engine::Error("the view asset has no " + engine::TypeName::Of(typeid(View)),
                            "template '" + source.Address() + "'");
    }
    return *view;
}

// Opens the element's child scope of `parent` and answers its presenter, made once here. Shared
// instances may be const (an init param): presenters then inject them as `Deps<const T>`. When the
// presenter cannot be made the scope is ended at once and the error rethrown; the view is left to
// the caller.
template <class Presenter, class View, class... Shared>
Presenter& OpenElementScope(engine::di::Resolver& parent, View& view, std::shared_ptr<Shared>... instances) {
    engine::di::Scope& scope = parent.CreateScope([&](engine::di::ContainerBuilder& builder) {
        (builder.RegisterInstance(std::const_pointer_cast<std::remove_const_t<Shared>>(instances)), ...);
        builder.RegisterInstance(view);
        builder.template Register<Presenter>(engine::di::Lifetime::Scoped);
    });
    Presenter* presenter = nullptr;
    try {
        presenter = &scope.GetResolver().template Resolve<Presenter>();
    } catch (...) {
        scope.Dispose();
        throw;
    }
    scope.AddTo(view);
    return *presenter;
}

// OpenElementScope for a view the factory has just made and not handed out: when the presenter
// cannot be made, the view is destroyed as well (an element without its presenter would show and do
// nothing), then the error rethrown.
template <class Presenter, class View, class... Shared>
Presenter& OpenElementScopeForNewView(engine::di::Resolver& parent, View& view,
                                      std::shared_ptr<Shared>... instances) {
    try {
        return OpenElementScope<Presenter>(parent, view, std::move(instances)...);
    } catch (...) {
        engine::SceneObject::Destroy(view.GetSceneObject());
        throw;
    }
}

} // namespace Orrin::Game::Quillon::Battle
