#pragma once
// The ring under a finger held on the tank: it shows half a second into the press and fills until
// the hold becomes active, then goes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace sc

namespace Kestrel::FishTank {

class FTInput_Hold;

class HoldingFeedback : public sc::Behaviour {
 public:
  sc::TweenHandle m_FillSequence;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<sc::Image> m_FillImage;
  sc::Ref<sc::RectTransform> m_Transform;
  float m_SecUntilShow = 0.5f;
  double m_StartInputTime = 0.0;
  FTInput_Hold* m_Input = nullptr;

  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Stop();
  void FollowPointer();
};

}  // namespace Kestrel::FishTank
