#pragma once
// A camera placement the CameraBrain can show: where to stand, where to look and how wide. The
// brain shows the live virtual camera of highest priority (the most recently enabled one among
// equals); switching a virtual camera's object on or off is how the game changes views.
//
// With a follow target the camera stands at the target's position plus the offset (in world
// axes), else at its own Transform. With a look-at target it faces the target, else it keeps
// its own Transform's rotation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

#include <cstdint>

namespace sc {

struct CameraPose {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();
  float fieldOfView = 60.0f;
};

class VirtualCamera final : public Component {
 public:
  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

  Transform* followTarget() const { return follow_.get(); }
  void setFollowTarget(Transform* target) { follow_ = Ref<Transform>(target); }
  Transform* lookAtTarget() const { return lookAt_.get(); }
  void setLookAtTarget(Transform* target) { lookAt_ = Ref<Transform>(target); }
  Vec3 followOffset() const { return followOffset_; }
  void setFollowOffset(const Vec3& offset) { followOffset_ = offset; }

  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }

  CameraPose pose() const;

  // Rises each time a virtual camera becomes live; breaks ties between equal priorities.
  std::uint64_t liveSince() const { return liveSince_; }

 protected:
  void onLiveChanged(bool live) override;

 private:
  friend class VirtualCameraRegistry;

  int priority_ = 10;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  Vec3 followOffset_{0.0f};
  float fieldOfView_ = 60.0f;
  std::uint64_t liveSince_ = 0;
};

}  // namespace sc
