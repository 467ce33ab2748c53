/*
 * Draws a player's current layers as a render layer, either over the whole canvas or into the
 * target object's rect. Attach registers it with the current render system; each Render then finds
 * the quad to fill, clips to it, paints the background and maps every layer's sprite from frame
 * pixels into it. Sprites named by address are loaded on first use and kept with their catalogue
 * handles until ForgetSprites, which has to run before the clip that owns the layers is let go.
 */
#include "engine/video/VideoScreen.h"

#include <algorithm>
#include <array>

#include "engine/assets/Assets.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {
// The nearest enabled canvas on the object or above it, as a graphic there would find it.
const ui::Canvas* CanvasAbove(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const ui::Canvas* canvas : at->GetComponents<ui::Canvas>()) {
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}
} // namespace

VideoScreen::VideoScreen(VideoPlayer& player) : player_(player) {}

VideoScreen::~VideoScreen() {
    Detach();
    ForgetSprites();
}

// A target rect without an enabled canvas above falls back to the player's order, though Placement
// then draws nothing.
int VideoScreen::SortingOrder() const {
    const SceneObject& target = player_.TargetObject();
    if (target.GetRectTransform()) {
        if (const ui::Canvas* canvas = CanvasAbove(target)) {
            return canvas->EffectiveSortingOrder();
        }
    }
    return player_.SortingOrder();
}

void VideoScreen::Attach() {
    RenderSystem* system = RenderSystem::Current();
    // The player calls this at every advance, so an unchanged system costs one comparison. A
    // changed one drops the old registration before making the new.
    if (system == attachedTo_) {
        return;
    }
    registration_.Dispose();
    attachedTo_ = system;
    if (system) {
        registration_ = system->AddLayer(*this);
    }
}

void VideoScreen::Detach() {
    registration_.Dispose();
    attachedTo_ = nullptr;
}

// Entries are keyed by layer pointer, so they must not survive into another clip, whose layers
// could reuse the same memory.
void VideoScreen::ForgetSprites() {
    for (const Resolved& entry : resolved_) {
        // The catalogue may have been reset meanwhile (tests do); then there is nothing to give back.
        if (entry.holdsHandle && Assets::HandleCount(entry.address) > 0) {
            Assets::Release(entry.address);
        }
    }
    resolved_.clear();
}

const Sprite* VideoScreen::SpriteOf(const VideoLayer& layer) {
    if (layer.sprite) {
        return layer.sprite.get();
    }
    if (layer.spriteAddress.empty()) {
        return nullptr;
    }
    for (const Resolved& entry : resolved_) {
        // Matched by layer and not by address: two layers naming the same sprite each load it and
        // each hold a handle.
        if (entry.layer == &layer) {
            return entry.sprite.get();
        }
    }
    // A failed load has logged its one line; the layer then stays empty rather than retrying
    // (and logging) every frame.
    auto loaded = Assets::WaitForCompletion<Sprite>(layer.spriteAddress);
    std::shared_ptr<const Sprite> sprite = loaded ? loaded.Value() : nullptr;
    // The failed load is stored too, with a null sprite and no handle to release.
    resolved_.push_back({&layer, layer.spriteAddress, sprite, loaded.Ok()});
    return resolved_.back().sprite.get();
}

// Finds the screen quad the frame fills and the opacity over it; false means there is nothing to
// draw into. Without a RectTransform that is the whole canvas at full opacity.
bool VideoScreen::Placement(const Renderer& renderer, Quad& quad, float& alpha) const {
    const SceneObject& target = player_.TargetObject();
    const RectTransform* rect = target.GetRectTransform();
    if (!rect) {
        const Vector2 size = renderer.CanvasSize();
        quad = Quad::FromRect(Rect(0.0f, 0.0f, size.x, size.y));
        alpha = 1.0f;
        return true;
    }
    const ui::Canvas* canvas = CanvasAbove(target);
    if (!canvas || !canvas->IsActiveAndEnabled() || !target.ActiveInHierarchy()) {
        return false;
    }
    std::array<Vector3, 4> corners; // bottom-left, top-left, top-right, bottom-right
    rect->GetWorldCorners(corners);
    // Corners 1 and 3 swap places because the quad runs bottom-left, bottom-right, top-right,
    // top-left, the same order Render uses for its sprites.
    quad.corners = {canvas->WorldToScreen(corners[0]), canvas->WorldToScreen(corners[3]),
                    canvas->WorldToScreen(corners[2]), canvas->WorldToScreen(corners[1])};
    alpha = ui::CanvasGroup::AlphaAt(target);
    return true;
}

