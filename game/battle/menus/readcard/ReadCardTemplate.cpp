/*
 * Builds the cell's object tree and registers that builder under the cell's asset address. The
 * tree is a fixed-size root with a shadow and a card root inside, and the view on the root holds
 * the card root.
 */
#include "game/battle/menus/readcard/ReadCardTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/readcard/ReadCardView.h"

namespace Orrin::Game::Quillon::Battle {

engine::SceneObject& ReadCardTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    root.GetRectTransform()->SetSizeDelta(Size);
    // The grid keeps each cell at the face's size.
    auto& layout = root.AddComponent<engine::ui::LayoutElement>();
    layout.SetPreferredWidth(Size.x);
    layout.SetPreferredHeight(Size.y);

    // The prototype is never drawn, so only instances hold the art.
    auto& shadow =
        HudBuilder::Picture(HudBuilder::Place(ShadowName, root, ShadowOffset, Size),
                            HudBuilder::InstanceSprite(context, HudArt::Mask), engine::ui::ImageType::Sliced);
    // Black at alpha 0.35 turns the mask sprite into a shadow; the offset (6, -8) leaves it
    // showing at the right and lower edges.
    shadow.SetColor({0.0f, 0.0f, 0.0f, ShadowAlpha});

    // Made after the shadow so that the face, which goes under it, is drawn over the shadow.
    engine::SceneObject& cardRoot = HudBuilder::Stretched(CardRootName, root);
    auto& view = root.AddComponent<ReadCardView>();
    view.SetFields(cardRoot.GetRectTransform());
    return root;
}

// The lambda captures nothing, so it can outlive this call.
void ReadCardTemplate::Register() {
    engine::Assets::RegisterTemplate(
        std::string(Address),
        [](engine::TemplateContext& context) -> engine::SceneObject& { return Build(context); });
}

} // namespace Orrin::Game::Quillon::Battle
