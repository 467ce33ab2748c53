/*
 * Draws a sprite or a flat colour into the object's rect as a quad, a nine-slice or a triangle
 * fan. DrawGraphic settles the tint and the rect, leaves early when nothing would show, then
 * chooses by type; Filled goes on to DrawFilled, which hands radial fills to DrawRadial. Both fill
 * methods receive a rect already fitted to the sprite's aspect. Sprite and type changes are
 * reported to the layout because the preferred sizes are worked out from them.
 */
#include "engine/ui/Image.h"

#include <array>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

namespace {
const Rect kWholeUv(0.0f, 0.0f, 1.0f, 1.0f);

// The point where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdgePoint(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction(Mathf::Cos(radians), Mathf::Sin(radians));
    // Dividing by the larger component stretches the ray until it touches a side: 0 degrees gives
    // (1, 0.5) and 45 degrees gives the corner (1, 1). The larger component of a unit direction is
    // at least about 0.7, so the division never meets zero.
    const float reach = Mathf::Max(Mathf::Abs(direction.x), Mathf::Abs(direction.y));
    return {0.5f + direction.x * 0.5f / reach, 0.5f + direction.y * 0.5f / reach};
}
} // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares pointers, so setting the same sprite again causes no layout work.
    if (sprite == sprite_) {
        return;
    }
    sprite_ = std::move(sprite);
    LayoutSystem::MarkPreferredSizeChanged(GetSceneObject());
}

void Image::SetType(ImageType type) {
    if (type == type_) {
        return;
    }
    type_ = type;
    LayoutSystem::MarkPreferredSizeChanged(GetSceneObject());
}

void Image::SetFillAmount(float amount) {
    // DrawRadial relies on this range to keep its sweep within one full turn. The preferred size
    // does not depend on the amount, so the layout is not told.
    fillAmount_ = Mathf::Clamp01(amount);
}

Material Image::MaterialCopy() const {
    if (material_) {
        return *material_;
    }
    Material plain;
    plain.wrapModeU = TextureWrapMode::Clamp;
    plain.wrapModeV = TextureWrapMode::Clamp;
    return plain;
}

void Image::SetNativeSize() {
    if (!sprite_) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    const Vector2 size = sprite_->PixelSize();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

float Image::PreferredWidth() const {
    if (!sprite_) {
        return 0.0f;
    }
    // A sliced sprite asks only for room for its borders, since its middle can shrink away:
    // borders of 12 and 8 give 20, whatever the sprite's pixel width. Without a border the pixel
    // size counts.
    return type_ == ImageType::Sliced && sprite_->HasBorder() ? sprite_->Border().x + sprite_->Border().z
                                                              : sprite_->PixelSize().x;
}

float Image::PreferredHeight() const {
    if (!sprite_) {
        return 0.0f;
    }
    return type_ == ImageType::Sliced && sprite_->HasBorder() ? sprite_->Border().y + sprite_->Border().w
                                                              : sprite_->PixelSize().y;
}

void Image::DrawGraphic(Renderer& renderer, const Canvas& canvas, float alpha) {
    Color tint = GetColor();
    if (material_) {
        tint = tint * material_->color;
    }
    tint.a = tint.a * alpha;
    // Written as a negated comparison so that a NaN alpha also ends here; the size test below
    // works the same way and keeps zero out of the later divisions by width and height.
    if (!(tint.a > 0.0f)) {
        return;
    }
    Rect local = GetRectTransform().Rect();
    if (!(local.width > 0.0f) || !(local.height > 0.0f)) {
        return;
    }
    const Texture* texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : kWholeUv;
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
        const Vector2 pixels = sprite_->PixelSize();
        if (pixels.x > 0.0f && pixels.y > 0.0f) {
            const float spriteAspect = pixels.x / pixels.y;
            const float rectAspect = local.width / local.height;
            // A 200x100 sprite in a 100x100 rect has aspect 2 against 1, so the width is kept, the
            // height becomes 50 and the rect moves up by 25 to stay centred.
            if (spriteAspect > rectAspect) {
                const float height = local.width / spriteAspect;
                local = Rect(local.x, local.y + (local.height - height) * 0.5f, local.width, height);
            } else {
                const float width = local.height * spriteAspect;
                local = Rect(local.x + (local.width - width) * 0.5f, local.y, width, local.height);
            }
        }
    }
    switch (type_) {
    case ImageType::Sliced:
        if (sprite_ && sprite_->HasBorder()) {
            // Borders keep their size in canvas units, so they scale with the canvas.
            const Rect bounds = ScreenBounds(canvas, local);
            // The last argument is the number of screen units per canvas unit: a rect 100 wide
            // that covers 200 on screen gives 2.
            renderer.DrawSpriteSliced(*sprite_, bounds, tint, bounds.width / local.width);
            return;
        }
        // A sliced image without a sprite or border ends as the plain quad below.
        break;
    case ImageType::Filled:
        DrawFilled(renderer, canvas, local, tint);
        return;
    case ImageType::Simple:
        // Only this path uses the material's offset and wrap modes; the other paths take just its
        // colour. The offset is read at each draw, so a change to a shared material shows without
        // a call to the image.
        if (material_ && texture) {
            const Vector2 offset = material_->mainTextureOffset;
            renderer.DrawQuadWrapped(ScreenQuad(canvas, local), *texture, uv,
                                     Rect(offset.x, offset.y, 1.0f, 1.0f), tint, material_->wrapModeU,
                                     material_->wrapModeV);
            return;
        }
        break;
    }
    renderer.DrawQuad(ScreenQuad(canvas, local), texture, uv, tint);
}

