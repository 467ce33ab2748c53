/*
 * Assembles the popup's object tree, backdrop first, then the window with its contents, then the
 * OK button, and finally adds the view component and hands it the parts it will drive. Only the
 * caption gets its text here; the header and the OK label are filled by the view when it starts.
 */
#include "game/battle/menus/mergetutorial/MergeTutorialTemplate.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"

namespace Orrin::Game::Quillon::Battle {

MergeTutorialView& MergeTutorialTemplate::Build(engine::SceneObject& parent) {
    engine::SceneObject& popup = HudBuilder::Stretched(PopupName, parent);
    // Takes the taps and the drags: the merge list beneath must not move while the popup shows.
    HudBuilder::Blocker(HudBuilder::Stretched(BackdropName, popup), HudArt::Backdrop, false, BackdropAlpha);

    engine::SceneObject& window = HudBuilder::Place(WindowName, popup, {0.0f, 0.0f}, WindowSize);
    HudBuilder::Picture(HudBuilder::Stretched(PanelName, window), HudArt::MergeListWindow, true);
    // With its centre at 480 and a height of 140 the ribbon spans 410 to 550, so it stands 10
    // units above the window's top edge at 540.
    engine::SceneObject& header = HudBuilder::Place(HeaderName, window, HeaderPosition, HeaderSize);
    HudBuilder::Picture(header, HudArt::WindowHeader, true);
    engine::ui::Text& headerText =
        HudBuilder::Label(HeaderTextName, header, {0.0f, 8.0f}, {HeaderSize.x - 200.0f, 96.0f},
                          HeaderFontSize, TextColor, HeaderOutlineColor);
    HudBuilder::Picture(HudBuilder::Place(PictureName, window, PicturePosition, PictureSize),
                        HudArt::MergeTutorialPicture, false);
    engine::ui::Text& caption = HudBuilder::Label(CaptionName, window, CaptionPosition, CaptionSize,
                                                  CaptionFontSize, TextColor, CaptionOutlineColor);
    caption.SetText(std::string(CaptionText));

    // The window sits at the popup's centre, so the same coordinates serve for a child of the
    // popup: the button spans -485 to -375, above the window's lower edge at -540 and below the
    // caption, which ends at -330.
    engine::ui::Button& ok = HudBuilder::FaceButton(OkButtonName, popup, OkButtonPosition, OkButtonSize,
                                                    HudArt::PickupOkButton, true);
    engine::SceneObject& okObject = ok.GetSceneObject();
    engine::ui::Text& okLabel =
        HudBuilder::Label(LabelName, okObject, {0.0f, 6.0f}, {OkButtonSize.x - 30.0f, OkButtonSize.y - 24.0f},
                          ButtonFontSize, TextColor, OkOutlineColor);
    auto& okView = okObject.AddComponent<ButtonView>();
    okView.SetFields(&ok, &okLabel, nullptr);

    auto& view = popup.AddComponent<MergeTutorialView>();
    // Must be done before the view's OnStart, which subscribes the button and sets the texts only
    // for parts it finds set.
    view.SetFields(&okView, &headerText, &okLabel);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle
