/*
 * Puts a card's values on the widgets handed over by SetFields and holds the load handle behind
 * its icon. SetFields has to run before Setup and the switches, since a widget that is not there
 * is skipped without a word. Setup writes texts and badges at once and starts LoadIconAsync, which
 * fills the image later. OnUpdate keeps calling FitRoot until a scale has been applied, so a width
 * that settles late is still picked up.
 */
#include "game/battle/flow/cardface/CardView.h"

#include <fmt/format.h>

#include <exception>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/master/AssetLoadUtil.h"
#include "game/ui/LayoutRebuildUtil.h"
#include "game/ui/RectLayoutUtil.h"

namespace Orrin::Game::Quillon::Battle {

std::string CardView::LevelText(int level) {
    return fmt::format("{}", level);
}

std::string CardView::DamageText(int damage) {
    return fmt::format("ATK {}", damage);
}

std::string CardView::PriceText(int price) {
    return fmt::format("{}", price);
}

void CardView::SetFields(engine::RectTransform& root,
                         const std::array<engine::ui::Image*, ImageCount>& images,
                         const std::array<engine::ui::Text*, TextCount>& texts,
                         std::vector<engine::ui::ContentSizeFitter*> contentSizeFitters,
                         engine::SceneObject* sellingPriceObject, engine::SceneObject* keepObject,
                         engine::SceneObject* levelObject, engine::SceneObject* levelMaxObject) {
    _root = root;
    for (std::size_t i = 0; i < ImageCount; ++i) {
        _images[i] = images[i];
    }
    for (std::size_t i = 0; i < TextCount; ++i) {
        _texts[i] = texts[i];
    }
    // Cleared first, so a second SetFields replaces the list instead of adding to it.
    _contentSizeFitters.clear();
    for (engine::ui::ContentSizeFitter* fitter : contentSizeFitters) {
        _contentSizeFitters.emplace_back(fitter);
    }
    _sellingPriceObject = sellingPriceObject;
    _keepObject = keepObject;
    _levelObject = levelObject;
    _levelMaxObject = levelMaxObject;
}

engine::ui::Image* CardView::GetImage(CardImageSlot slot) const {
    return _images[static_cast<std::size_t>(slot)].Get();
}

engine::ui::Text* CardView::GetText(CardTextSlot slot) const {
    return _texts[static_cast<std::size_t>(slot)].Get();
}

void CardView::OnCreate() {
    rectTransform_ = GetSceneObject().GetRectTransform();
}

// Level 3, damage 120, price 50 and isMax false give "Lv", "3", "ATK 120" and "50", with the level
// object on and the maximum badge off.
void CardView::Setup(const std::string& iconSpriteLabel, int level, int damage, int price, bool isMax) {
    const auto setText = [this](CardTextSlot slot, std::string text) {
        if (engine::ui::Text* label = GetText(slot)) {
            label->SetText(std::move(text));
            // Rasterised now, in the frame the face is made, and not all at once by the frame
            // that first shows a whole list of faces.
            label->Prepare();
        }
    };
    setText(CardTextSlot::Level, std::string(LevelCaption));
    setText(CardTextSlot::LevelValue, LevelText(level));
    setText(CardTextSlot::Damage, DamageText(damage));
    setText(CardTextSlot::Price, PriceText(price));
    if (engine::SceneObject* levelObject = _levelObject.Get()) {
        levelObject->SetActive(!isMax);
    }
    if (engine::SceneObject* levelMaxObject = _levelMaxObject.Get()) {
        levelMaxObject->SetActive(isMax);
    }
    // A second Setup shows another icon: the first one's handle goes back now.
    ReleaseIcon();
    LoadIconAsync(iconSpriteLabel, DestroyCancellationToken()).Forget();
}

// The label comes by value because the coroutine outlives Setup's call: a reference to the
// caller's string could dangle once the load suspends.
engine::Task<void> CardView::LoadIconAsync(std::string label, engine::CancellationToken ct) {
    std::shared_ptr<engine::Sprite> sprite =
        co_await AssetLoadUtil::LoadAsync<engine::Sprite>(label, ct, false);
    if (IsDestroyed()) {
        // Loaded in the frame this view went: the handle is not kept by anyone.
        engine::Assets::Release(label);
        co_return;
    }
    // heldIcon_ names one address, so whatever another load left there while this one waited goes
    // back before it is overwritten, or that handle would stay taken.
    ReleaseIcon();
    // Recorded even when there is no Content image, so the handle is still given back later.
    heldIcon_ = label;
    if (engine::ui::Image* content = GetImage(CardImageSlot::Content)) {
        content->SetSprite(std::move(sprite));
        content->SetNativeSize();
    }
}

void CardView::ReleaseIcon() {
    if (!heldIcon_.empty()) {
        engine::Assets::Release(heldIcon_);
        heldIcon_.clear();
    }
}

void CardView::SetParent(engine::RectTransform* parent, bool worldPositionStays) {
    engine::RectTransform* own = rectTransform_.Get();
    // OnCreate fills rectTransform_; this lookup covers a call that comes before it.
    if (own == nullptr) {
        own = GetSceneObject().GetRectTransform();
    }
    if (parent == nullptr || own == nullptr) {
        engine::Log::Warning("card face: no card root to go under; the face stays where it is", this);
        return;
    }
    // The stretch is relative to the parent, so the move has to come first.
    own->SetParent(parent, worldPositionStays);
    own->SetAsFirstSibling();
    RectLayoutUtil::StretchToParent(*own);
}

void CardView::AddObjectToRoot(engine::SceneObject* object) {
    engine::RectTransform* root = _root.Get();
    if (object == nullptr || root == nullptr) {
        return;
    }
    object->GetTransform().SetParent(root, false);
}

void CardView::SetFocus(bool visible) {
    if (engine::ui::Image* frame = GetImage(CardImageSlot::FocusFrame)) {
        frame->SetEnabled(visible);
    }
}

void CardView::SetKeepVisible(bool visible) {
    if (engine::SceneObject* keep = _keepObject.Get()) {
        keep->SetActive(visible);
    }
}

void CardView::SetSellingPriceVisible(bool visible) {
    engine::SceneObject* mark = _sellingPriceObject.Get();
    if (mark == nullptr) {
        return;
    }
    // Switched before the rebuild, so the layout is rebuilt with the mark's new state.
    mark->SetActive(visible);
    if (engine::RectTransform* own = rectTransform_.Get()) {
        LayoutRebuildUtil::RebuildContentFitters(*own, _contentSizeFitters);
    }
}

void CardView::OnUpdate() {
    if (!fitted_) {
        FitRoot();
    }
}

void CardView::FitRoot() {
    engine::RectTransform* own = rectTransform_.Get();
    engine::RectTransform* root = _root.Get();
    if (own == nullptr || root == nullptr) {
        return;
    }
    const int viewWidth = static_cast<int>(own->Rect().width);
    const int rootWidth = static_cast<int>(root->Rect().width);
    // Fractions are cut off, so 300.2 against 300.9 counts as equal and is not scaled. fitted_
    // stays false here, and the next update compares again.
    if (viewWidth == rootWidth) {
        return;
    }
    // A width between 0 and 1 is cut to 0 as well; leaving here keeps the division below from a
    // zero divisor.
    if (rootWidth == 0) {
        // The asset gives its root a width; a root without one cannot be scaled to fit.
        if (!zeroWidthLogged_) {
            zeroWidthLogged_ = true;
            engine::Log::Warning("card face: the artwork root has no width; the face is not fitted", this);
        }
        return;
    }
    // A view 150 wide over a root 200 wide gives 0.75, used on all three axes so the artwork keeps
    // its proportions.
    const float scale = own->Rect().width / root->Rect().width;
    root->SetLocalScale({scale, scale, scale});
    // Set before the handlers run, so one that asks IsFitted already reads true.
    fitted_ = true;
    rootScaleChanged_.Invoke(root->LocalScale());
    if (engine::SceneObject* mark = _sellingPriceObject.Get()) {
        mark->GetTransform().SetParent(own->Parent(), true);
    }
}

// A load still under way is not in heldIcon_ yet, so ReleaseIcon does not touch it; LoadIconAsync
// gives that handle back itself when it finds the view destroyed.
void CardView::OnDestroy() {
    ReleaseIcon();
    // The fit moved the mark out of this hierarchy; it goes with the face all the same.
    if (engine::SceneObject* mark = _sellingPriceObject.Get(); mark && !mark->IsDestroyPending()) {
        engine::SceneObject::Destroy(*mark);
    }
}

} // namespace Orrin::Game::Quillon::Battle
