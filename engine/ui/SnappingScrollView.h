#pragma once
// A horizontal scroll view whose pages are the active children of its content. The view's own
// rectangle is the viewport (and, with clipsContent, the mask: touches outside it do not reach the
// content). Dragging moves the content with the finger, limited to the first and last page; on
// release the view picks the page nearest to where the content would coast to (with inertia) and
// glides there; at rest it keeps the current page centred, also when the layout changes.
// Motion runs in unscaled time.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

#include <string_view>
#include <vector>

namespace sc {

class GameObject;
class RectTransform;

class SnappingScrollView final : public Behaviour, public PointerHandler {
 public:
  // Raised with the new index whenever the current page changes (while dragging it follows the
  // page nearest to the viewport's centre).
  Event<int> onPageChanged;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content) { content_ = content; }

  // Lays out the content and shows the starting page at once.
  void setup();
  int pageCount() const;
  std::vector<GameObject*> pages() const;
  // Builds a page from a registered template at the back of the content; null (and a log line)
  // without content or template.
  GameObject* addPage(std::string_view templateName);

  int startingPage() const { return startingPage_; }
  void setStartingPage(int index) { startingPage_ = index; }
  int currentPage() const { return current_; }
  // An index outside the pages is logged and clamped.
  void goToPage(int index, bool animated);

  bool isDragging() const { return dragging_; }
  bool isMoving() const { return dragging_ || gliding_; }

  // Seconds the glide to a page takes, roughly; 0 (or less) jumps.
  float snapSeconds() const { return snapSeconds_; }
  void setSnapSeconds(float seconds) { snapSeconds_ = seconds > 0.0f ? seconds : 0.0f; }
  bool inertia() const { return inertia_; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  // The fraction of its speed a coasting content keeps after one second, between 0 and 1.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate);
  bool clipsContent() const { return clipsContent_; }
  void setClipsContent(bool clips) { clipsContent_ = clips; }
  // The viewport in screen pixels: where the content shows and takes touches.
  Rect maskRect() const;

  bool takesPresses() const override { return false; }
  bool takesDrags() const override { return true; }
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float contentX() const;
  void setContentX(float x);
  float pointerX(Vec2 screenPoint) const;
  // The content positions that centre each page in the viewport.
  std::vector<float> restingPositions() const;
  float restingX(int index) const;
  int nearestPage(float x) const;
  void setCurrentPage(int index);
  void layOutContent();

  Ref<RectTransform> content_;
  int startingPage_ = 0;
  int current_ = 0;
  float snapSeconds_ = 0.15f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  bool clipsContent_ = true;

  bool dragging_ = false;
  bool gliding_ = false;
  float dragStartX_ = 0.0f;
  float dragStartPointer_ = 0.0f;
  float lastX_ = 0.0f;
  float velocity_ = 0.0f;
};

}  // namespace sc
