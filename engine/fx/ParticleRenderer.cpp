/*
 * Turns the particles of the ParticleSystem on the same object into textured quads, submitted in
 * list order. Each quad is laid out in world space, flat in x and y at the particle's z, and then
 * projected corner by corner through the view, so it does not turn towards the camera. A generated
 * sprite is used when none is set.
 */
#include "engine/fx/ParticleRenderer.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr int kDotPixels = 64;

std::shared_ptr<const Sprite> MakeSoftDot() {
    ArtCanvas canvas(kDotPixels, kDotPixels);
    const float half = static_cast<float>(kDotPixels) / 2.0f;
    ArtShape disc;
    disc.kind = ArtShape::Kind::Ellipse;
    disc.center = {half, half};
    disc.size = {half, half};
    ArtLayerStyle style;
    style.fill.kind = ArtPaint::Kind::Radial;
    style.fill.from = {half, half};
    // The gradient's radius is half the image, so alpha reaches 0 at 32 pixels from the centre,
    // just where the image ends.
    style.fill.radius = half;
    // A plateau in the middle, so a small dot still reads as its colour, then a soft fall-off.
    style.fill.stops = {{0.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                        {0.35f, Color(1.0f, 1.0f, 1.0f, 0.9f)},
                        {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    canvas.Draw(disc, style);
    auto texture = Texture::FromImage(canvas.ToImage(), "particle dot");
    return std::make_shared<Sprite>(
        std::move(texture), Rect(0.0f, 0.0f, static_cast<float>(kDotPixels), static_cast<float>(kDotPixels)),
        Vector2(0.5f, 0.5f), static_cast<float>(kDotPixels), Vector4(), "particle dot");
}
} // namespace

const std::shared_ptr<const Sprite>& ParticleRenderer::SoftDot() {
    static const std::shared_ptr<const Sprite> dot = MakeSoftDot();
    return dot;
}

// Looked up at each call and not kept, so moving the object under or out of a canvas needs no
// notice here.
bool ParticleRenderer::DrawsWithCanvas() const {
    return GetSceneObject().GetComponentInParent<ui::Canvas>(true) != nullptr;
}

void ParticleRenderer::Draw(Renderer& renderer, const WorldView& view) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return;
    }
    const Sprite& sprite = sprite_ ? *sprite_ : *SoftDot();
    const Texture* texture = sprite.GetTexture().get();
    const Rect uv = sprite.UvRect();
    const Vector2 pixels = sprite.PixelSize();
    // A 64 x 32 sprite gives 0.5, so a particle of size 2 is 2 wide and 1 high. A sprite of no
    // width counts as square.
    const float aspect = pixels.x > 0.0f ? pixels.y / pixels.x : 1.0f;
    const Vector2 pivot = sprite.Pivot();
    for (const Particle& particle : system->Particles()) {
        Color tint = particle.color * color_;
        tint.a = tint.a * view.alpha;
        // Written as "not greater than zero" so that a NaN alpha or size is skipped too.
        if (!(tint.a > 0.0f) || !(particle.size > 0.0f)) {
            continue;
        }
        const float width = particle.size;
        const float height = particle.size * aspect;
        // The pivot is a fraction of the quad: with pivot 0.5, width 2 and position 10, it spans 9
        // to 11.
        const float left = particle.position.x - pivot.x * width;
        const float bottom = particle.position.y - pivot.y * height;
        const float z = particle.position.z;
        // Counter-clockwise from the bottom left. The same index fills the quad, so this order
        // decides which corner gets which part of the sprite.
        const Vector3 corners[4] = {{left, bottom, z},
                                    {left + width, bottom, z},
                                    {left + width, bottom + height, z},
                                    {left, bottom + height, z}};
        Quad quad;
        bool visible = true;
        for (std::size_t i = 0; i < 4 && visible; ++i) {
            const auto canvas = view.ToCanvas(corners[i]);
            visible = canvas.has_value(); // partly behind a perspective camera: skipped
            if (visible) {
                quad.corners[i] = *canvas;
            }
        }
        if (visible) {
            renderer.DrawQuad(quad, texture, uv, tint);
        }
    }
}

} // namespace engine
