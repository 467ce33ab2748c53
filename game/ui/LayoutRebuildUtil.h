#pragma once
// Forces an immediate layout of size-to-content elements and then their root, for views whose
// content changed this frame (a card showing its price) and must be measured before drawing.
// Static; the elements belong to the caller's hierarchy.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"

namespace Orrin::Game {

class LayoutRebuildUtil {
public:
    // Every active size-to-content element under root (root included), parents first.
    static void RebuildContentFitters(engine::RectTransform& root);
    // The given elements that still exist, then root; nothing at all when the list is empty.
    static void
    RebuildContentFitters(engine::RectTransform& root,
                          const std::vector<engine::Ref<engine::ui::ContentSizeFitter>>& elements);
};

} // namespace Orrin::Game
