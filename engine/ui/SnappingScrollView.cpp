/*
 * Scrolls by setting the content's anchored x, with targets taken from restingPositions(), the x
 * values at which each page is centred. A drag writes x directly while OnUpdate() measures its
 * speed; onEndDrag() uses that speed to choose a page and leaves the motion to OnUpdate().
 * dragging_ and gliding_ are not set together: starting a drag stops the glide, and ending it
 * starts one. With neither set, OnUpdate() puts the content back on the current page's position.
 */
#include "engine/ui/SnappingScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// Close enough to the page to stop gliding, in content units.
constexpr float kArrivedDistance = 0.5f;

Vec3 centreOf(const RectTransform& element) {
  const auto corners = element.worldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void SnappingScrollView::setDecelerationRate(float rate) {
  // Written as a negation so that NaN is refused too. Strictly between 0 and 1 the logarithm in
  // onEndDrag() is finite and negative, so the coast has the sign of the velocity.
  if (!(rate > 0.0f && rate < 1.0f)) {
    log::warn("warning: scroll view \"{}\" deceleration rate {} is not between 0 and 1; kept {}", gameObject().name(),
              rate, decelerationRate_);
    return;
  }
  decelerationRate_ = rate;
}

std::vector<GameObject*> SnappingScrollView::pages() const {
  std::vector<GameObject*> found;
  RectTransform* holder = content_.get();
  if (!holder) return found;
  for (Transform* child : holder->transform().children()) {
    GameObject& page = child->gameObject();
    // Hidden or dying objects take no index, so later pages shift down when one before them is
    // deactivated.
    if (page.activeSelf() && !page.isDestroyPending() && page.getComponent<RectTransform>()) found.push_back(&page);
  }
  return found;
}

int SnappingScrollView::pageCount() const { return static_cast<int>(pages().size()); }

void SnappingScrollView::layOutContent() {
  if (RectTransform* holder = content_.get())
    if (auto* layout = holder->gameObject().getComponent<HorizontalLayoutGroup>()) layout->layoutNow();
}

void SnappingScrollView::setup() {
  // Pages must be placed before their resting positions are measured.
  layOutContent();
  if (pageCount() == 0) return;
  goToPage(std::clamp(startingPage_, 0, pageCount() - 1), false);
}

GameObject* SnappingScrollView::addPage(std::string_view templateName) {
  RectTransform* holder = content_.get();
  if (!holder) {
    log::error("error: scroll view \"{}\" has no content to add a page to", gameObject().name());
    return nullptr;
  }
  // Built in place rather than instantiated: instantiating moves the new object onto its parent's
  // pivot, which would lose the template's own anchored position.
  const TemplateRegistry::Factory* factory = world().templates().find(templateName);
  if (!factory) {
    log::error("error: no template named \"{}\"", templateName);
    return nullptr;
  }
  GameObject* page = nullptr;
  {
    ConstructionScope scope(world());
    page = &(*factory)(world(), &holder->transform());
  }
  // pages() passes over children without a RectTransform.
  RectTransform::ensureOn(*page);
  layOutContent();
  return page;
}

Rect SnappingScrollView::maskRect() const {
  const RectTransform* viewport = gameObject().getComponent<RectTransform>();
  return viewport ? viewport->screenRect() : Rect{};
}

float SnappingScrollView::contentX() const { return content_ ? content_->anchoredPosition().x : 0.0f; }

void SnappingScrollView::setContentX(float x) {
  if (RectTransform* holder = content_.get()) holder->setAnchoredPosition({x, holder->anchoredPosition().y});
}

// Measures in the space of the content's parent, so that a pointer distance can be added to
// contentX() even on a scaled canvas.
float SnappingScrollView::pointerX(Vec2 screenPoint) const {
  const Transform* space = content_ ? content_->transform().parent() : nullptr;
  const Vec3 world(screenPoint, 0.0f);
  return space ? space->inverseTransformPoint(world).x : world.x;
}

// Shifts the present x by the gap between viewport centre and page centre: at x -100, with the
// view centre at 0 and a page centre at 200, that page rests at -300. Scrolling moves x and the
// page centre alike, so the result does not depend on where the content stands.
std::vector<float> SnappingScrollView::restingPositions() const {
  std::vector<float> positions;
  const RectTransform* viewport = gameObject().getComponent<RectTransform>();
  if (!content_ || !viewport) return positions;
  const Transform* space = content_->transform().parent();
  auto toContentSpace = [space](Vec3 world) { return space ? space->inverseTransformPoint(world) : world; };
  const float viewCentre = toContentSpace(centreOf(*viewport)).x;
  const float x = contentX();
  for (GameObject* page : pages())
    positions.push_back(x + viewCentre - toContentSpace(centreOf(*page->getComponent<RectTransform>())).x);
  return positions;
}

float SnappingScrollView::restingX(int index) const {
  const std::vector<float> positions = restingPositions();
  if (index < 0 || index >= static_cast<int>(positions.size())) return contentX();
  return positions[static_cast<std::size_t>(index)];
}

// Ties go to the lower index, and an empty list gives 0.
int SnappingScrollView::nearestPage(float x) const {
  const std::vector<float> positions = restingPositions();
  int nearest = 0;
  for (std::size_t i = 1; i < positions.size(); ++i)
    if (std::abs(positions[i] - x) < std::abs(positions[static_cast<std::size_t>(nearest)] - x))
      nearest = static_cast<int>(i);
  return nearest;
}

void SnappingScrollView::setCurrentPage(int index) {
  if (index == current_) return;
  current_ = index;
  onPageChanged.raise(index);
}

void SnappingScrollView::goToPage(int index, bool animated) {
  const int count = pageCount();
  if (count == 0) {
    log::warn("warning: scroll view \"{}\" has no pages to go to", gameObject().name());
    return;
  }
  if (index < 0 || index >= count) {
    log::warn("warning: scroll view \"{}\" has no page {} (it has {}); going to the nearest", gameObject().name(),
              index, count);
    index = std::clamp(index, 0, count - 1);
  }
  // Ends a drag in progress: the rest of that touch is ignored, since onDrag() and onEndDrag()
  // return without dragging_.
  dragging_ = false;
  velocity_ = 0.0f;
  setCurrentPage(index);
  gliding_ = animated;
  if (!animated) setContentX(restingX(index));
}

void SnappingScrollView::onBeginDrag(const PointerEvent& event) {
  if (!content_ || pageCount() == 0) return;
  dragging_ = true;
  gliding_ = false;
  dragStartX_ = lastX_ = contentX();
  // Counts from where the finger went down, so the distance covered before the drag began is made
  // up at the first onDrag().
  dragStartPointer_ = pointerX(event.pressPosition);
  velocity_ = 0.0f;
}

void SnappingScrollView::onDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const std::vector<float> positions = restingPositions();
  if (positions.empty()) return;
  const auto [lowest, highest] = std::minmax_element(positions.begin(), positions.end());
  const float x = dragStartX_ + pointerX(event.position) - dragStartPointer_;
  setContentX(std::clamp(x, *lowest, *highest));
  setCurrentPage(nearestPage(contentX()));
}

