#pragma once
// Sits on the real camera and shows the best live virtual camera (see VirtualCamera). When the
// best one changes, the brain blends from wherever the camera is to the new one over the blend
// time (or cuts at once), recomputing the new one's pose each frame so a moving target is
// tracked during the blend. The very first virtual camera is cut to. With no live virtual
// camera the camera stays where it is.
//
// Runs in OnLateUpdate, after the targets have moved in OnUpdate; the field of view goes to the
// Camera on the same object, if there is one.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/VirtualCamera.h"

namespace sc {

enum class BlendStyle { Cut, Linear, EaseInOut };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float seconds = 2.0f;
};

class CameraBrain final : public Behaviour {
 public:
  CameraBlend defaultBlend() const { return defaultBlend_; }
  void setDefaultBlend(CameraBlend blend) { defaultBlend_ = blend; }
  // Blends in unscaled time when set, so they run while the game is paused.
  bool ignoresTimeScale() const { return ignoresTimeScale_; }
  void setIgnoresTimeScale(bool ignores) { ignoresTimeScale_ = ignores; }

  VirtualCamera* liveCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  // 0..1 through the current blend; 1 when not blending.
  float blendProgress() const;

  // Raised with the new live camera and the one before (either may be null).
  Event<VirtualCamera*, VirtualCamera*> liveCameraChanged;

 protected:
  void OnLateUpdate() override;

 private:
  void switchTo(VirtualCamera* incoming);
  CameraPose currentPose() const;
  void apply(const CameraPose& pose);

  CameraBlend defaultBlend_;
  bool ignoresTimeScale_ = false;
  Ref<VirtualCamera> live_;
  bool hasShownOne_ = false;
  bool blending_ = false;
  CameraPose blendFrom_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  BlendStyle blendStyle_ = BlendStyle::Cut;
};

}  // namespace sc
