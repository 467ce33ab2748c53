#pragma once
// Switches its object off (and destroys it when `_destroy` is set) at the first fixed step in
// which its scene is not the engine's active one: objects of a scene added in the background stay
// out of the way. Once off it gets no further fixed steps, so it acts at most once.
#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class AutoInactive : public engine::Component {
public:
    bool DestroysObject() const { return _destroy; }
    void SetDestroy(bool destroy) { _destroy = destroy; }

protected:
    void OnFixedUpdate() override;

private:
    bool _destroy = false;
};

} // namespace KestrelFramework::Fw
