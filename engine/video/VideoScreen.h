#pragma once
// What a VideoPlayer shows: an IRenderLayer drawing the player's sampled layers each frame the
// player has a frame (playing, paused, or finished on its last frame). Full screen, at the
// player's sorting order, when the player's target has no RectTransform; into the target's rect,
// at the order of the canvas above it, with its canvas-group alpha, when it has one. Clip-frame
// pixels (centre origin, y-up) are stretched onto the screen or rect; the clip's background
// fills it first. Sprites named by address are loaded through Assets once per layer, the first
// time they are drawn, and their handles given back when the clip changes or the player goes.
// Owned by its VideoPlayer, which keeps it registered with the current RenderSystem.
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/Quad.h"

namespace engine {

class RenderSystem;
class Sprite;
class VideoPlayer;
struct VideoLayer;

class VideoScreen final : public IRenderLayer {
public:
    explicit VideoScreen(VideoPlayer& player);
    ~VideoScreen() override;
    VideoScreen(const VideoScreen&) = delete;
    VideoScreen& operator=(const VideoScreen&) = delete;

    int SortingOrder() const override;
    void Render(Renderer& renderer) override;

    // Registers with RenderSystem::Current() when it is not registered there yet; Detach leaves.
    void Attach();
    void Detach();
    bool IsAttached() const { return attachedTo_ != nullptr; }
    // Gives back the sprites loaded by address (the clip changed).
    void ForgetSprites();

private:
    struct Resolved {
        const VideoLayer* layer;
        std::string address;
        std::shared_ptr<const Sprite> sprite; // null when the load failed (not tried again)
        bool holdsHandle;
    };
    const Sprite* SpriteOf(const VideoLayer& layer);
    // Where the frame goes, in canvas pixels, and the alpha over it; false: nothing to draw on.
    bool Placement(const Renderer& renderer, Quad& quad, float& alpha) const;

    VideoPlayer& player_;
    std::vector<Resolved> resolved_; // in the order first drawn
    RenderSystem* attachedTo_ = nullptr;
    Subscription registration_;
};

} // namespace engine