void SnappingScrollView::onEndDrag(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  // Coasting at v while keeping `rate` of the speed each second travels v / -ln(rate).
  const float coast = inertia_ ? velocity_ / -std::log(decelerationRate_) : 0.0f;
  setCurrentPage(nearestPage(contentX() + coast));
  // Flung past the first or last page: turn back at once instead of overshooting.
  if ((restingX(current_) - contentX()) * velocity_ <= 0.0f) velocity_ = 0.0f;
  gliding_ = true;
}

void SnappingScrollView::OnUpdate() {
  if (!content_ || pageCount() == 0) return;
  const float dt = world().time().unscaledDeltaTime;
  const float x = contentX();
  if (dragging_) {
    // Blends the measured speed in by dt * 10 to even out jitter: 10 units in 0.02 s measure 500,
    // and from rest the velocity becomes 100.
    if (dt > 0.0f) velocity_ = lerp(velocity_, (x - lastX_) / dt, dt * 10.0f);
    lastX_ = x;
    return;
  }
  // Looked up anew each time, so a layout change in mid-glide moves the goal.
  const float target = restingX(current_);
  if (gliding_) {
    const float next = smoothDamp(x, target, velocity_, snapSeconds_, kUnlimitedSpeed, dt);
    const bool arrived = std::abs(target - next) < kArrivedDistance;
    setContentX(arrived ? target : next);
    if (arrived) {
      gliding_ = false;
      velocity_ = 0.0f;
    }
  } else if (x != target) {
    setContentX(target);
  }
}

// A glide is completed at once rather than left midway; a drag leaves the content where it is, and
// the next OnUpdate() centres it.
void SnappingScrollView::OnDisable() {
  dragging_ = false;
  if (gliding_) {
    gliding_ = false;
    velocity_ = 0.0f;
    setContentX(restingX(current_));
  }
}

}  // namespace sc
