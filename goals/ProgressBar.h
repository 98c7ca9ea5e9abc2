#pragma once
// A simple level progress bar: a slider and a "count / maximum" text. Shown while a level is
// played. SetGoal and AnimateProgress are there for the interface's bindings.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Brindle::UI {

class ProgressBar : public sc::Behaviour {
 public:
  static constexpr int kGoal = 10;
  static constexpr float kEmptyValue = 0.008f;  // a sliver, so the empty bar still reads as a bar
  static constexpr float kFillSeconds = 0.5f;

  // --- scene layout ---
  sc::Ref<sc::Slider> _slider;
  sc::Ref<sc::Text> _text;
  sc::Ref<sc::GameObject> _bar;

  void SetGoal();
  void AnimateProgress();

  int Count() const { return _count; }
  int MaxCount() const { return _maxCount; }

 protected:
  void OnCreate() override;

 private:
  void showCount();
  void setBarShown(bool shown);

  int _count = 0;
  int _maxCount = kGoal;
  sc::TweenHandle _fill;
};

}  // namespace Brindle::UI
