#pragma once
// A view into the world: what the renderer draws from, and the conversions between world,
// screen and viewport points that input and interface code rely on.
//
//   screen points:   pixels, origin bottom-left of the window
//   viewport points: 0..1 across the camera's own viewport rectangle, origin bottom-left
//   the z of a screen or viewport point is the distance in front of the camera, in world units,
//   measured along its forward axis
//
// Matrices are left-handed (+z forward) with clip depth -1..1. The aspect follows the window
// (Input::screenSize) and the viewport rectangle unless one is set explicitly.

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <optional>

namespace sc {

class World;

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera final : public Component {
 public:
  static constexpr std::uint32_t kEveryLayer = 0xFFFFFFFFu;

  // The live camera tagged "MainCamera" (the lowest depth if several), else the live camera of
  // lowest depth; null when no camera is live.
  static Camera* findMain(World& world);

  float fieldOfView() const { return fieldOfView_; }
  // Vertical, in degrees; kept within (0, 179].
  void setFieldOfView(float degrees);
  float nearClip() const { return nearClip_; }
  float farClip() const { return farClip_; }
  // A near plane at or below zero, or a far plane not beyond it, is corrected with a log line.
  void setClipPlanes(float nearPlane, float farPlane);

  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the vertical extent of an orthographic view, in world units.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float halfHeight);

  float aspect() const;
  void setAspect(float widthOverHeight);
  void followScreenAspect() { aspectOverride_.reset(); }

  float depth() const { return depth_; }
  void setDepth(float depth) { depth_ = depth; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool seesLayer(int layer) const;

  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { backgroundColor_ = color; }
  CameraClear clearMode() const { return clearMode_; }
  void setClearMode(CameraClear mode) { clearMode_ = mode; }

  // The part of the window drawn into, in 0..1 of the window; default the whole window.
  Rect viewport() const { return viewport_; }
  void setViewport(Rect normalized) { viewport_ = normalized; }
  Rect pixelRect() const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 screenToViewportPoint(const Vec3& screen) const;
  Vec3 viewportToScreenPoint(const Vec3& viewport) const;
  // From the near plane through the point: away from the eye for a perspective camera, along the
  // forward axis for an orthographic one.
  Ray screenPointToRay(const Vec2& screen) const;
  Ray viewportPointToRay(const Vec2& viewport) const;

 protected:
  void onLiveChanged(bool live) override;

 private:
  Vec2 screenSize() const;
  // Camera-space offsets, in world units, of the given viewport point at the given distance.
  Vec3 viewportToCameraSpace(const Vec3& viewport) const;

  float fieldOfView_ = 60.0f;
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  std::optional<float> aspectOverride_;
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = kEveryLayer;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClear clearMode_ = CameraClear::Skybox;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace sc
