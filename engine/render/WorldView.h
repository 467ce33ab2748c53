#pragma once
// One camera's mapping from world space to canvas pixels for the frame being drawn: what a
// Renderable gets in Draw. Built by the RenderSystem from the camera, or by a canvas for the
// renderables it draws itself (Renderable::DrawsWithCanvas); a plain value.
#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct WorldView {
    Matrix4x4 worldToClip;
    Matrix4x4 worldToCamera;
    Rect pixelRect;     // the camera's rect in canvas pixels
    float alpha = 1.0f; // a canvas's group alpha over what it draws (multiplied in); 1 for cameras

    // Canvas pixels (y-up) of a world point; empty behind a perspective camera (clip w <= 0).
    std::optional<Vector2> ToCanvas(Vector3 world) const {
        const Vector4 clip = worldToClip * Vector4(world.x, world.y, world.z, 1.0f);
        if (!(clip.w > 0.0f)) {
            return std::nullopt;
        }
        const float x = (clip.x / clip.w + 1.0f) / 2.0f;
        const float y = (clip.y / clip.w + 1.0f) / 2.0f;
        return Vector2(pixelRect.x + x * pixelRect.width, pixelRect.y + y * pixelRect.height);
    }
    // Distance in front of the camera (larger is farther).
    float Depth(Vector3 world) const { return -worldToCamera.MultiplyPoint3x4(world).z; }
};

} // namespace engine
