/*
 * Gives the sample screens their building blocks in three layers. Place, Centre and Stretch create
 * a child object and set its rectangle; Picture and Write put a graphic on an object that already
 * exists; the tab, header and row builders combine these. The objects belong to the scene tree
 * under the given parent, and the returned references are there for further setup.
 */
#include "framework/samples/SampleScreenKit.h"

#include <initializer_list>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/util/TransformAxisExtensions.h"

namespace KestrelFramework::Fw {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

std::shared_ptr<const engine::Sprite> SampleScreenKit::Art(std::string_view name) {
    const std::string key = "art/" + std::string(name);
    // Blocks until the load has ended, so a screen can be built in one go with its sprites at
    // hand.
    auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(key);
    if (!sprite) {
        return engine::Sprite::Placeholder(key); // the load has logged why
    }
    // Reached after a successful load alone, so each load that succeeds is matched by one release
    // and a failed one by none.
    engine::Assets::Release(key);
    return sprite.Value();
}

SceneObject& SampleScreenKit::Place(std::string_view name, SceneObject& parent, Vector2 center,
                                    Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // With both anchors on the same point the size delta is the full size, and the position is
    // that of the object's centre because the pivot is in its middle.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Callers measure downwards while the rectangle's y grows upwards, hence the sign change: a
    // centre of (0, 962) is stored as (0, -962).
    rect.SetAnchoredPosition({center.x, -center.y});
    return object;
}

SceneObject& SampleScreenKit::Centre(std::string_view name, SceneObject& parent, Vector2 offset,
                                     Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // Anchors and pivot stay as CreateUI leaves them. The offset counts from the parent's centre
    // just as long as those defaults are the middle.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

SceneObject& SampleScreenKit::Stretch(std::string_view name, SceneObject& parent) {
    SceneObject& object = SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    // Anchors on opposite corners with a size delta of zero tie the edges to the parent's, so the
    // child follows when the parent changes size.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

ui::Image& SampleScreenKit::Picture(SceneObject& object, std::shared_ptr<const engine::Sprite> sprite,
                                    bool sliced, bool raycastTarget) {
    auto& image = object.AddComponent<ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    // Off unless the caller asks for it, so that decoration does not take taps meant for a control
    // beneath it.
    image.SetRaycastTarget(raycastTarget);
    return image;
}

ui::Text& SampleScreenKit::Write(SceneObject& object, std::string text, int size, engine::Color color,
                                 ui::TextAnchor alignment, engine::Color outline, int outlineWidth) {
    auto& label = object.AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetBold(true);
    label.SetColor(color);
    label.SetOutlineColor(outline);
    label.SetOutlineWidth(outlineWidth);
    label.SetRaycastTarget(false);
    // Text is shown as given; markup in a caption would appear as plain characters.
    label.SetRichText(false);
    return label;
}

ui::ToggleGroup& SampleScreenKit::MakeTabs(SceneObject& parent, std::string_view name, Vector2 center,
                                           Vector2 tabSize,
                                           std::initializer_list<std::string_view> captions) {
    const float gap = 24.0f;
    const float count = static_cast<float>(captions.size());
    // The row is exactly as wide as its tabs and the gaps between them. Three tabs 300 wide need 3
    // * 300 + 2 * 24 = 948.
    SceneObject& row = Place(name, parent, center, {count * tabSize.x + (count - 1.0f) * gap, tabSize.y});
    auto& group = row.AddComponent<ui::ToggleGroup>();
    const auto off = Art("sample_ui_tab_off");
    const auto on = Art("sample_ui_tab_on");
    const engine::Color outline{0.12f, 0.16f, 0.32f, 1.0f};
    // Centre of the first tab, measured from the middle of the row. For three tabs 300 wide it is
    // -324, and steps of 324 then give 0 and 324; the outer edges fall on -474 and 474, the ends
    // of the row.
    float x = -(count - 1.0f) * (tabSize.x + gap) / 2.0f;
    bool first = true;
    for (std::string_view caption : captions) {
        SceneObject& tab = Centre(caption, row, {x, 0.0f}, tabSize);
        ui::Image& face = Picture(tab, off, true, true);
        // The lit picture lies between the face and the caption: it hides the face when the toggle
        // shows it, and the caption stays readable in both states.
        ui::Image& lit = Picture(Stretch("On", tab), on, true);
        Write(Stretch("Label", tab), std::string(caption), 40, kWhite, ui::TextAnchor::MiddleCenter, outline,
              4);
        auto& toggle = tab.AddComponent<ui::Toggle>();
        toggle.SetTargetGraphic(&face);
        toggle.SetCheckGraphic(&lit);
        // The state is set silently and before the toggle joins the group, so this call reports no
        // tab change while the row is still being built. The flag is true for the first caption
        // and false from then on.
        toggle.SetIsOnWithoutNotify(first);
        toggle.SetGroup(&group);
        first = false;
        x += tabSize.x + gap;
    }
    return group;
}

void SampleScreenKit::MakeBackdropAndHeader(SceneObject& root, std::string_view headerName,
                                            std::string title) {
    // Has to come before the header and the screen's other widgets, which are drawn over it. It
    // takes the pointer, so taps beside the controls end here.
    Picture(Stretch("Backdrop", root), Art("sample_ui_backdrop"), false, true);
    SceneObject& header = Place(headerName, root, {0.0f, 150.0f}, {660.0f, 150.0f});
    Picture(header, Art("sample_ui_header"), true);
    const engine::Color brown{0.45f, 0.18f, 0.0f, 1.0f};
    Write(Centre("Title", header, {0.0f, 6.0f}, {620.0f, 130.0f}), std::move(title), 84, kWhite,
          ui::TextAnchor::MiddleCenter, brown, 6);
}

SceneObject& SampleScreenKit::MakeRow(std::string_view name, SceneObject& parent, float spacing) {
    SceneObject& row = SceneObject::CreateUI(std::string(name), &parent);
    auto& layout = row.AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The fitter takes the size from the layout, so the caller need not know how many cells will
    // follow; the row is still empty when it is returned.
    auto& fitter = row.AddComponent<ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    TransformAxisExtensions::ResetLocal(row.GetTransform());
    return row;
}

} // namespace KestrelFramework::Fw
