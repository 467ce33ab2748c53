#include "game/battle/menus/selectcard/SelectCardTemplate.h"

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
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/selectcard/SelectCardView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

engine::ui::Image& Picture(const engine::TemplateContext& context, engine::SceneObject& object,
                           std::string_view address) {
    // The prototype is never drawn, so only instances hold the art.
    std::shared_ptr<const engine::Sprite> sprite = HudBuilder::InstanceSprite(context, address);
    if (!sprite && !context.IsPrototype()) {
        sprite = engine::Sprite::Placeholder(std::string(address));
    }
    return HudBuilder::Picture(object, std::move(sprite), engine::ui::ImageType::Sliced);
}

} // namespace

engine::SceneObject& SelectCardTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    root.GetRectTransform()->SetSizeDelta(Size);
    // A window that lays its cells out keeps each at this size.
    auto& layout = root.AddComponent<engine::ui::LayoutElement>();
    layout.SetPreferredWidth(Size.x);
    layout.SetPreferredHeight(Size.y);

    // The face is drawn over the plate inside the button, so a tap on the face reaches the button.
    engine::SceneObject& buttonObject = HudBuilder::Stretched(ButtonName, root);
    auto& button = HudBuilder::AddButton(Picture(context, buttonObject, HudArt::CardSlot));
    engine::SceneObject& cardRoot = HudBuilder::Stretched(CardRootName, buttonObject);

    engine::SceneObject& maskObject = HudBuilder::Stretched(DisableMaskName, root);
    auto& mask = HudBuilder::Blocker(maskObject, HudArt::Mask, true, DisableMaskAlpha);
    maskObject.SetActive(false);

    auto& view = root.AddComponent<SelectCardView>();
    view.SetFields(&mask, &button, cardRoot.GetRectTransform());
    return root;
}

void SelectCardTemplate::Register() {
    engine::Assets::RegisterTemplate(
        std::string(Address),
        [](engine::TemplateContext& context) -> engine::SceneObject& { return Build(context); });
}

} // namespace Orrin::Game::Quillon::Battle
