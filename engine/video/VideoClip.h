#pragma once
// A clip for the VideoPlayer: a duration and a drawn animation instead of decoded frames. Each
// layer is a sprite (given, or named by a catalogue address for the drawing code to resolve) with
// a base placement and colour, and curves (AnimationClip's) that move, scale, turn and fade it over
// the clip's time. Placement is in pixels of the clip's frame (frameSize, origin at its centre,
// y-up); scale multiplies the sprite's pixel size. Layers draw in list order, the last on top.
// Made in code and shared as std::shared_ptr<const VideoClip>; an Asset, so the catalogue can
// hand it out by address.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Sprite;

struct VideoLayer {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    std::string spriteAddress; // used when sprite is null
    Vector3 position;          // x, y in frame pixels; z unused by drawing
    Vector3 scale = Vector3::One();
    float rotation = 0.0f; // degrees, counter-clockwise
    Color color = Color::White();
    // Position, scale, rotation.z and colour/alpha curves replace the base values they drive.
    std::vector<AnimationCurveBinding> curves;
};

// One layer as drawn at a moment of the clip.
struct VideoLayerState {
    const VideoLayer* layer = nullptr; // the clip's layer (name, sprite, address)
    Vector3 position;
    Vector3 scale = Vector3::One();
    float rotation = 0.0f;
    Color color = Color::White();
};

class VideoClip : public Asset {
public:
    float duration = 1.0f;               // seconds
    float frameRate = 30.0f;             // frames per second, for frame numbers only
    Vector2 frameSize{1080.0f, 1920.0f}; // pixels of the frame the layers are placed in
    Color background = Color::Black();
    std::vector<VideoLayer> layers;

    // `time` in seconds, clamped to 0..duration.
    std::vector<VideoLayerState> Sample(float time) const;
    // Whole frames in the clip (at least 1).
    long FrameCount() const;
};

} // namespace engine
