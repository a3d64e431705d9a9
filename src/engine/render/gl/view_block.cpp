/*
 * Computes the uniform values that shaders share for one view, from the camera, sky material,
 * atmosphere and lights. The constructor settles the matrices first, then colours and fog, and
 * finally calls TakeLights, which adds bounced light to the ambient colour and so must come after
 * the atmosphere has set it.
 */
#include "engine/render/gl/view_block.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// Tilts the near plane onto `plane`, given in view space, which cuts off what lies behind it at no cost a pixel.
Mat4 WithNearPlane(const Mat4& projection, Vec4 plane) {
    // The corner of the view volume furthest along the plane's normal. The new depth row gives -w
    // on the plane and +w at this corner, so depth still spans the whole range. If the corner is
    // not in front of the plane, the projection stays as it was.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    const float reach = glm::dot(plane, farCorner);
    return reach > 0 ? glm::row(projection, 2, plane * (2 / reach) - glm::row(projection, 3)) : projection;
}

} // namespace

ViewBlock::ViewBlock(const Camera& camera, const Material* sky, IVec2 size)
    : horizon(camera.background), zenith(camera.background), ambient(Atmosphere::defaultAmbient) {
    const Object& object = camera.GetObject();
    const Mat4 view = camera.ViewMatrix();
    Mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y));
    const Vec3 halfScreen(1 / projection[0][0], 1 / projection[1][1], 1);
    // A camera below the floor sees only what is above it. Planes transform by the inverse matrix,
    // multiplied from the right.
    if (camera.floorHeight && object.Position().y < *camera.floorHeight)
        projection = WithNearPlane(projection, Vec4(Axis::up, -*camera.floorHeight) * glm::inverse(view));

    viewProjection = projection * view;
    screenToRay = glm::scale(glm::mat4_cast(object.Rotation()), halfScreen);
    eye = {object.Position(), Time::UnscaledElapsed()};
    // With projection[1][1] = 1 and 1000 pixels of height, a pixel is 2 * 1 / 1000 = 0.002 high at
    // distance 1.
    eyeRight = {object.Right(), 2 * halfScreen.y / static_cast<float>(size.y)};
    eyeUp = {object.Up(), 0};

    if (sky) {
        horizon = sky->GetColor("_Horizon").Brightened(sky->GetFloat("_Exposure"));
        zenith = sky->GetColor("_Zenith").Brightened(sky->GetFloat("_Exposure"));
    }
    for (const Atmosphere* air : Atmosphere::AllRunning()) {
        ambient = air->ambient;
        // Fog from 40 to 140 stores 1 / 100; the lower bound avoids dividing by zero when both
        // ends coincide.
        fog = {air->fogStart, 1 / std::max(air->fogEnd - air->fogStart, 1e-3f), 0, 0};
    }
    TakeLights();
}

void ViewBlock::TakeLights() {
    // Sorts a copy, because each listed light remembers its index in the original.
    std::vector<Light*> lights = Light::AllRunning();
    std::stable_sort(lights.begin(), lights.end(), [](Light* a, Light* b) { return a->intensity > b->intensity; });

    int directionals = 0;
    bool hasSpot = false;
    for (const Light* light : lights) {
        const Object& lamp = light->GetObject();
        const Color color = light->color.Brightened(light->intensity);
        // Once the slots are full, further directional lights fail both tests and add no bounce
        // either.
        if (light->type == LightType::Directional && directionals < directionalLights) {
            lightDirection[directionals] = {lamp.Forward(), 0};
            lightColor[directionals++] = color;
            const Color bounce = color.Brightened(light->bounceIntensity);
            ambient = {ambient.r + bounce.r, ambient.g + bounce.g, ambient.b + bounce.b};
        } else if (light->type == LightType::Spot && !std::exchange(hasSpot, true)) {
            spotPosition = {lamp.Position(), 1 / light->range};
            spotDirection = {lamp.Forward(), std::cos(glm::radians(light->spotAngle / 2))};
            spotColor = color;
        }
    }
}

} // namespace Engine
