#pragma once
// Camera maths that the camera itself does not offer: the field of view from the height of the view
// at the near plane, and an off-centre (off-axis) perspective projection. Stateless; the camera is
// the caller's. A request that would write inf or NaN is refused with one error log line.
namespace engine {
class Camera;
}

namespace KestrelFramework::Fw {

class CameraUtility {
public:
    // near * tan(fov / 2) * 2, the fov in degrees.
    static float GetNearPlaneHeight(const engine::Camera& camera);
    // Sets the vertical field of view so that the view is `height` tall at the near plane. False,
    // with the field of view unchanged, when the result is not a number (zero height at near 0).
    static bool SetNearPlaneHeight(engine::Camera& camera, float height);
    // Overrides the projection with the frustum whose near plane spans left..right, bottom..top at
    // distance `near`. A degenerate frustum (left == right, bottom == top or near == far, or any
    // element that comes out inf or NaN) leaves the projection as it was and answers false.
    static bool SetOffCenterProjection(engine::Camera& camera, float left, float right, float bottom,
                                       float top, float near, float far);
};

} // namespace KestrelFramework::Fw
