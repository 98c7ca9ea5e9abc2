/*
 * Raises its element once at start by an amount worked out from the canvas, the safe area and a
 * fixed clearance.
 */
#include "ui/widgets/FooterPositionCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenSafeArea.h"

namespace Brindle::UI {

float FooterPositionCheck::Lift() const {
  const sc::RectTransform* rect = gameObject().getComponent<sc::RectTransform>();
  const sc::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  const bool insideSafeArea = gameObject().getComponentInParent<sc::SafeArea>() != nullptr;
  if (!canvas || insideSafeArea) return kClearance;
  const float bottomPixels = sc::ScreenSafeArea::of(world()).y;
  // The safe area is in pixels: 102 pixels at a scale factor of 1.5 make 68 units, and 150 more
  // give 218.
  return bottomPixels / canvas->scaleFactor() + kClearance;
}

void FooterPositionCheck::OnStart() {
  sc::RectTransform* rect = gameObject().getComponent<sc::RectTransform>();
  if (!rect) return;
  // The lift is added to the current position, so a second run would raise the element twice.
  rect->setAnchoredPosition(rect->anchoredPosition() + sc::Vec2(0.0f, Lift()));
}

}  // namespace Brindle::UI
