/*
 * Combines a visual's own colour and flags with its canvas groups and object state at each call,
 * caching nothing.
 */
#include "engine/ui/UiVisual.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace sc {

// Colour alpha 0.8, tint 0.5 and group 0.5 draw at 0.2.
Color UiVisual::displayColor() const {
  const float groupAlpha = CanvasGroup::effectAt(gameObject()).alpha;
  return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
          color_.a * stateTint_.a * groupAlpha};
}

bool UiVisual::catchesTouches() const { return raycastTarget_ && isActiveAndEnabled() && rectTransform(); }

RectTransform* UiVisual::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

}  // namespace sc
