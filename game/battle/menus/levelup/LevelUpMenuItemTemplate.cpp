/*
 * Builds the object tree of one level-up row and registers that build under the row's address.
 * Build creates the root plate first, hangs the framed icon, the two labels and the captioned
 * button under it, and adds the view component last, because the view is handed pointers to parts
 * that must already exist. Every image goes through Picture, which treats the prototype and its
 * instances differently.
 */
#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"

#include <memory>
#include <string>
#include <utility>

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
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = LevelUpMenuItemTemplate;

// Adds an image to the object, sliced for plates that stretch and simple for icons. On the
// prototype a null sprite is passed on as it is; on an instance it is replaced below.
engine::ui::Image& Picture(const engine::TemplateContext& context, engine::SceneObject& object,
                           std::string_view address, bool sliced) {
    // The prototype is never drawn, so only instances hold the art.
    std::shared_ptr<const engine::Sprite> sprite = HudBuilder::InstanceSprite(context, address);
    // An instance without its art still shows something: a placeholder made from the address.
    if (!sprite && !context.IsPrototype()) {
        sprite = engine::Sprite::Placeholder(std::string(address));
    }
    return HudBuilder::Picture(object, std::move(sprite),
                               sliced ? engine::ui::ImageType::Sliced : engine::ui::ImageType::Simple);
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

    engine::SceneObject& frame = HudBuilder::Place(IconFrameName, root, IconFramePosition, IconFrameSize);
    Picture(context, frame, HudArt::IconFrame, false);
    // The HP icon is only the starting picture of a row; the view's Setup loads the row's own icon
    // over it, and this one stays if that load fails. As a child of the frame it moves with it,
    // and at 124 units inside 170 it leaves 23 on each side.
    auto& icon =
        Picture(context, HudBuilder::Place(IconName, frame, {0.0f, 0.0f}, IconSize), HudArt::HpIcon, false);
    // The row's icon may have other proportions than the square it is drawn in, so it is fitted
    // rather than stretched.
    icon.SetPreserveAspect(true);

    auto& title = HudBuilder::AddText(HudBuilder::Place(TitleName, root, TitlePosition, LabelSize),
                                      TitleFontSize, TitleColor, engine::ui::TextAnchor::MiddleLeft);
    auto& value = HudBuilder::AddText(HudBuilder::Place(ValueName, root, ValuePosition, LabelSize),
                                      ValueFontSize, ValueColor, engine::ui::TextAnchor::MiddleLeft);

    engine::SceneObject& buttonObject = HudBuilder::Place(ButtonName, root, ButtonPosition, ButtonSize);
    auto& button = HudBuilder::AddButton(Picture(context, buttonObject, HudArt::LevelUpButton, true));
    // The caption's box is the button's less 24 units each way, so 236 by 96 for a button of 260
    // by 120.
    auto& caption = HudBuilder::Label(ButtonLabelName, buttonObject, {0.0f, 6.0f},
                                      {ButtonSize.x - 24.0f, ButtonSize.y - 24.0f}, ButtonFontSize,
                                      ButtonTextColor, ButtonOutlineColor);

    auto& view = root.AddComponent<LevelUpMenuItemView>();
    // The texts must stand in the order of LevelUpMenuItemTextSlot: title 0, value 1, caption 2. A
    // swap would still compile and put texts in the wrong labels.
    view.SetFields(&icon, &button, {&title, &value, &caption});
    return root;
}

void LevelUpMenuItemTemplate::Register() {
    engine::Assets::RegisterTemplate(
        std::string(Address),
        [](engine::TemplateContext& context) -> engine::SceneObject& { return Build(context); });
}

} // namespace Orrin::Game::Quillon::Battle
