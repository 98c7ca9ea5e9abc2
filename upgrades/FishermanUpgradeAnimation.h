#pragma once
// The attention-grabbing look of an affordable button on the experienced fisher's panel: rays
// turning behind it, a price tag that bumps, and a shine that sweeps across the tag.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class GameObject;
class Image;
}  // namespace sc

namespace Brindle::UI {

class FishermanUpgradeAnimation : public sc::Behaviour {
 public:
  static constexpr float kBumpScale = 1.1f;
  static constexpr float kBumpHalfDuration = 0.5f;
  static constexpr float kShineStartX = -215.0f;
  static constexpr float kShineEndX = 215.0f;
  static constexpr float kShineSweepDuration = 0.3f;

  // --- scene layout ---
  sc::Ref<sc::GameObject> m_RotatingRays;
  sc::Ref<sc::Image> m_PriceTag;
  sc::Ref<sc::Image> m_PriceTagShine;

  void SetToPurchasable();
  void SetToLocked();

  bool IsBumping() const { return m_BumpSequence.isActive(); }
  bool IsSweeping() const { return m_LeftToRightSequence.isActive(); }

 private:
  void startBump();
  void startSweep();

  sc::TweenHandle m_BumpSequence;
  sc::TweenHandle m_LeftToRightSequence;
};

}  // namespace Brindle::UI
