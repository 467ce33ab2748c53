/*
 * Assembles the sort button from the face outwards: the button, the icon stretched over it as its
 * child, then the view that receives both together with the two sprites.
 */
#include "game/battle/menus/cardsort/SortButtonTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"

namespace Orrin::Game::Quillon::Battle {

SortButtonView& SortButtonTemplate::Build(engine::SceneObject& parent, engine::Vector2 position,
                                          engine::Vector2 size) {
    engine::ui::Button& button =
        HudBuilder::FaceButton(ButtonName, parent, position, size, HudArt::SortButton, true);
    engine::SceneObject& buttonObject = button.GetSceneObject();

    // The view picks a sprite by the number of its SortOrder, so the rising icon has to stay first
    // and the falling one second.
    SortButtonView::SortSprites sprites{HudArt::Load(HudArt::SortAscendingIcon),
                                        HudArt::Load(HudArt::SortDescendingIcon)};
    engine::ui::Image& icon = HudBuilder::Picture(HudBuilder::Stretched(IconName, buttonObject, IconInset),
                                                  sprites[static_cast<std::size_t>(SortOrder::Ascending)]);
    icon.SetPreserveAspect(true);

    auto& view = buttonObject.AddComponent<SortButtonView>();
    // The sprites are moved away here, so the icon has to take its first one before this call.
    view.SetFields(&button, &icon, std::move(sprites));
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
