#pragma once
// The sea bed's animation: its sand settles flat and rises back into its ridges. The animator's
// two bools drive it: "Flat" lays the ridges down over kSettleSeconds (and letting go of it raises
// them again), "InstaFlat" lays them down at once and holds them there while it is set.
// SeaBedMotion shows the animator's state on the bed: it presses the relief towards the bed's
// mean depth, so the bed neither rises nor sinks as it flattens.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/AnimatorController.h"

#include <string_view>

namespace sc {
class Animator;
}

namespace sc::art {

namespace sea_bed_states {
inline constexpr std::string_view kRidged = "Ridged";
inline constexpr std::string_view kSettling = "Settling";
inline constexpr std::string_view kFlat = "Flat";
inline constexpr std::string_view kRising = "Rising";
}  // namespace sea_bed_states

AnimatorController seaBedAnimatorController();

class SeaBedMotion final : public Behaviour {
 public:
  static constexpr float kSettleSeconds = 0.8f;
  // How much of its relief a flat bed keeps.
  static constexpr float kFlatRelief = 0.15f;

  // The depth below the object's origin that the relief is pressed towards.
  float meanDepth = 3.0f;

  // 1 with the ridges up, kFlatRelief laid flat.
  float relief() const { return relief_; }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  float reliefOf(const Animator& animator) const;

  Ref<Animator> animator_;
  Vec3 restPosition_{0.0f};
  Vec3 restScale_{1.0f};
  float relief_ = 1.0f;
};

}  // namespace sc::art
