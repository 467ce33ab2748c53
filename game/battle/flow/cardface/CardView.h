#pragma once
// The component at the top of a card face asset. It shows the card (icon, level or the maximum
// level badge, damage, price), switches the focus frame, the keep mark and the selling-price mark,
// and fits its artwork root to its own rectangle once: while the two widths differ (whole numbers)
// it scales the root by view width / root width, reports the scale and moves the selling-price
// mark out beside the face, unscaled from then on. Its fields are set by CardTemplate; the icon's
// load handle is this view's and given back when it is destroyed, with the moved-out mark.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "game/battle/flow/cardface/CardImageSlot.h"
#include "game/battle/flow/cardface/CardTextSlot.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
namespace engine::ui {
class ContentSizeFitter;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class CardView final : public engine::Component {
public:
    static constexpr std::size_t ImageCount = static_cast<std::size_t>(CardImageSlot::Count);
    static constexpr std::size_t TextCount = static_cast<std::size_t>(CardTextSlot::Count);
    static constexpr std::string_view LevelCaption = "Lv";
    // The level, damage and price formats, applied to the card's values.
    static std::string LevelText(int level);
    static std::string DamageText(int damage);
    static std::string PriceText(int price);

    // Texts and the level badges now; the icon (a sprite by address) when its load completes,
    // sized to its native size. The load ends with this view.
    void Setup(const std::string& iconSpriteLabel, int level, int damage, int price, bool isMax);

    // Moves this face under `parent` (its placement not kept), as its first child, stretched over it.
    void SetParent(engine::RectTransform* parent, bool worldPositionStays);
    // Moves `object` under the artwork root (its placement not kept); nothing for null.
    void AddObjectToRoot(engine::SceneObject* object);
    void SetFocus(bool visible);
    void SetKeepVisible(bool visible);
    // Without a selling-price mark nothing happens; with one, the price layout is rebuilt at once.
    void SetSellingPriceVisible(bool visible);

    // Raised once, when the fit scales the root, with the root's new local scale.
    [[nodiscard]] engine::Subscription OnRootScaleChanged(std::function<void(engine::Vector3)> handler) {
        return rootScaleChanged_.Add(std::move(handler));
    }
    bool IsFitted() const { return fitted_; }

    // The template's fields. Marks and badges may be null (absent from the asset).
    void SetFields(engine::RectTransform& root, const std::array<engine::ui::Image*, ImageCount>& images,
                   const std::array<engine::ui::Text*, TextCount>& texts,
                   std::vector<engine::ui::ContentSizeFitter*> contentSizeFitters,
                   engine::SceneObject* sellingPriceObject, engine::SceneObject* keepObject,
                   engine::SceneObject* levelObject, engine::SceneObject* levelMaxObject);

    engine::RectTransform* Root() const { return _root.Get(); }
    engine::ui::Image* GetImage(CardImageSlot slot) const;
    engine::ui::Text* GetText(CardTextSlot slot) const;
    engine::SceneObject* SellingPriceObject() const { return _sellingPriceObject.Get(); }
    engine::SceneObject* KeepObject() const { return _keepObject.Get(); }
    engine::SceneObject* LevelObject() const { return _levelObject.Get(); }
    engine::SceneObject* LevelMaxObject() const { return _levelMaxObject.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Task<void> LoadIconAsync(std::string label, engine::CancellationToken ct);
    void FitRoot();
    void ReleaseIcon();

    engine::Ref<engine::RectTransform> _root;
    std::array<engine::Ref<engine::ui::Image>, ImageCount> _images;
    std::array<engine::Ref<engine::ui::Text>, TextCount> _texts;
    std::vector<engine::Ref<engine::ui::ContentSizeFitter>> _contentSizeFitters;
    engine::Ref<engine::SceneObject> _sellingPriceObject;
    engine::Ref<engine::SceneObject> _keepObject;
    engine::Ref<engine::SceneObject> _levelObject;
    engine::Ref<engine::SceneObject> _levelMaxObject;

    engine::Ref<engine::RectTransform> rectTransform_;
    bool fitted_ = false;
    bool zeroWidthLogged_ = false;
    std::string heldIcon_; // the address whose load handle this view holds; empty for none
    engine::Callback<engine::Vector3> rootScaleChanged_;
};

} // namespace Orrin::Game::Quillon::Battle