void Image::DrawFilled(Renderer& renderer, const Canvas& canvas, const Rect& local, Color tint) {
    if (!(fillAmount_ > 0.0f)) {
        return;
    }
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(renderer, canvas, local, tint);
        return;
    }
    const Texture* texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : kWholeUv;
    // The kept share of the rect and of the uv rect, from the origin edge.
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const bool fromFar = fillOrigin_ == 1;
    // Filling 0.25 from the far edge keeps 0.75 to 1: a rect 200 wide draws its last 50. The uv
    // rect is cut by the same shares, so the sprite is cropped rather than squeezed.
    const float from = fromFar ? 1.0f - fillAmount_ : 0.0f;
    const float to = fromFar ? 1.0f : fillAmount_;
    Rect part = local;
    Rect partUv = uv;
    if (horizontal) {
        part = Rect(local.x + local.width * from, local.y, local.width * (to - from), local.height);
        partUv = Rect(uv.x + uv.width * from, uv.y, uv.width * (to - from), uv.height);
    } else {
        part = Rect(local.x, local.y + local.height * from, local.width, local.height * (to - from));
        partUv = Rect(uv.x, uv.y + uv.height * from, uv.width, uv.height * (to - from));
    }
    renderer.DrawQuad(ScreenQuad(canvas, part), texture, partUv, tint);
}

void Image::DrawRadial(Renderer& renderer, const Canvas& canvas, const Rect& local, Color tint) {
    static constexpr std::array<float, 4> kStartDegrees{-90.0f, 0.0f, 90.0f,
                                                        180.0f}; // bottom, right, top, left
    // The origin is stored unchecked, so it is clamped here before it indexes the table.
    const float start = kStartDegrees[static_cast<std::size_t>(Mathf::Clamp(fillOrigin_, 0, 3))];
    // Angles grow counter-clockwise, from right towards top, so a clockwise sweep counts down.
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 360.0f;
    // Between two square corners the edge is straight, so a fan through every corner the sweep
    // passes (45 degrees off each start side, then every 90) is exact.
    std::vector<float> travel{0.0f};
    // The strict comparison keeps a corner that equals the sweep from being added twice. A fill of
    // 0.5 gives 0, 45, 135, 180; a full one ends at 360, back on the starting point.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f) {
        travel.push_back(corner);
    }
    travel.push_back(sweep);

    const Texture* texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : kWholeUv;
    const Quad quad = ScreenQuad(canvas, local);
    auto vertexAt = [&](Vector2 unit) {
        return RenderVertex{quad.At(unit.x, unit.y),
                            Vector2(uv.x + uv.width * unit.x, uv.y + uv.height * unit.y), tint};
    };
    // Vertex 0 is the centre shared by all triangles; the edge points follow in sweep order, so
    // four of them make three triangles.
    std::vector<RenderVertex> vertices{vertexAt({0.5f, 0.5f})};
    for (float t : travel) {
        vertices.push_back(vertexAt(SquareEdgePoint(start + direction * t)));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer.DrawGeometry(texture, vertices, indices);
}

} // namespace engine::ui
