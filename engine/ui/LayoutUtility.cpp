/*
 * Answers size queries by walking an object's components on the spot, with one shared walk behind
 * the minimum, preferred and flexible sizes. An override ends that walk at once, while other
 * elements compete by maximum, so component order matters only between several overrides.
 */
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
        // Flexible is read after the switch, so that each path through the function returns a
        // value.
        break;
    }
    return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
}

float Get(const RectTransform& rect, Kind kind, int axis) {
    // One walk over the components, allocating nothing: the first enabled LayoutElement that sets
    // the size wins wherever it sits; otherwise the largest of the enabled ILayoutElements.
    float value = 0.0f;
    for (const auto& component : rect.GetSceneObject().Components()) {
        if (!component->Enabled()) {
            continue;
        }
        // LayoutElement is tested before the general interface, so one that leaves this size unset
        // is passed over and never enters the maximum below.
        if (const auto* fixed = SceneObject::Match<const LayoutElement>(*component)) {
            // A negative value means unset. An override of 0 therefore counts, and gives 0 even
            // where another element asks for 120.
            if (const float set = Read(*fixed, kind, axis); set >= 0.0f) {
                return set;
            }
        } else if (const auto* element = SceneObject::Match<const ILayoutElement>(*component)) {
            value = Mathf::Max(value, Read(*element, kind, axis));
        }
    }
    // Still 0 when no element asked for more, as the maximum starts there.
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Get(rect, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // Minimum and preferred are resolved separately, each with its own override: a minimum of 100
    // and a preferred override of 60 give 100.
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
    for (const auto& component : object.Components()) {
        const auto* element = SceneObject::Match<const LayoutElement>(*component);
        if (element && element->Enabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace engine::ui
