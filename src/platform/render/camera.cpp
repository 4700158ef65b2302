/*
 * Picks the camera to draw with and converts between world space and screen pixels. Enabled
 * cameras sit in a live list that Main sorts and searches. Both screen conversions build on
 * ViewMatrix and ProjectionMatrix, which takes its angle from FieldOfViewAt, so picking agrees
 * with a picture drawn at the same aspect.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/render/screen.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene_order.h"
#include "platform/scene/transform.h"

namespace tank {

TANK_REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    // The live cameras in the order a search of the scenes meets them.
    static std::vector<Camera*> candidates;
    // Both statics outlive the call, so the list must be cleared before it is refilled.
    static SceneOrder order;
    candidates.clear();
    for (Camera* camera : LiveList<Camera>::All())
        if (!camera->IsDestroying()) candidates.push_back(camera);
    order.Sort(candidates);
    for (Camera* camera : candidates)
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return candidates.empty() ? nullptr : candidates.front();
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const glm::vec3 eye = transform.Position();
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

void Camera::KeepWidthInView(float width, float depth) {
    // Either value being unusable clears both, so FieldOfViewAt can test the width alone and never
    // divides by a zero depth.
    const bool usable = width > 0.0f && depth > 0.0f;
    _keptWidth = usable ? width : 0.0f;
    _keptDepth = usable ? depth : 0.0f;
}

float Camera::FieldOfViewAt(float aspect) const {
    if (!(aspect > 0.0f)) return _fieldOfView;
    if (_keptWidth > 0.0f) {
        // tan(horizontal / 2) = half the width over its depth; tan(vertical / 2) = that over the aspect.
        const float needed = glm::degrees(2.0f * std::atan(_keptWidth * 0.5f / (_keptDepth * aspect)));
        // Only widens: 10 m at depth 10 needs 90 degrees at aspect 0.5, but about 28 at aspect 2,
        // where a 60 degree field stays.
        return std::max(_fieldOfView, needed);
    }
    if (!(aspect < _fitAspect)) return _fieldOfView;
    // The width seen at the fit aspect, tan(horizontal / 2) = tan(vertical / 2) * aspect, held at this aspect.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f) * _fitAspect / aspect;
    // With a 60 degree field and fit aspect 2, aspect 1 gives tan(30) * 2 = 1.155, about 98
    // degrees.
    return glm::degrees(2.0f * std::atan(halfHeight));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfViewAt(aspect)), aspect, _near, _far);
}

Camera::Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    const glm::vec2 size(Screen::Size());
    // Pixel y runs down and clip y runs up, hence the flip: in 800 x 600, pixel (400, 150) becomes
    // (0, 0.5).
    const glm::vec2 ndc(pixel.x / size.x * 2.0f - 1.0f, 1.0f - pixel.y / size.y * 2.0f);
    const glm::mat4 toWorld = glm::inverse(ProjectionMatrix(Screen::Aspect()) * ViewMatrix());
    const auto unproject = [&](float depth) {
        const glm::vec4 point = toWorld * glm::vec4(ndc, depth, 1.0f);
        return glm::vec3(point) / point.w;
    };
    // Depths -1 and 1 are the near and far planes of the NO projection, so the ray starts on the
    // near plane, not at the eye.
    const glm::vec3 nearPoint = unproject(-1.0f);
    return {nearPoint, glm::normalize(unproject(1.0f) - nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(Screen::Aspect()) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 size(Screen::Size());
    // The depth comes from view space to stay in metres; it is negative behind the camera, where x
    // and y come out mirrored.
    return {(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y, view.z};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_fitAspect", &Camera::_fitAspect)
        .Field("_near", &Camera::_near)
        .Field("_far", &Camera::_far)
        .Field("_clearColor", &Camera::_clearColor);
}

void Camera::OnEnable() { LiveList<Camera>::Add(*this); }

void Camera::OnDisable() { LiveList<Camera>::Remove(*this); }

}  // namespace tank
