/*
 * Places and scales a cell in the list, working on its rectangle once OnCreate has cached it and
 * on the object's plain transform until then.
 */
#include "game/battle/menus/readcard/ReadCardView.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

void ReadCardView::SetParent(engine::Transform* parent, bool worldPositionStays) {
    OwnTransform().SetParent(parent, worldPositionStays);
}

void ReadCardView::Setup(engine::Vector3 scale) {
    OwnTransform().SetLocalScale(scale);
    // Without a card root the scale still applies and just the rotation reset is skipped.
    if (engine::RectTransform* root = _cardRootTransform.Get()) {
        root->SetLocalRotation(engine::Quaternion::Identity());
    }
}

// Fills the weak handle that OwnTransform tries first.
void ReadCardView::OnCreate() {
    _rectTransform = GetSceneObject().GetRectTransform();
}

engine::Transform& ReadCardView::OwnTransform() {
    // Before OnCreate (a view made asleep) the object's own transform stands in.
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        return *rect;
    }
    return GetTransform();
}

} // namespace Orrin::Game::Quillon::Battle
