/*
 * Each late update asks the registry for its best virtual camera, switches if that differs from
 * the live one, then writes a pose to this object's transform and Camera. A switch only records
 * the starting pose and resets the clock; OnLateUpdate does the mixing, so switchTo must run
 * before the blend step. The live pose is read afresh and mixed against the fixed starting pose.
 */
#include "engine/platform/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/platform/VirtualCameraRegistry.h"
#include "engine/render/Camera.h"

namespace sc {

namespace {

float eased(BlendStyle style, float t) {
  return style == BlendStyle::EaseInOut ? smoothStep(0.0f, 1.0f, t) : clamp01(t);
}

}  // namespace

float CameraBrain::blendProgress() const {
  // Guards the division: a zero duration counts as finished.
  if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
  return clamp01(blendElapsed_ / blendDuration_);
}

void CameraBrain::OnLateUpdate() {
  VirtualCamera* best = world().system<VirtualCameraRegistry>().best();
  if (best != live_.get()) switchTo(best);
  VirtualCamera* live = live_.get();
  if (!live) return;

  const CameraPose target = live->pose();
  if (!blending_) {
    apply(target);
    return;
  }
  const Time& time = world().time();
  // The clock also advances on the frame of the switch: with a 2 s linear blend and a 0.5 s frame,
  // the first pose shown is already a quarter of the way.
  blendElapsed_ += ignoresTimeScale_ ? time.unscaledDeltaTime : time.deltaTime;
  const float t = blendProgress();
  if (t >= 1.0f) {
    blending_ = false;
    apply(target);
    return;
  }
  const float e = eased(blendStyle_, t);
  apply({lerp(blendFrom_.position, target.position, e), slerp(blendFrom_.rotation, target.rotation, e),
         lerp(blendFrom_.fieldOfView, target.fieldOfView, e)});
}

void CameraBrain::switchTo(VirtualCamera* incoming) {
  VirtualCamera* outgoing = live_.get();
  live_ = Ref<VirtualCamera>(incoming);
  // A null incoming camera ends any blend but leaves hasShownOne_ set, so a camera arriving later
  // still blends.
  const bool blend = incoming && hasShownOne_ && defaultBlend_.style != BlendStyle::Cut && defaultBlend_.seconds > 0.0f;
  blending_ = blend;
  if (blend) {
    // From wherever the camera is now, which may be part way through another blend.
    blendFrom_ = currentPose();
    blendElapsed_ = 0.0f;
    blendDuration_ = defaultBlend_.seconds;
    blendStyle_ = defaultBlend_.style;
  }
  if (incoming) hasShownOne_ = true;
  liveCameraChanged.raise(incoming, outgoing);
}

CameraPose CameraBrain::currentPose() const {
  const Camera* camera = gameObject().getComponent<Camera>();
  // Without a Camera the last recorded field of view is carried over.
  return {transform().position(), transform().rotation(), camera ? camera->fieldOfView() : blendFrom_.fieldOfView};
}

void CameraBrain::apply(const CameraPose& pose) {
  transform().setPositionAndRotation(pose.position, pose.rotation);
  if (Camera* camera = gameObject().getComponent<Camera>()) camera->setFieldOfView(pose.fieldOfView);
}

}  // namespace sc
