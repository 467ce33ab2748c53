/*
 * Registers one template per card level and builds the face's object tree when a template is asked
 * for it. Register gives each builder the same FaceArt, so a sprite is loaded when a build first
 * needs it and then reused. BuildFace lays out everything under one root at the authored size,
 * sets the starting visibility and hands the parts to CardView by position. The label keeps the
 * real level, while the look stops at TopLevel.
 */
#include "game/battle/flow/cardface/CardTemplate.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/menus/hud/HudBuilder.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr std::string_view FocusSprite = "art/card_face_focus";
constexpr std::string_view KeepSprite = "art/card_face_keep";
constexpr std::string_view MaxSprite = "art/card_face_max";
constexpr std::string_view LevelPlateSprite = "art/card_face_level";
constexpr std::string_view PriceTagSprite = "art/card_face_price";
constexpr std::string_view CoinSprite = "art/coin";

const engine::Color TextWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color TextCream{1.0f, 0.94f, 0.70f, 1.0f};
const engine::Color TextGold{1.0f, 0.88f, 0.54f, 1.0f};
const engine::Color TextOutline{0.10f, 0.08f, 0.14f, 1.0f};

// The faces' sprites, read once per registration and shared by every face built from it. No load
// handle is kept: the faces hold the sprites themselves, so nothing is left to give back.
class FaceArt {
public:
    // Answers the sprite from the map, loading it on the first request for its address. A failed
    // load stores a placeholder under the same key, so that address is not tried again for as long
    // as this FaceArt lives.
    std::shared_ptr<const engine::Sprite> Get(std::string_view address) {
        const std::string key(address);
        auto found = sprites_.find(key);
        if (found == sprites_.end()) {
            auto loaded = engine::Assets::WaitForCompletion<engine::Sprite>(key); // logs a failure
            std::shared_ptr<const engine::Sprite> sprite =
                loaded ? std::shared_ptr<const engine::Sprite>(loaded.Value())
                       : engine::Sprite::Placeholder(key);
            // Only a successful load is released; the shared pointer taken above keeps the sprite
            // alive afterwards.
            if (loaded) {
                engine::Assets::Release(key);
            }
            found = sprites_.emplace(key, std::move(sprite)).first;
        }
        return found->second;
    }
    // What the icon image shows until its sprite arrives: nothing.
    std::shared_ptr<const engine::Sprite> Empty() {
        // A single transparent pixel, made on first use and then shared by the faces.
        if (!empty_) {
            empty_ = engine::Sprite::Create(engine::Texture::FromImage(
                engine::Image(1, 1, engine::Rgba8{0, 0, 0, 0}), "card-face-empty"));
        }
        return empty_;
    }

private:
    std::map<std::string, std::shared_ptr<const engine::Sprite>> sprites_;
    std::shared_ptr<const engine::Sprite> empty_;
};

// All four texts of a face are made here, which gives them the same outline whatever their colour.
engine::ui::Text& AddText(SceneObject& object, int fontSize, bool bold, const engine::Color& color,
                          engine::ui::TextAnchor alignment) {
    auto& text = HudBuilder::AddText(object, fontSize, color, alignment, bold);
    text.SetOutlineColor(TextOutline);
    text.SetOutlineWidth(2);
    return text;
}

