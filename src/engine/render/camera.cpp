/*
 * Picks the camera that the screen shows, and derives view, projection and viewport positions from
 * its object and lens settings.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    // Of equal depths the first listed wins.
    for (Camera* camera : AllRunning())
        if (!camera->target && (!main || camera->depth > main->depth))
            main = camera;
    return main;
}

void Camera::Render() {
    if (Renderer* renderer = Renderer::Current(); renderer && target)
        renderer->DrawCamera(*this, target);
}

Mat4 Camera::ViewMatrix() const {
    const Object& eye = GetObject();
    // The inverse of the object's placement: a point is moved by the negated position first, then
    // turned back.
    return glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec2 screen(Runtime::Current().ScreenSize());
    const Vec4 clip = ProjectionMatrix(screen.x / screen.y) * ViewMatrix() * Vec4(point, 1);
    // The projection puts the view's z in w. Behind the camera it is negative and flips x and y,
    // so check z first.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

} // namespace Engine