void VideoScreen::Render(Renderer& renderer) {
    const std::shared_ptr<const VideoClip>& clip = player_.Clip();
    if (!clip || !player_.HasFrame() || !player_.IsActiveAndEnabled()) {
        return;
    }
    Quad screen;
    float alpha = 1.0f;
    // Written as a negated comparison so that a NaN is rejected along with 0 and negative values;
    // the frame size and tint tests below do the same.
    if (!Placement(renderer, screen, alpha) || !(alpha > 0.0f)) {
        return;
    }
    const Vector2 frame = clip->frameSize;
    // The frame size is a divisor in the mapping below.
    if (!(frame.x > 0.0f) || !(frame.y > 0.0f)) {
        return;
    }
    // The clip rect is axis-aligned, so it takes the bounds of the four corners, which may be
    // turned or mirrored.
    Vector2 low = screen.corners[0];
    Vector2 high = low;
    for (const Vector2& corner : screen.corners) {
        low = {Mathf::Min(low.x, corner.x), Mathf::Min(low.y, corner.y)};
        high = {Mathf::Max(high.x, corner.x), Mathf::Max(high.y, corner.y)};
    }
    // The frame shows nothing outside its rect, as a decoded video would not.
    renderer.PushClipRect(Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    Color background = clip->background;
    background.a *= alpha;
    if (background.a > 0.0f) {
        renderer.DrawQuad(screen, nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f), background);
    }
    // A frame pixel (centre origin, y-up) to the screen: 0..1 across the frame, then into the quad.
    auto place = [&](Vector2 framePoint) {
        // In a 1080 by 1920 frame, (0, 0) maps to (0.5, 0.5), the middle, and (-540, 960) to (0,
        // 1), the top left.
        return screen.At(framePoint.x / frame.x + 0.5f, framePoint.y / frame.y + 0.5f);
    };
    for (const VideoLayerState& state : player_.CurrentLayers()) {
        const Sprite* sprite = state.layer ? SpriteOf(*state.layer) : nullptr;
        Color tint = state.color;
        tint.a *= alpha;
        if (!sprite || !(tint.a > 0.0f)) {
            continue;
        }
        const Vector2 pixels = sprite->PixelSize();
        const float width = pixels.x * state.scale.x;
        const float height = pixels.y * state.scale.y;
        // Puts the pivot at the local origin, so the turn below goes around it. A sprite 100
        // pixels wide at scale 2 with pivot x 0.5 spans -100 to 100.
        const float left = -sprite->Pivot().x * width;
        const float bottom = -sprite->Pivot().y * height;
        const float radians = state.rotation * Mathf::Deg2Rad;
        const float cosine = Mathf::Cos(radians);
        const float sine = Mathf::Sin(radians);
        const Vector2 local[4] = {
            {left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}};
        Quad quad;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2 turned(local[i].x * cosine - local[i].y * sine,
                                 local[i].x * sine + local[i].y * cosine);
            // Turned and moved in frame pixels before mapping, so a target rect of other
            // proportions stretches the finished picture as a whole.
            quad.corners[i] = place({state.position.x + turned.x, state.position.y + turned.y});
        }
        renderer.DrawQuad(quad, sprite->GetTexture().get(), sprite->UvRect(), tint);
    }
    // Balances the push above; the loop skips layers with continue, so every path past the push
    // gets here.
    renderer.PopClipRect();
}

} // namespace engine
