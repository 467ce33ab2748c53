/*
 * Scrolls the background by writing one shared offset into every material in materials_, and swaps
 * its picture through an asynchronous load. OwnMaterial is the single way into that list, so an
 * image whose material was not made there would stand still during a scroll. A countdown drives
 * OnScrollProgress and then OnScrollEnd, which passes the news to the action given to Setup. A
 * finished load resizes the background first, since the side tiles take their size, place and
 * sprite from it.
 */
#include "game/battle/units/background/BattleBgView.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/async/CancellationToken.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/master/AssetLoadUtil.h"
#include "game/time/CountdownTimer.h"

namespace Orrin::Game::Quillon::Battle {

void BattleBgView::SetFields(engine::ui::Image* bgImage, engine::RectTransform* linkObject) {
    _bgImage = bgImage;
    _linkObject = linkObject;
}

void BattleBgView::Setup(std::function<void()> onScrollEnd) {
    onScrollEnd_ = std::move(onScrollEnd);
}

engine::RectTransform& BattleBgView::Own() const {
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(rect != nullptr,
                  "the battle background needs a rect transform: " + GetSceneObject().Name());
    return *rect;
}

// Works on a copy of the image's material, so offsets written later do not reach other users of
// the original. The caller must still set the result on the image; here it is only recorded for
// scrolling.
std::shared_ptr<engine::Material> BattleBgView::OwnMaterial(const engine::ui::Image& image) {
    auto material = std::make_shared<engine::Material>(image.MaterialCopy());
    // The scroll shows the texture again past its right edge; our materials carry the wrap that a
    // texture would carry elsewhere, so it is set here whatever the image had.
    material->wrapModeU = engine::TextureWrapMode::Repeat;
    materials_.push_back(material);
    return material;
}

void BattleBgView::OnCreate() {
    materials_.reserve(MaterialCapacity);
    if (engine::ui::Image* image = _bgImage.Get()) {
        image->SetMaterial(OwnMaterial(*image));
    }
}

void BattleBgView::OnStart() {
    engine::RectTransform& own = Own();
    // Size and position are read before the anchors change, because a size delta is relative to
    // the anchors. With both anchors at one point the delta is the size itself, so the measured
    // size can be written back directly, and the position goes last to undo any shift from the new
    // anchors and pivot.
    const engine::Vector2 size = own.Rect().Size();
    const engine::Vector3 position = own.Position();
    own.SetAnchorMin({0.5f, 0.5f});
    own.SetAnchorMax({0.5f, 0.5f});
    own.SetPivot({0.5f, 0.5f});
    own.SetSizeDelta(size);
    own.SetPosition(position);
}

void BattleBgView::OnDestroy() {
    materials_.clear();
}

void BattleBgView::StartScroll() {
    if (engine::RectTransform* link = _linkObject.Get()) {
        // Taken afresh for each scroll, as OnScrollProgress interpolates from this fixed point,
        // not from the link's current place.
        linkStartPosition_ = link->LocalPosition();
    }
    // The callbacks capture this, so the countdown runs under the view's destroy token.
    CountdownTimer::StartNew(
        ScrollDuration, DestroyCancellationToken(), [this](float progress) { OnScrollProgress(progress); },
        [this] { OnScrollEnd(); }, [] { return BattleClocks::UnitClock().DeltaTime(); });
}

void BattleBgView::OnScrollProgress(float progress) {
    textureOffset_ = {progress, 0.0f};
    // Walks the whole list on each step, so tiles added during a scroll take up the current offset
    // at the next step.
    for (const auto& material : materials_) {
        material->mainTextureOffset = textureOffset_;
    }
    if (engine::RectTransform* link = _linkObject.Get()) {
        const engine::Vector3 origin{0.0f, 0.0f, 0.0f};
        // Linear from the start to the origin: a link that began at x = 600 stands at 450 when
        // progress is 0.25 and at 0 when it is 1.
        link->SetLocalPosition(linkStartPosition_ + (origin - linkStartPosition_) * progress);
    }
}

void BattleBgView::OnScrollEnd() {
    // The materials keep (1, 0), which shows as (0, 0) for a repeating texture; the next scroll
    // starts from 0 again.
    textureOffset_ = {0.0f, 0.0f};
    // std::function throws when called empty, and Setup may not have given an action.
    if (onScrollEnd_) {
        onScrollEnd_();
    }
}

void BattleBgView::ChangeBg(int bgId) {
    ChangeBgAsync(bgId, DestroyCancellationToken()).Forget();
}

// Both parameters are taken by value, so the coroutine keeps its own copies after ChangeBg has
// returned.
engine::Task<void> BattleBgView::ChangeBgAsync(int bgId, engine::CancellationToken ct) {
    const std::string address = fmt::format(fmt::runtime(AddressFormat), bgId);
    std::shared_ptr<engine::Sprite> sprite;
    try {
        auto load = AssetLoadUtil::LoadAsync<engine::Sprite>(address, ct, true);
        sprite = co_await std::move(load);
    } catch (const engine::OperationCanceled&) {
        co_return; // the view went first
    } catch (const std::exception& error) {
        engine::Log::Error("background " + std::to_string(bgId) + " (" + address +
                               ") did not load; the background stays: " + error.what(),
                           this);
        co_return;
    }
    // Looked up only after the await, since the image may have gone while the load ran.
    engine::ui::Image* image = _bgImage.Get();
    if (!image) {
        co_return;
    }
    // The width follows the sprite's aspect, so a sprite with no height (or width) has none to give.
    const engine::Vector2 native = sprite ? sprite->PixelSize() : engine::Vector2{};
    // Written as a negated test so that a NaN size is refused as well as zero or negative ones;
    // past this point the division by height is sound.
    if (!(native.x > 0.0f && native.y > 0.0f)) {
        engine::Log::Error(fmt::format("background {} ({}) has no size ({} x {}); the background stays", bgId,
                                       address, native.x, native.y),
                           this);
        co_return;
    }
    image->SetSprite(sprite);

    engine::RectTransform& own = Own();
    // The height must be read before SetNativeSize overwrites the rectangle. That call is used
    // only to learn the aspect: with h = 600 and a native size of 2048 x 1024, w becomes 1200 and
    // the height returns to 600.
    const float h = own.Rect().height;
    const engine::Vector3 position = own.Position();
    image->SetNativeSize();
    const engine::Vector2 nativeRect = own.Rect().Size();
    const float w = h * (nativeRect.x / nativeRect.y);
    own.SetSizeDelta({w, h});
    const engine::Vector2 size{w, h};
    // A shift of exactly one width puts each tile edge to edge with the background, centred at
    // -1200 and +1200 for a width of 1200.
    CreateTile(LeftTileName, -w, size, position);
    CreateTile(RightTileName, w, size, position);
}

void BattleBgView::CreateTile(std::string_view name, float shift, engine::Vector2 size,
                              engine::Vector3 position) {
    // Made under the background, so that it moves with it, and placed on its centre first.
    engine::SceneObject& tile = engine::SceneObject::CreateUI(std::string(name), &GetSceneObject());
    engine::RectTransform& rect = *tile.GetRectTransform();
    rect.SetPosition(position);
    auto& image = tile.AddComponent<engine::ui::Image>();
    // Copies the sprite now on the background, so tiles have to be made after SetSprite.
    image.SetSprite(_bgImage.Get()->GetSprite());
    image.SetRaycastTarget(false);
    rect.SetSizeDelta(size);
    // The shift is added to the anchored position, in the parent's units, whereas the position set
    // above is in world space.
    const engine::Vector2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.x + shift, anchored.y});
    image.SetMaterial(OwnMaterial(image));
}

} // namespace Orrin::Game::Quillon::Battle
