#pragma once
// Lays its object's children out in a column, top to bottom in sibling order (see
// HorizontalOrVerticalLayoutGroup for sizing and alignment).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine::ui
