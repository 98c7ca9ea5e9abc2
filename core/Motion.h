#pragma once
// A pop-in for interface objects, played each time the object is enabled: a scale-in (plain or
// elastic) or a wobble, a scale-out later, and fades of an image or a text. All timings count from
// the moment of enabling. On disabling, the scale is back to one at once and the object's tweens
// are dropped once every effect would have played.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brindle::Gameplay {

class Motion : public sc::Behaviour {
 public:
  static constexpr float kWhoopDegrees = 10.0f;
  static constexpr float kTweensDroppedAfter = 0.1f;

  float time = 0.5f;
  float delay = 0.0f;
  bool scale = false;
  bool scaleElastic = false;
  bool whoop = false;
  bool fadeImage = false;
  sc::Ref<sc::Image> image;
  bool fadeText = false;
  sc::Ref<sc::Text> text;
  float outTime = 0.5f;
  float outDelay = 0.0f;

  // The same delayed fade to full alpha as on enabling.
  void FadeImageOut();
  void FadeTextOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void scaleIn(sc::Vec3 shown, sc::Ease ease);
  void scaleOut();
  void fadeIn(sc::UiVisual& visual);

  sc::TweenHandle pendingDrop_;
};

}  // namespace Brindle::Gameplay
