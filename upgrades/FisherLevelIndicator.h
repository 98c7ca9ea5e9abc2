#pragma once
// The level badge of a progression card: its picture and background take the highlight colours
// on the card the fisher has reached.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

class FisherLevelIndicator : public sc::Behaviour {
 public:
  sc::Color m_StandardColor{0.10f, 0.22f, 0.38f, 1.0f};
  sc::Color m_HighlightColor{0.95f, 0.50f, 0.08f, 1.0f};
  sc::Ref<sc::Image> m_LevelIndicator;
  sc::Color m_BackgroundStandardColor{0.85f, 0.90f, 1.0f, 1.0f};
  sc::Color m_BackgroundHighlightColor{1.0f, 0.90f, 0.40f, 1.0f};
  sc::Ref<sc::Image> m_LevelIndicatorBackground;

  void Highlight(bool isHighlighted, float animationDuration);
};

}  // namespace Brindle::UI
