/*
 * Lays out size fitters one by one and then their root, within the call. The overload that takes
 * only a root just gathers the enabled fitters and hands them on, so both share one order and one
 * rule for an empty list.
 */
#include "game/ui/LayoutRebuildUtil.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Orrin::Game {

void LayoutRebuildUtil::RebuildContentFitters(engine::RectTransform& root) {
    std::vector<engine::Ref<engine::ui::ContentSizeFitter>> elements;
    for (engine::ui::ContentSizeFitter* fitter :
         root.GetSceneObject().GetComponentsInChildren<engine::ui::ContentSizeFitter>()) {
        if (fitter->IsActiveAndEnabled()) {
            elements.emplace_back(*fitter);
        }
    }
    RebuildContentFitters(root, elements);
}

void LayoutRebuildUtil::RebuildContentFitters(
    engine::RectTransform& root, const std::vector<engine::Ref<engine::ui::ContentSizeFitter>>& elements) {
    // A view without fitters has nothing that changed size, so its layout is left alone.
    if (elements.empty()) {
        return;
    }
    for (const engine::Ref<engine::ui::ContentSizeFitter>& element : elements) {
        engine::ui::ContentSizeFitter* fitter = element.Get();
        // A fitter destroyed since the list was made is skipped; the root is still rebuilt, even
        // if no listed fitter is left.
        if (fitter == nullptr) {
            continue;
        }
        if (engine::RectTransform* rect = fitter->GetSceneObject().GetRectTransform()) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    // Last, so that the root is arranged with the sizes its fitters have just taken.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

} // namespace Orrin::Game