// Builds one face for a look from 1 to TopLevel. The art is used only during the call, since the
// images are handed shared sprites.
SceneObject& BuildFace(engine::TemplateContext& context, int look, FaceArt& art) {
    using engine::ui::TextAnchor;
    constexpr Vector2 FaceSize{CardTemplate::Width, CardTemplate::Height};

    SceneObject& face = context.CreateUIRoot("CardFace");
    face.GetRectTransform()->SetSizeDelta(FaceSize);
    auto& view = face.AddComponent<CardView>();

    // Everything drawn sits under the root, at the authored size, so one scale fits it to any cell.
    SceneObject& root = HudBuilder::Place(CardTemplate::RootName, face, {0.0f, 0.0f}, FaceSize);

    SceneObject& frontObject = HudBuilder::Place(CardTemplate::FrontName, root, {0.0f, 0.0f}, FaceSize);
    auto& front = HudBuilder::Picture(frontObject, art.Get(CardTemplate::FrameSpriteAddress(look)));

    SceneObject& iconObject = HudBuilder::Place(CardTemplate::IconName, root, {0.0f, 8.0f}, {128.0f, 128.0f});
    // The real icon depends on the card, which is not known while the template is built, so the
    // image starts empty.
    auto& icon = HudBuilder::Picture(iconObject, art.Empty());
    icon.SetPreserveAspect(true);

    SceneObject& level = HudBuilder::Place(CardTemplate::LevelName, root, {0.0f, 112.0f}, {112.0f, 38.0f});
    HudBuilder::Picture(level, art.Get(LevelPlateSprite));
    // With positions taken as centres, the caption spans x from -44 to 4 and the value from 3 to
    // 47. Aligning one right and the other left makes them meet at that seam, however wide either
    // text is.
    auto& levelCaption = AddText(HudBuilder::Place("Caption", level, {-20.0f, 0.0f}, {48.0f, 38.0f}), 22,
                                 false, TextCream, TextAnchor::MiddleRight);
    auto& levelValue = AddText(HudBuilder::Place("Value", level, {25.0f, 1.0f}, {44.0f, 38.0f}), 28, true,
                               TextWhite, TextAnchor::MiddleLeft);

    SceneObject& levelMax =
        HudBuilder::Place(CardTemplate::LevelMaxName, root, {0.0f, 113.0f}, {124.0f, 44.0f});
    HudBuilder::Picture(levelMax, art.Get(MaxSprite));
    // The badge covers nearly the same place as the level plate, so it starts inactive while the
    // plate starts active.
    levelMax.SetActive(false);

    auto& damage =
        AddText(HudBuilder::Place(CardTemplate::DamageName, root, {0.0f, -104.0f}, {164.0f, 42.0f}), 28, true,
                TextWhite, TextAnchor::MiddleCenter);

    // On the icon well's top corner, clear of the level plate and the MAX badge.
    SceneObject& keep = HudBuilder::Place(CardTemplate::KeepName, root, {78.0f, 68.0f}, {52.0f, 52.0f});
    HudBuilder::Picture(keep, art.Get(KeepSprite));
    // Starts hidden, in step with the state's keep flag, which starts false.
    keep.SetActive(false);

    // The tag grows with the price's digits: a row of coin and price, sized to its content.
    SceneObject& sellingPrice =
        HudBuilder::Place(CardTemplate::SellingPriceName, root, {0.0f, -52.0f}, {96.0f, 52.0f});
    HudBuilder::Picture(sellingPrice, art.Get(PriceTagSprite), engine::ui::ImageType::Sliced);
    // The row controls its children's sizes and the fitter sets the tag's width from the result:
    // 14 + 40 + 6 + 18 = 78 units around the price text, so a price 34 wide gives a tag of 112.
    // Forced expansion is off, so spare width is not shared out between coin and price.
    auto& row = sellingPrice.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetPadding({14.0f, 18.0f, 6.0f, 6.0f});
    row.SetSpacing(6.0f);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& fitter = sellingPrice.AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    SceneObject& coin = HudBuilder::Place("Coin", sellingPrice, {0.0f, 0.0f}, {40.0f, 40.0f});
    HudBuilder::Picture(coin, art.Get(CoinSprite));
    // The row sizes its children by their preferred size, so the coin states its own 40 x 40 here.
    // That height plus the padding of 6 above and below makes the tag's 52.
    auto& coinSize = coin.AddComponent<engine::ui::LayoutElement>();
    coinSize.SetPreferredWidth(40.0f);
    coinSize.SetPreferredHeight(40.0f);
    auto& price = AddText(HudBuilder::Place("Price", sellingPrice, {0.0f, 0.0f}, {40.0f, 40.0f}), 30, true,
                          TextGold, TextAnchor::MiddleCenter);
    sellingPrice.SetActive(false);

    SceneObject& focusObject =
        HudBuilder::Place(CardTemplate::FocusFrameName, root, {0.0f, 0.0f}, {216.0f, 296.0f});
    // The frame is 16 units larger than the face on both axes, so it reaches 8 past each edge. It
    // is hidden by disabling the image, not the object, because the view receives it as an image.
    auto& focus = HudBuilder::Picture(focusObject, art.Get(FocusSprite));
    focus.SetEnabled(false);

    // The order is the contract with the view: the images follow CardImageSlot (Front, Content,
    // FocusFrame), and the texts go as caption, level value, damage, price. Swapping two entries
    // of one list still compiles but fills the wrong part.
    view.SetFields(*root.GetRectTransform(), {&front, &icon, &focus},
                   {&levelCaption, &levelValue, &damage, &price}, {&fitter}, &sellingPrice, &keep, &level,
                   &levelMax);
    return face;
}

} // namespace

// The level is written as it stands, without clamping, so only levels 1 to RegisteredLevels give a
// label that Register has registered.
std::string CardTemplate::Address(int level) {
    return fmt::format("battle/CardFace_{}", level);
}

std::string CardTemplate::FrameSpriteAddress(int level) {
    // Clamped at both ends: 0 gives frame 1, 3 gives frame 3 and 7 gives frame 5.
    return fmt::format("art/card_face_frame_{}", std::clamp(level, 1, TopLevel));
}

void CardTemplate::Register() {
    // Each builder below holds a share of this object, so the sprites stay cached for as long as
    // one of those builders exists. Nothing is loaded here.
    auto art = std::make_shared<FaceArt>();
    for (int level = 1; level <= RegisteredLevels; ++level) {
        // Level 7, for example, is registered under battle/CardFace_7 but built with look 5.
        const int look = std::min(level, TopLevel);
        engine::Assets::RegisterTemplate(Address(level),
                                         [art, look](engine::TemplateContext& context) -> SceneObject& {
                                             return BuildFace(context, look, *art);
                                         });
    }
}

} // namespace Orrin::Game::Quillon::Battle
