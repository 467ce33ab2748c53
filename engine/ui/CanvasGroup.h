#pragma once
// Group settings for a UI subtree: an alpha multiplied into every graphic below, whether the
// widgets below take input (interactable) and whether the graphics below take pointer hits
// (blocksRaycasts). A group that ignores parent groups stops the walk up at itself. Disabled
// groups, and groups on inactive objects, count as absent.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha); // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Over the groups on `object` and above it (to the first that ignores its parents):
    // whether all are interactable, whether all block raycasts, and the product of their alphas.
    static bool IsInteractable(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);
    static float AlphaAt(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine::ui
