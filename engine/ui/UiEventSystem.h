#pragma once
// Routes the pointer to the interface, once a frame right after input (world.system<UiEventSystem>()).
// Before routing it lays out every HorizontalLayoutGroup, parents first. Then it finds the topmost
// element under the pointer that catches touches: canvases from the highest sort order down, and
// inside a canvas later siblings and children before earlier ones, as they are drawn on top.
// Inactive objects, disabled components, subtrees under a group that does not block raycasts and
// content outside a clipping scroll view are passed over. Presses, clicks and drags go to the
// PointerHandlers above the element hit (see PointerHandler.h).

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>
#include <string>
#include <vector>

namespace sc {

class Canvas;
class Component;
class GameObject;
class PointerHandler;
struct PointerEvent;
class World;

class UiEventSystem final : public WorldSystem {
 public:
  explicit UiEventSystem(World& world) : world_(world) {}

  void afterInput(World& world) override;

  // The topmost touch-catching element at a point in screen pixels, or null.
  GameObject* elementAt(Vec2 screenPoint) const;
  // Whether the pointer was over a touch-catching element when this frame's input was routed:
  // gameplay ignores such touches, they are meant for the interface.
  bool isPointerOverBlockingElement() const { return overBlockingElement_; }
  // The screen centre of the first active object of that name that a tap would reach: under an
  // enabled canvas, interactable, catching touches (itself or a child) on the visible screen, not
  // refused by its own button or slider.
  std::optional<Vec2> findTappable(const std::string& objectName) const;
  // The names a tap would reach now and press something (a button, a toggle...), sorted, each once.
  std::vector<std::string> tappableNames() const;

  void layOutAll() const;

  // How far, in screen pixels, a held pointer moves before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels > 0.0f ? pixels : 0.0f; }

 private:
  std::vector<Canvas*> canvasesInDrawOrder() const;
  GameObject* topmostIn(GameObject& object, Vec2 point, CanvasGroupEffect above) const;
  static bool catchesTouches(const GameObject& object);
  static bool clipsAway(const GameObject& object, Vec2 point);
  static Component* handlerAbove(GameObject& element, bool forDrags);
  static bool takesPressesItself(const GameObject& object);
  std::optional<Vec2> tapPointOf(const GameObject& object) const;

  void updateHover(Component* hovered, const PointerEvent& event);
  void press(GameObject* hit, const PointerEvent& event);
  void continueDrag(const PointerEvent& event);
  void release(GameObject* hit, const PointerEvent& event);

  World& world_;
  bool overBlockingElement_ = false;
  Ref<Component> hoverHandler_;
  Ref<Component> pressHandler_;
  Ref<Component> dragHandler_;
  bool dragging_ = false;
  Vec2 pressPosition_{0.0f, 0.0f};
  Vec2 lastPosition_{0.0f, 0.0f};
  float dragThreshold_ = 10.0f;
};

}  // namespace sc
