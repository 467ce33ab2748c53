#pragma once
// Lays its object's children out in a row, left to right in sibling order (see
// HorizontalOrVerticalLayoutGroup for sizing and alignment).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine::ui
