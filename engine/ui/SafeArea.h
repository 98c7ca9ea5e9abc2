#pragma once
// Fits its element's anchors to the screen's safe area (see ScreenSafeArea), so that what lies
// inside keeps clear of notches and rounded corners. With ignoreNotch the top edge stays at the
// top of the screen. Applied when enabled and again whenever the screen or the safe area changes.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace sc {

class SafeArea final : public Behaviour {
 public:
  bool ignoreNotch() const { return ignoreNotch_; }
  void setIgnoreNotch(bool ignore);

  void apply();

 protected:
  void OnEnable() override { apply(); }
  void OnUpdate() override;

 private:
  bool ignoreNotch_ = false;
  Vec2 appliedScreen_{0.0f, 0.0f};
  Rect appliedArea_;
};

}  // namespace sc
