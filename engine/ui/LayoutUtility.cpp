#include "engine/ui/LayoutUtility.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {
enum class Kind { Min, Preferred, Flexible };

// One size of a LayoutElement's overrides or of an ILayoutElement: both name them alike.
template <class Element> float Read(const Element& element, Kind kind, int axis) {
    switch (kind) {
    case Kind::Min:
        return axis == 0 ? element.MinWidth() : element.MinHeight();
    case Kind::Preferred:
        return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
    case Kind::Flexible:
        break;
    }
    return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
}

float Get(const RectTransform& rect, Kind kind, int axis) {
    const SceneObject& object = rect.GetSceneObject();
    for (LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->Enabled() && Read(*element, kind, axis) >= 0.0f) {
            return Read(*element, kind, axis);
        }
    }
    float value = 0.0f;
    for (const auto& component : object.Components()) {
        const auto* element = SceneObject::Match<const ILayoutElement>(*component);
        if (element && component->Enabled()) {
            value = Mathf::Max(value, Read(*element, kind, axis));
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Get(rect, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return Mathf::Max(GetMinSize(rect, axis), Get(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Get(rect, Kind::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const SceneObject& object = rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) {
        return true;
    }
    for (LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->Enabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace engine::ui
