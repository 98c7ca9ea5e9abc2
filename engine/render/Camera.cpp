/*
 * Turns a camera's transform, lens and viewport settings into matrices, and converts points
 * between world, viewport and screen space. Conversions meet in viewport space: the screen side
 * scales by pixelRect(), while the world side either projects through the matrices or rebuilds an
 * offset from the lens and the distance. Results are worked out afresh on each call, so they
 * follow the current transform, window size and settings.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace sc {

namespace {

constexpr float kSmallestW = 1e-7f;

}  // namespace

// One pass tracks both candidates, so an untagged camera wins only when no tagged one exists. The
// strict comparison keeps the earlier camera in the system's list when depths are equal.
Camera* Camera::findMain(World& world) {
  const RenderSystem* system = world.findSystem<RenderSystem>();
  if (!system) return nullptr;
  Camera* tagged = nullptr;
  Camera* lowest = nullptr;
  for (Camera* camera : system->cameras()) {
    if (!lowest || camera->depth() < lowest->depth()) lowest = camera;
    if (camera->gameObject().hasTag("MainCamera") && (!tagged || camera->depth() < tagged->depth()))
      tagged = camera;
  }
  return tagged ? tagged : lowest;
}

void Camera::setFieldOfView(float degrees) {
  // Checked before the clamp because NaN compares false with both limits and would not be reliably
  // caught there.
  if (!std::isfinite(degrees)) {
    log::warn("warning: camera '{}' ignores a field of view that is not a number", gameObject().name());
    return;
  }
  fieldOfView_ = clamp(degrees, 1e-3f, 179.0f);
}

void Camera::setClipPlanes(float nearPlane, float farPlane) {
  // Written as a negated comparison so that NaN is corrected too.
  if (!(nearPlane > 0.0f)) {
    log::warn("warning: camera '{}' near plane {} must be above 0; using 0.01", gameObject().name(), nearPlane);
    nearPlane = 0.01f;
  }
  // Tested against the near plane as already corrected: (-1, 0.005) becomes 0.01 and then 1.01.
  if (!(farPlane > nearPlane)) {
    log::warn("warning: camera '{}' far plane {} must lie beyond the near plane; using {}", gameObject().name(),
              farPlane, nearPlane + 1.0f);
    farPlane = nearPlane + 1.0f;
  }
  nearClip_ = nearPlane;
  farClip_ = farPlane;
}

void Camera::setOrthographicSize(float halfHeight) {
  if (halfHeight > 0.0f && std::isfinite(halfHeight)) orthographicSize_ = halfHeight;
}

float Camera::aspect() const {
  if (aspectOverride_) return *aspectOverride_;
  const Rect pixels = pixelRect();
  // A window or viewport without area gives 1, which avoids a division by zero and keeps the
  // projection usable.
  return pixels.height > 0.0f && pixels.width > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::setAspect(float widthOverHeight) {
  if (widthOverHeight > 0.0f && std::isfinite(widthOverHeight)) aspectOverride_ = widthOverHeight;
}

bool Camera::seesLayer(int layer) const {
  // Shifting a 32-bit mask by a negative amount or by 32 and more is undefined, so such layers
  // count as unseen.
  if (layer < 0 || layer > 31) return false;
  return (cullingMask_ >> layer) & 1u;
}

Vec2 Camera::screenSize() const { return gameObject().world().input().screenSize(); }

// A viewport of {0.5, 0, 0.5, 1} in an 800x600 window gives {400, 0, 400, 600}, whose aspect is
// about 0.67.
Rect Camera::pixelRect() const {
  const Vec2 screen = screenSize();
  return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.width * screen.x, viewport_.height * screen.y};
}

Mat4 Camera::viewMatrix() const {
  const Vec3 eye = transform().position();
  const Quat rotation = transform().rotation();
  return glm::lookAtLH(eye, eye + rotation * kForward, rotation * kUp);
}

Mat4 Camera::projectionMatrix() const {
  if (orthographic_) {
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip_, farClip_);
  }
  return glm::perspectiveLH_NO(fieldOfView_ * kDegToRad, aspect(), nearClip_, farClip_);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec4 eyeSpace = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * eyeSpace;
  // A point in the eye's own plane has no projection; keep the result finite.
  const float w = std::fabs(clip.w) < kSmallestW ? std::copysign(kSmallestW, clip.w) : clip.w;
  // Dividing by w gives -1..1 across the view, which is remapped to 0..1. The z comes from eye
  // space rather than clip space, so it stays a linear distance that viewportToWorldPoint() can
  // take back.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eyeSpace.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 Camera::viewportToScreenPoint(const Vec3& viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::screenToViewportPoint(const Vec3& screen) const {
  const Rect pixels = pixelRect();
  // A rectangle without width or height maps to 0 instead of dividing by zero.
  const float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
  const float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
  return {x, y, screen.z};
}

// Undoes the projection without inverting a matrix. In perspective the half height grows with
// distance: at 60 degrees and z = 10 it is 10 * tan(30°), about 5.77, so with aspect 2 the
// viewport point (1, 0.5) lies about 11.55 to the right and 0 up. An orthographic view has the
// same extent at every distance.
Vec3 Camera::viewportToCameraSpace(const Vec3& viewport) const {
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  const float halfHeight =
      orthographic_ ? orthographicSize_ : viewport.z * std::tan(fieldOfView_ * kDegToRad * 0.5f);
  return {ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
  return transform().position() + transform().rotation() * viewportToCameraSpace(viewport);
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vec2& viewport) const {
  const Vec3 onNearPlane = viewportToWorldPoint({viewport, nearClip_});
  // Orthographic rays are parallel, so the forward axis serves them all; perspective rays fan out
  // from the eye through the near-plane point.
  if (orthographic_) return Ray(onNearPlane, transform().forward());
  return Ray(onNearPlane, onNearPlane - transform().position());
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
  // The z of 0 is a placeholder, dropped by the conversion to Vec2; the ray starts at the near
  // plane.
  return viewportPointToRay(Vec2(screenToViewportPoint({screen, 0.0f})));
}

void Camera::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc
