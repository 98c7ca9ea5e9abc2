#pragma once
// The root of an interface tree, drawn over the scene in screen space. Its rectangle covers the
// screen and is measured in canvas units: with ScaleWithScreenSize, one unit is one pixel of the
// reference resolution (1080 x 1920), scaled to the real screen by blending, in log space,
// between matching its width (match 0) and its height (match 1). The canvas drives its own
// RectTransform and Transform; elements go under it.
//
// Canvases draw, and take touches, in rising sort order; within one sort order, in find order.
// Adding a canvas also sets up the world's UiEventSystem.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <optional>

namespace sc {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
 public:
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  CanvasScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(CanvasScaleMode mode);
  Vec2 referenceResolution() const { return referenceResolution_; }
  // Both sides must be positive; anything else is logged and ignored.
  void setReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  // Clamped to 0 (match width) .. 1 (match height).
  void setMatchWidthOrHeight(float match);
  // The scale of ConstantPixelSize; must be positive.
  float constantScaleFactor() const { return constantScale_; }
  void setConstantScaleFactor(float scale);

  // Screen pixels per canvas unit for the current screen size; 1 while the screen has no area.
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vec2 size() const;
  Vec2 screenSize() const;
  RectTransform& rectTransform() const;

 protected:
  void onAttached() override;

 private:
  friend class RectTransform;
  // What the last fit to the screen gave, to tell whether a fit would change anything.
  struct Fit {
    const RectTransform* rect;
    Vec2 screen;
    float scale;
    Vec2 size;
    Vec3 position;
    Quat rotation;
  };
  struct ScaleInputs {
    Vec2 screen{-1.0f};
    Vec2 reference{0.0f};
    float match = -1.0f;
    friend bool operator==(const ScaleInputs&, const ScaleInputs&) = default;
  };
  void fitToScreen() const;
  bool stillFits(const RectTransform& rect, float scale) const;

  int sortOrder_ = 0;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.5f;
  float constantScale_ = 1.0f;
  mutable bool warnedAboutScreen_ = false;
  mutable ScaleInputs scaleInputs_;
  mutable float scale_ = 1.0f;
  mutable std::optional<Fit> fit_;
};

}  // namespace sc
