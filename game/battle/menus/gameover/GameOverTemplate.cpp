#include "game/battle/menus/gameover/GameOverTemplate.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/gameover/GameOverLifetimeScope.h"
#include "game/battle/menus/gameover/GameOverView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"

namespace Orrin::Game::Quillon::Battle {

GameOverView& GameOverTemplate::Build(engine::SceneObject& parent) {
    // Its own object: the panel hides itself before its first frame, the scope must still start.
    engine::SceneObject& scopeObject = HudBuilder::Stretched(ScopeName, parent);
    engine::SceneObject& panel = HudBuilder::Stretched(PanelName, parent);
    // After the game over nothing of the battle beneath may answer a tap.
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, panel), HudArt::Backdrop, false, BackdropAlpha);
    engine::SceneObject& band = HudBuilder::Place(BandName, panel, BandPosition, BandSize);
    HudBuilder::Picture(band, HudArt::GameOverBand, true);
    engine::SceneObject& emblem = HudBuilder::Place(EmblemName, panel, EmblemPosition, EmblemSize);
    HudBuilder::Picture(emblem, HudArt::GameOverEmblem, false);
    engine::ui::Text& text =
        HudBuilder::Label(TextName, panel, TextPosition, TextSize, TextFontSize, TextColor, TextOutlineColor);

    auto& view = panel.AddComponent<GameOverView>();
    view.SetFields({&text}, band.GetRectTransform(), emblem.GetRectTransform());
    scopeObject.AddComponent<GameOverLifetimeScope>().SetFields(&view);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
