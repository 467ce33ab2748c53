#pragma once
// Marks a settings field for the authoring tools' inspector. It has no fields and no run-time
// behaviour: a class names the mark next to the field, `using <Field>Marker = InspectorMarkerAttribute;`.
#include <type_traits>

namespace KestrelFramework::Fw {

struct InspectorMarkerAttribute {};
static_assert(std::is_empty_v<InspectorMarkerAttribute>);

} // namespace KestrelFramework::Fw
