/*
 * Projects a world point to the screen each late update and places the canvas element there.
 * Follow needs the rectangle, the anchor and the camera, and does nothing if one is missing.
 */
#include "ui/widgets/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Brindle::UI {

void WorldLabel::Follow() {
  auto* rect = gameObject().getComponent<sc::RectTransform>();
  const sc::Transform* point = anchor.get();
  const sc::Camera* view = camera.get();
  if (!rect || !point || !view) return;
  const sc::Vec3 screen = view->worldToScreenPoint(point->position());
  const bool shown = point->gameObject().activeInHierarchy() && screen.z > 0.0f;
  // Alpha is used rather than switching the object off, so the element can keep following and show
  // itself again.
  if (auto* group = gameObject().getComponent<sc::CanvasGroup>()) group->setAlpha(shown ? 1.0f : 0.0f);
  const sc::Canvas* canvas = rect->rootCanvas();
  const float perUnit = canvas ? canvas->scaleFactor() : 1.0f;
  // Screen pixels become canvas units: at a scale factor of 0.5, pixel 300 is unit 600.
  rect->setAnchoredPosition(sc::Vec2(screen.x, screen.y) / perUnit);
  rect->transform().setLocalScale(point->localScale());
}

}  // namespace Brindle::UI
