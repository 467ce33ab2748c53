/*
 * Converts between the field of view and the height of the view at the near plane, and builds
 * off-centre projections. The two height functions are inverses, both working on half the height
 * and half the angle. The setters compute their result first, test it, and write to the camera
 * only when it passes, so a refusal changes nothing.
 */
#include "framework/util/CameraUtility.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"

namespace KestrelFramework::Fw {

using engine::Mathf;

float CameraUtility::GetNearPlaneHeight(const engine::Camera& camera) {
    // The factor 0.017453292 turns degrees into radians. A near plane at 0.5 with a 90 degree
    // field gives 0.5 * tan(45) * 2 = 1.
    return camera.NearClipPlane() * Mathf::Tan(camera.FieldOfView() * 0.017453292f * 0.5f) * 2.0f;
}

bool CameraUtility::SetNearPlaneHeight(engine::Camera& camera, float height) {
    // The same example backwards: height 1 at near 0.5 gives atan(1), 45 degrees, doubled to 90.
    float fov = Mathf::Atan(height * 0.5f / camera.NearClipPlane()) * 57.29578f * 2.0f;
    if (!std::isfinite(fov)) {
        engine::Log::Error(
            fmt::format("SetNearPlaneHeight: height {} at near plane {} gives no field of view; "
                        "it stays {}",
                        height, camera.NearClipPlane(), camera.FieldOfView()),
            &camera);
        return false;
    }
    camera.SetFieldOfView(fov);
    return true;
}

bool CameraUtility::SetOffCenterProjection(engine::Camera& camera, float left, float right, float bottom,
                                           float top, float near, float far) {
    // The third column holds the sideways shift, which is 0 for symmetric bounds. With left -1,
    // right 3 and near 1 the first row is 0.5, 0, 0.5, 0.
    const engine::Matrix4x4 projection = engine::Matrix4x4::FromRows(
        {2.0f * near / (right - left), 0.0f, (right + left) / (right - left), 0.0f},
        {0.0f, 2.0f * near / (top - bottom), (top + bottom) / (top - bottom), 0.0f},
        {0.0f, 0.0f, -(far + near) / (far - near), -2.0f * far * near / (far - near)},
        {0.0f, 0.0f, -1.0f, 0.0f});
    // A zero span divides by zero (inf, or NaN for 0 / 0); an enormous one can overflow. Either would
    // poison every point drawn through the camera, so the old projection is kept.
    bool finite = left != right && bottom != top && near != far;
    for (float element : projection.m) {
        finite = finite && std::isfinite(element);
    }
    if (!finite) {
        engine::Log::Error(
            fmt::format("SetOffCenterProjection: degenerate frustum left {} right {} bottom {} top {} "
                        "near {} far {}; the projection is unchanged",
                        left, right, bottom, top, near, far),
            &camera);
        return false;
    }
    camera.SetProjectionMatrix(projection);
    return true;
}

} // namespace KestrelFramework::Fw
