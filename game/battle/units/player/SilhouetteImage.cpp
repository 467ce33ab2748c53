/*
 * Keeps an overlay image showing the white copy of whatever sprite its source image shows. Each
 * late update compares the source's sprite with the last one followed, and only a change leads to
 * a lookup in the list of finished copies, or to a new copy if there is none. Prepare fills that
 * same list in advance.
 */
#include "game/battle/units/player/SilhouetteImage.h"

#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Orrin::Game::Quillon::Battle {

std::shared_ptr<const engine::Sprite>
SilhouetteImage::WhiteSilhouetteOf(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!sprite || !sprite->GetTexture()) {
        return nullptr;
    }
    const engine::Image pixels = sprite->GetTexture()->ToImage();
    const engine::Rect rect = sprite->TextureRect();
    // The corner is rounded down and the size to the nearest pixel: x 10.4 with width 31.6 copies
    // 32 columns from column 10.
    const int left = static_cast<int>(std::floor(rect.x));
    const int bottom = static_cast<int>(std::floor(rect.y));
    const int width = static_cast<int>(std::round(rect.width));
    const int height = static_cast<int>(std::round(rect.height));
    engine::Image white(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rounding can carry the area past the texture's edge; such pixels are skipped and not
            // read.
            if (!pixels.Contains(left + x, bottom + y)) {
                continue;
            }
            const engine::Rgba8 from = pixels.At(left + x, bottom + y);
            white.At(x, y) = engine::Rgba8{255, 255, 255, from.a};
        }
    }
    auto texture = engine::Texture::FromImage(white, sprite->Name() + "#silhouette");
    return std::make_shared<engine::Sprite>(
        texture, engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
        sprite->Pivot(), sprite->PixelsPerUnit(), sprite->Border(), sprite->Name() + "#silhouette");
}

void SilhouetteImage::Prepare(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (sprite) {
        SilhouetteFor(sprite);
    }
}

const std::shared_ptr<const engine::Sprite>&
SilhouetteImage::SilhouetteFor(const std::shared_ptr<const engine::Sprite>& sprite) {
    // Sprites are matched by pointer. The list also owns each source sprite, so its address cannot
    // be reused by another sprite while the entry exists.
    for (const auto& [source, silhouette] : made_) {
        if (source == sprite) {
            return silhouette;
        }
    }
    // A null result, from a sprite without a texture, is stored as well, so it is not tried again
    // every time.
    made_.emplace_back(sprite, WhiteSilhouetteOf(sprite));
    // Refers into the vector, so it holds only until the next silhouette is added; Follow uses it
    // at once.
    return made_.back().second;
}

void SilhouetteImage::OnCreate() {
    Follow();
}

void SilhouetteImage::OnLateUpdate() {
    Follow();
}

void SilhouetteImage::Follow() {
    engine::ui::Image* source = source_.Get();
    engine::ui::Image* own = GetSceneObject().GetComponent<engine::ui::Image>();
    // Returns without setting followed_, so the next late update tries again.
    if (source == nullptr || own == nullptr) {
        return;
    }
    const std::shared_ptr<const engine::Sprite>& sprite = source->GetSprite();
    // The flag tells "never followed" from "following a null sprite". Without it, a source that
    // starts with no sprite would match the empty shownSource_ and this image would never be
    // cleared.
    if (followed_ && sprite == shownSource_) {
        return;
    }
    followed_ = true;
    shownSource_ = sprite;
    own->SetSprite(sprite ? SilhouetteFor(sprite) : nullptr);
}

} // namespace Orrin::Game::Quillon::Battle
