#pragma once
// What a component implements (beside deriving from Component) to receive touches routed by the
// UiEventSystem. The system hit-tests the topmost touch-catching element under the pointer, then
// looks from that element up through its parents for the nearest handler that takes presses and,
// separately, the nearest that takes drags. For one touch:
//   onPointerDown    the pointer went down over the element
//   onBeginDrag      it moved further than the drag threshold (a press held by another handler
//                    gets onPointerUp then and will not click)
//   onDrag           every frame it moved while dragging
//   onPointerUp      it was released (or the press was taken over by a drag)
//   onPointerClick   released over the same press handler it went down on
//   onEndDrag        released after a drag began
// onPointerEnter/Exit follow the press handler under the pointer, held or not.
// Nothing is delivered while a canvas group above the handler is not interactable.

#include "engine/math/Types.h"

namespace sc {

struct PointerEvent {
  Vec2 position{0.0f, 0.0f};       // screen pixels, origin bottom-left
  Vec2 pressPosition{0.0f, 0.0f};  // where the pointer went down
  Vec2 delta{0.0f, 0.0f};          // movement since the last frame
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool takesPresses() const { return true; }
  virtual bool takesDrags() const { return false; }
  // False while the handler refuses touches (a button that is not interactable).
  virtual bool acceptsTouches() const { return true; }

  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace sc
