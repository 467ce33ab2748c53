#pragma once
// What a component tells the layout about the size it wants along each axis: minimum,
// preferred and flexible (a share of the leftover space; 0: none). Text, Image and the layout
// groups implement it; LayoutUtility combines the elements on one object.
namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const { return 0.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const { return 0.0f; }
};

} // namespace engine::ui
