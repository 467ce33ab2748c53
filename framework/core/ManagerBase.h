#pragma once
// The contract of a framework manager: a component on its own object template that the context's
// ManagerRegistry instantiates under the context object at start-up, initializes once and files
// under the types it names. The manager's object is owned by the context object for the whole run;
// others reach a manager through Context::GetManager<T>() and never keep it past the current frame.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class Context;

class ManagerBase : public engine::Component {
public:
    // The types this manager is registered under, exactly (a base class is a key only if listed).
    virtual std::vector<std::type_index> GetInstanceTypes() = 0;
    // Called once, right after instantiation and before the next listed manager exists: the context
    // serves only the managers listed earlier, and it is not published yet.
    virtual void Initialize(Context& context) = 0;
    // The name the manager's object takes; empty keeps the instantiated name.
    virtual std::string GetName() { return {}; }
};

} // namespace KestrelFramework::Fw
