#pragma once
// Group settings for a UI subtree: an alpha multiplied into every graphic below, whether the
// widgets below take input (interactable) and whether the graphics below take pointer hits
// (blocksRaycasts). A group that ignores parent groups stops the walk up at itself. Disabled
// groups, and groups on inactive objects, count as absent.
// A group may also hide its subtree while it faces away (HideWhenFacingAway): the canvas draws
// rotated quads with their full matrix and has no back-face rule of its own, so a card turned over
// would show its front mirrored; a front group and a back group turned 180 about y, both hiding
// when facing away, show exactly one side.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;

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

    // While set, the canvas draws nothing of this object and its descendants (graphics, particles,
    // nested canvases) whenever FacesAway answers true. Only drawing: hits and input are unchanged.
    bool HideWhenFacingAway() const { return hideWhenFacingAway_; }
    void SetHideWhenFacingAway(bool value) { hideWhenFacingAway_ = value; }
    // Whether this object's rectangle, as `canvas` maps it to the screen, shows its back: its local
    // x and y axes at the pivot turn clockwise on screen (turned past 90 degrees about x or y,
    // mirrored by a negative scale, or seen from behind by a world-space canvas's camera). Edge-on
    // counts as facing the viewer.
    bool FacesAway(const Canvas& canvas) const;
    // Whether an enabled group on `object` or above it hides while facing away and faces away now.
    static bool HiddenByFacingAt(const SceneObject& object, const Canvas& canvas);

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
    bool hideWhenFacingAway_ = false;
};

} // namespace engine::ui
