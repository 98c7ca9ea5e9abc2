/*
 * Turns the pointer's state into enter, exit, down, up, click and drag calls on handler
 * components. Each frame the layout runs first, because hit testing reads the rectangles it sets;
 * then come hover, press or drag, and release, in that order. These steps share the remembered
 * handlers, the press position and the dragging flag, which last from a press to its release. The
 * script queries at the end send no events; they reuse the clipping and canvas group checks to
 * work out where a tap could land.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/UiVisual.h"

#include <algorithm>
#include <type_traits>

namespace sc {

namespace {

// A root gives 0 and its child 1, so sorting by this number puts a parent before its descendants.
int depthOf(const GameObject& object) {
  int depth = 0;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) ++depth;
  return depth;
}

// Handlers are remembered as Component pointers, which give the game object and live state, and
// are cast only to be called. The deliver functions use the result unchecked, so pass them only
// null or what handlerAbove returned.
PointerHandler* asHandler(Component* component) { return componentCast<PointerHandler>(component); }

// Touches start only on handlers under interactable groups; endings always arrive so that no
// handler is left pressed.
template <typename Call>
void deliverStart(Component* target, Call call) {
  // The group is asked at each delivery, so a handler found earlier gets no more drags or clicks
  // once its group stops being interactable.
  if (target && CanvasGroup::effectAt(target->gameObject()).interactable) call(*asHandler(target));
}

template <typename Call>
void deliverEnd(Component* target, Call call) {
  if (target) call(*asHandler(target));
}

}  // namespace

// ---------------------------------------------------------------- hit testing

std::vector<Canvas*> UiEventSystem::canvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  // Nested canvases are left out: topmostIn reaches them as descendants of their root.
  for (Canvas* canvas : world_.findObjectsOfType<Canvas>())
    if (canvas->isActiveAndEnabled() && canvas->rectTransform().rootCanvas() == canvas) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return roots;
}

namespace {

// Walked for every element every frame: the components are read in place, not gathered, and an
// object without any (most of them) answers from its remembered getComponent.
template <typename T, typename F>
void forEachLiveComponent(const GameObject& object, F&& f) {
  if (!object.getComponent<std::remove_const_t<T>>()) return;
  for (const auto& component : object.components())
    if (T* typed = componentCast<T>(component.get()); typed && !component->isDestroyPending()) f(*typed);
}

}  // namespace

bool UiEventSystem::catchesTouches(const GameObject& object) {
  const UiVisual* first = object.getComponent<UiVisual>();
  if (!first) return false;
  // One catching visual is enough; the walk below matters only for an object that carries several
  // and whose first does not catch.
  if (first->catchesTouches()) return true;
  bool catches = false;
  forEachLiveComponent<const UiVisual>(object,
                                       [&](const UiVisual& visual) { catches = catches || visual.catchesTouches(); });
  return catches;
}

// Judges only a view on this very object. Callers apply it to each object along the parent chain,
// so nested views clip together.
bool UiEventSystem::clipsAway(const GameObject& object, Vec2 point) {
  const SnappingScrollView* view = object.getComponent<SnappingScrollView>();
  if (!view || !view->isActiveAndEnabled() || !view->clipsContent()) return false;
  const RectTransform* viewport = object.getComponent<RectTransform>();
  return viewport && !viewport->contains(point);
}

// Depth first, last child first and the object itself last. A null from the first test drops the
// whole subtree, so nothing under an inactive or clipping object is visited.
GameObject* UiEventSystem::topmostIn(GameObject& object, Vec2 point, CanvasGroupEffect above) const {
  if (!object.activeSelf() || object.isDestroyPending() || clipsAway(object, point)) return nullptr;
  CanvasGroupEffect effect = above;
  forEachLiveComponent<const CanvasGroup>(object, [&](const CanvasGroup& group) {
    if (group.isActiveAndEnabled()) effect = group.appliedTo(effect);
  });

  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = topmostIn((*it)->gameObject(), point, effect)) return hit;

  // The object's own rectangle is tested after its children and does not limit them: a child that
  // reaches outside its parent can still be hit.
  if (!effect.blocksRaycasts || !catchesTouches(object)) return nullptr;
  const RectTransform* rect = object.getComponent<RectTransform>();
  return rect && rect->contains(point) ? &object : nullptr;
}

GameObject* UiEventSystem::elementAt(Vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = canvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (GameObject* hit = topmostIn((*it)->gameObject(), screenPoint, {})) return hit;
  return nullptr;
}

// The search starts at the element and stops at the first component that takes the gesture.
// Presses and drags are looked up apart, so a button in a scroll view can get the press while the
// view gets the drag. Disabled handlers let the search go on upward.
Component* UiEventSystem::handlerAbove(GameObject& element, bool forDrags) {
  for (Transform* t = &element.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      PointerHandler* handler = asHandler(component.get());
      if (!handler || !component->isActiveAndEnabled() || component->isDestroyPending()) continue;
      if (forDrags ? handler->takesDrags() : handler->takesPresses()) return component.get();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- routing

void UiEventSystem::layOutAll() const {
  std::vector<HorizontalLayoutGroup*> groups;
  for (HorizontalLayoutGroup* group : world_.findObjectsOfType<HorizontalLayoutGroup>())
    if (group->isActiveAndEnabled()) groups.push_back(group);
  // Parents first: a child group measures the size its parent just gave it.
  std::stable_sort(groups.begin(), groups.end(), [](const HorizontalLayoutGroup* a, const HorizontalLayoutGroup* b) {
    return depthOf(a->gameObject()) < depthOf(b->gameObject());
  });
  for (HorizontalLayoutGroup* group : groups) group->layoutNow();
}

void UiEventSystem::afterInput(World& world) {
  layOutAll();
  const Input& input = world.input();
  const Vec2 position = input.pointerPosition();
  GameObject* hit = elementAt(position);
  overBlockingElement_ = hit != nullptr;

  const PointerEvent event{position, pressPosition_, position - lastPosition_};
  updateHover(hit ? handlerAbove(*hit, false) : nullptr, event);
  // On the release frame continueDrag runs before release, so the last movement arrives before the
  // drag ends. A press and release within one frame runs both press and release and can still
  // click.
  if (input.pointerPressed())
    press(hit, event);
  else if (input.pointerHeld() || input.pointerReleased())
    continueDrag(event);
  if (input.pointerReleased()) release(hit, event);
  // Stored last, since the event's delta above needs the previous frame's position.
  lastPosition_ = position;
}

void UiEventSystem::updateHover(Component* hovered, const PointerEvent& event) {
  if (hovered == hoverHandler_.get()) return;
  deliverEnd(hoverHandler_.get(), [&](PointerHandler& h) { h.onPointerExit(event); });
  // Remembered even if the group refuses the enter below, so the enter is tried once per arrival
  // and an exit can come without one.
  hoverHandler_ = hovered;
  deliverStart(hovered, [&](PointerHandler& h) { h.onPointerEnter(event); });
}

void UiEventSystem::press(GameObject* hit, const PointerEvent& event) {
  pressPosition_ = event.position;
  dragging_ = false;
  // Both handlers are chosen here and kept for the whole gesture, wherever the pointer goes next.
  pressHandler_ = hit ? handlerAbove(*hit, false) : nullptr;
  dragHandler_ = hit ? handlerAbove(*hit, true) : nullptr;
  // The shared event was built before pressPosition_ changed and still holds the previous press,
  // so a fresh one is made with no movement.
  const PointerEvent down{event.position, event.position, {0.0f, 0.0f}};
  deliverStart(pressHandler_.get(), [&](PointerHandler& h) { h.onPointerDown(down); });
}

void UiEventSystem::continueDrag(const PointerEvent& event) {
  Component* dragger = dragHandler_.get();
  if (!dragger) return;
  bool began = false;
  // With the default threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly
  // 10 pixels away, but not at (106, 107). Once begun, the drag goes on even if the pointer comes
  // back.
  if (!dragging_ && distance(event.position, pressPosition_) >= dragThreshold_ &&
      CanvasGroup::effectAt(dragger->gameObject()).interactable) {
    dragging_ = began = true;
    // A component that takes both presses and drags keeps its press, so it can still get a click
    // on release.
    if (pressHandler_.get() != dragger) {
      // The drag takes the touch over: the press ends here and will not click.
      deliverEnd(pressHandler_.get(), [&](PointerHandler& h) { h.onPointerUp(event); });
      pressHandler_.reset();
    }
    deliverStart(dragger, [&](PointerHandler& h) { h.onBeginDrag(event); });
  }
  // The first onDrag follows onBeginDrag in the same frame, even without movement, and its delta
  // covers this frame only, not the way since the press.
  if (dragging_ && (began || event.delta != Vec2(0.0f)))
    deliverStart(dragger, [&](PointerHandler& h) { h.onDrag(event); });
}

void UiEventSystem::release(GameObject* hit, const PointerEvent& event) {
  Component* pressed = pressHandler_.get();
  deliverEnd(pressed, [&](PointerHandler& h) { h.onPointerUp(event); });
  // A click needs the release to lead to the same handler, not the same element: sliding from a
  // button's label to its picture still clicks.
  if (pressed && hit && handlerAbove(*hit, false) == pressed)
    deliverStart(pressed, [&](PointerHandler& h) { h.onPointerClick(event); });
  if (dragging_) deliverEnd(dragHandler_.get(), [&](PointerHandler& h) { h.onEndDrag(event); });
  pressHandler_.reset();
  dragHandler_.reset();
  dragging_ = false;
}

// ---------------------------------------------------------------- taps for scripts

std::optional<Vec2> UiEventSystem::tapPointOf(const GameObject& object) const {
  const RectTransform* rect = object.getComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
  const CanvasGroupEffect effect = CanvasGroup::effectAt(object);
  if (!effect.interactable || !effect.blocksRaycasts) return std::nullopt;
  // Only handlers on the object itself can refuse here; those on its parents are not asked.
  for (const auto& component : object.components()) {
    const PointerHandler* handler = asHandler(component.get());
    if (handler && component->isActiveAndEnabled() && !handler->acceptsTouches()) return std::nullopt;
  }

  const Vec2 screen = world_.input().screenSize();
  const Rect visible{0.0f, 0.0f, screen.x, screen.y};
  for (const UiVisual* visual : object.getComponentsInChildren<UiVisual>()) {
    if (!visual->catchesTouches() || !CanvasGroup::effectAt(visual->gameObject()).blocksRaycasts) continue;
    const Rect area = visual->rectTransform()->screenRect();
    const Vec2 centre = area.center();
    // The centre itself must be on screen: an element 100 wide starting at x = -60 has its centre
    // at -10 and is passed over, though part of it shows.
    if (area.width <= 0.0f || area.height <= 0.0f || !visible.contains(centre)) continue;
    bool clipped = false;
    // Climbs past the object asked about up to the root, as a scroll view further up may clip the
    // point.
    for (const Transform* t = &visual->transform(); t && !clipped; t = t->parent())
      clipped = clipsAway(t->gameObject(), centre);
    if (!clipped) return centre;
  }
  return std::nullopt;
}

std::optional<Vec2> UiEventSystem::findTappable(const std::string& objectName) const {
  // Names may repeat: an object that cannot be tapped does not end the search for another of the
  // same name.
  for (const GameObject* object : world_.allObjects())
    if (object->name() == objectName)
      if (std::optional<Vec2> centre = tapPointOf(*object)) return centre;
  return std::nullopt;
}

// Looks at the object's own components only, so a label inside a button is not listed in the
// button's place.
bool UiEventSystem::takesPressesItself(const GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
    const auto* handler = componentCast<const PointerHandler>(component.get());
    return handler && component->isActiveAndEnabled() && handler->takesPresses();
  });
}

std::vector<std::string> UiEventSystem::tappableNames() const {
  std::vector<std::string> names;
  for (const GameObject* object : world_.allObjects())
    if (takesPressesItself(*object) && tapPointOf(*object)) names.push_back(object->name());
  // Sorting comes first because unique removes only neighbouring duplicates.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace sc
