#pragma once
// The drawing helpers the sample shop and stage select screens build with: sprites from the
// catalogue's art/ addresses and UI objects placed on a 1080 x 1920 canvas hung from its top
// centre. Stateless; every helper makes one object or component and answers it.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Sprite;
} // namespace engine
namespace engine::ui {
class Image;
class Text;
class Toggle;
class ToggleGroup;
enum class TextAnchor;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class SampleScreenKit {
public:
    static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

    // The sprite at art/<name>; a failed load is logged by the catalogue and drawn as the
    // placeholder. The screen keeps its own copy; the catalogue's handle goes back at once.
    static std::shared_ptr<const engine::Sprite> Art(std::string_view name);

    // A child hanging from the top centre of `parent`: `center` measured from there (x right, y down).
    static engine::SceneObject& Place(std::string_view name, engine::SceneObject& parent,
                                      engine::Vector2 center, engine::Vector2 size);
    // A child centred on its parent, `offset` from the centre (y up).
    static engine::SceneObject& Centre(std::string_view name, engine::SceneObject& parent,
                                       engine::Vector2 offset, engine::Vector2 size);
    // A child filling its parent.
    static engine::SceneObject& Stretch(std::string_view name, engine::SceneObject& parent);

    static engine::ui::Image& Picture(engine::SceneObject& object,
                                      std::shared_ptr<const engine::Sprite> sprite, bool sliced = false,
                                      bool raycastTarget = false);
    static engine::ui::Text& Write(engine::SceneObject& object, std::string text, int size,
                                   engine::Color color, engine::ui::TextAnchor alignment,
                                   engine::Color outline = kClear, int outlineWidth = 0);

    // A row of tabs under `parent` at `center` (top-centre measure), each `tabSize` wide, turned on
    // by the group; the first starts on. The group sits on the row's object, the tabs under it.
    static engine::ui::ToggleGroup& MakeTabs(engine::SceneObject& parent, std::string_view name,
                                             engine::Vector2 center, engine::Vector2 tabSize,
                                             std::initializer_list<std::string_view> captions);
    // A grid row under `parent`: a horizontal layout with `spacing` whose children keep their own
    // width and height, sized to its preferred size, its local position, rotation and scale reset.
    static engine::SceneObject& MakeRow(std::string_view name, engine::SceneObject& parent, float spacing);
    // The screen's backdrop and its title banner.
    static void MakeBackdropAndHeader(engine::SceneObject& root, std::string_view headerName,
                                      std::string title);
};

} // namespace KestrelFramework::Fw
