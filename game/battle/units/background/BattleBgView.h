#pragma once
// The battle background on the main canvas: one wide image of the world with a copy on each side,
// whose textures scroll one texture width over each 1.5 s walk on the unit clock (frozen while the
// clock is paused), and an optional link object that the first scroll carries to the background's
// origin. The view owns the materials it makes (one per image, so each scrolls its own texture);
// the image, the link object and the tiles belong to the scene. MainCanvas holds the view.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
struct Material;
class RectTransform;
} // namespace engine
namespace engine::ui {
class Image;
}

namespace Orrin::Game::Quillon::Battle {

class BattleBgView final : public engine::Component {
public:
    static constexpr float ScrollDuration = 1.5f;                         // seconds of unit-clock time
    static constexpr std::string_view AddressFormat = "art/battle_bg_{}"; // takes the background id
    static constexpr std::string_view LeftTileName = "BgTileLeft";
    static constexpr std::string_view RightTileName = "BgTileRight";
    static constexpr int MaterialCapacity = 3;

    // The action run when a scroll has run its course (empty: none).
    void Setup(std::function<void()> onScrollEnd);
    // Scrolls every image's texture by one width over ScrollDuration; the link object, when set,
    // moves to the origin over the same time.
    void StartScroll();
    // Loads background `bgId` and shows it at the present height with its own aspect, with a copy
    // on each side; runs on without being awaited and ends with the view. A failed load, or a
    // sprite with no size, logs one line and leaves the background as it was.
    void ChangeBg(int bgId);

    engine::ui::Image* BgImage() const { return _bgImage.Get(); }
    engine::RectTransform* LinkObject() const { return _linkObject.Get(); }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials_; }
    engine::Vector2 TextureOffset() const { return textureOffset_; }

    // The template's fields; the link object may be null.
    void SetFields(engine::ui::Image* bgImage, engine::RectTransform* linkObject);

protected:
    void OnCreate() override;  // gives the image a material of its own
    void OnStart() override;   // centres the rectangle on its anchor, where it stands
    void OnDestroy() override; // lets the materials go

private:
    engine::Task<void> ChangeBgAsync(int bgId, engine::CancellationToken ct);
    void OnScrollProgress(float progress);
    void OnScrollEnd();
    void CreateTile(std::string_view name, float shift, engine::Vector2 size, engine::Vector3 position);
    std::shared_ptr<engine::Material> OwnMaterial(const engine::ui::Image& image);
    engine::RectTransform& Own() const;

    engine::Ref<engine::ui::Image> _bgImage;
    engine::Ref<engine::RectTransform> _linkObject; // optional
    std::vector<std::shared_ptr<engine::Material>> materials_;
    engine::Vector2 textureOffset_;
    std::function<void()> onScrollEnd_;
    engine::Vector3 linkStartPosition_;
};

} // namespace Orrin::Game::Quillon::Battle
