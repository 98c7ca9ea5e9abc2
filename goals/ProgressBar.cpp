/*
 * Counts steps towards a maximum and moves a slider to match. SetGoal resets the count, and each
 * AnimateProgress adds one, updates the text at once and lets the slider follow over half a
 * second. The level events only show or hide the bar; they leave the count alone.
 */
#include "goals/ProgressBar.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenSystem.h"

#include <memory>
#include <string>

namespace Brindle::UI {

void ProgressBar::OnCreate() {
  listen(Gameplay::GameController::OnLevelStarted, [this] { setBarShown(true); });
  listen(Gameplay::GameController::OnLevelComplete, [this] { setBarShown(false); });
}

void ProgressBar::setBarShown(bool shown) {
  if (sc::GameObject* bar = _bar.get()) bar->setActive(shown);
}

void ProgressBar::SetGoal() {
  _count = 0;
  _maxCount = kGoal;
  showCount();
  if (sc::Slider* slider = _slider.get()) slider->setValue(kEmptyValue);
}

void ProgressBar::AnimateProgress() {
  ++_count;
  showCount();
  // Ends the previous fill, so two tweens never pull the slider towards different goals.
  _fill.kill();
  sc::Slider* slider = _slider.get();
  if (!slider) return;
  sc::Ref<sc::Slider> sliderRef(slider);
  sc::Ref<ProgressBar> self(this);
  // Shared, so copies of the callback keep adding to one timer.
  auto elapsed = std::make_shared<float>(0.0f);
  // The third step of ten gives 0.3.
  const float goal = static_cast<float>(_count) / static_cast<float>(_maxCount);
  // Each frame eases the bar a share of the rest of the way, as the bar has always moved.
  _fill = world().system<sc::TweenSystem>().tweenBetween(*this, 0.0f, 1.0f, kFillSeconds, [sliderRef, self, elapsed, goal](float) {
    sc::Slider* s = sliderRef.get();
    ProgressBar* bar = self.get();
    if (!s || !bar) return;
    *elapsed += bar->world().time().deltaTime;
    // Starts from the current value, so the share grows: at 0.1 s it covers a fifth of what is
    // left.
    s->setValue(sc::lerp(s->value(), goal, *elapsed / kFillSeconds));
  });
}

void ProgressBar::showCount() {
  if (sc::Text* text = _text.get()) text->setText(std::to_string(_count) + " / " + std::to_string(_maxCount));
}

}  // namespace Brindle::UI
