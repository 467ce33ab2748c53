#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = LevelUpMenuItemTemplate;

engine::SceneObject& Place(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::ui::Image& Picture(const engine::TemplateContext& context, engine::SceneObject& object,
                           std::string_view address, bool sliced) {
    auto& image = object.AddComponent<engine::ui::Image>();
    // The prototype is never drawn, so only instances hold the art.
    if (!context.IsPrototype()) {
        std::shared_ptr<const engine::Sprite> sprite = context.LoadAsset<engine::Sprite>(address);
        image.SetSprite(sprite ? sprite : engine::Sprite::Placeholder(std::string(address)));
    }
    image.SetType(sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& Label(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                        engine::Vector2 size, int fontSize, const engine::Color& color,
                        engine::ui::TextAnchor alignment) {
    auto& text = Place(name, parent, position, size).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetAlignment(alignment);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

engine::SceneObject& LevelUpMenuItemTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    engine::RectTransform& rootRect = *root.GetRectTransform();
    rootRect.SetSizeDelta(Size);
    Picture(context, root, HudArt::LevelUpRow, true);
    // The item root's layout keeps each row at this size.
    auto& layout = root.AddComponent<engine::ui::LayoutElement>();
    layout.SetPreferredWidth(Size.x);
    layout.SetPreferredHeight(Size.y);

    engine::SceneObject& frame = Place(IconFrameName, root, IconFramePosition, IconFrameSize);
    Picture(context, frame, HudArt::IconFrame, false);
    auto& icon = Picture(context, Place(IconName, frame, {0.0f, 0.0f}, IconSize), HudArt::HpIcon, false);
    icon.SetPreserveAspect(true);

    auto& title = Label(TitleName, root, TitlePosition, LabelSize, TitleFontSize, TitleColor,
                        engine::ui::TextAnchor::MiddleLeft);
    auto& value = Label(ValueName, root, ValuePosition, LabelSize, ValueFontSize, ValueColor,
                        engine::ui::TextAnchor::MiddleLeft);

    engine::SceneObject& buttonObject = Place(ButtonName, root, ButtonPosition, ButtonSize);
    auto& face = Picture(context, buttonObject, HudArt::LevelUpButton, true);
    face.SetRaycastTarget(true);
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    auto& caption =
        Label(ButtonLabelName, buttonObject, {0.0f, 6.0f}, {ButtonSize.x - 24.0f, ButtonSize.y - 24.0f},
              ButtonFontSize, ButtonTextColor, engine::ui::TextAnchor::MiddleCenter);
    caption.SetOutlineColor(ButtonOutlineColor);
    caption.SetOutlineWidth(3);

    auto& view = root.AddComponent<LevelUpMenuItemView>();
    view.SetFields(&icon, &button, {&title, &value, &caption});
    return root;
}

void LevelUpMenuItemTemplate::Register() {
    engine::Assets::RegisterTemplate(
        std::string(Address),
        [](engine::TemplateContext& context) -> engine::SceneObject& { return Build(context); });
}

} // namespace Orrin::Game::Quillon::Battle
