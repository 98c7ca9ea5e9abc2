#pragma once
// A sprite drawn in an element's rectangle. Simple stretches it over the rectangle, Sliced keeps
// the sprite's border unscaled, Filled shows only fillAmount of it: a bar growing from one edge
// (horizontal: origin 0 left, 1 right; vertical: 0 bottom, 1 top) or a radial sweep
// (origin 0 bottom, 1 right, 2 top, 3 left; clockwise by default). Catches touches by default.

#include "engine/ui/UiSprite.h"
#include "engine/ui/UiVisual.h"

namespace sc {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public UiVisual {
 public:
  Image() : UiVisual(true) {}

  const UiSprite& sprite() const { return sprite_; }
  void setSprite(UiSprite sprite) { sprite_ = std::move(sprite); }
  // Sizes the rectangle to the sprite's pixels (in canvas units).
  void setNativeSize();

  ImageType type() const { return type_; }
  void setType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method);
  int fillOrigin() const { return fillOrigin_; }
  // An origin the method does not have is logged and becomes 0.
  void setFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN counts as 0.
  void setFillAmount(float amount);

  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // Where the sprite is drawn, in local space: the rectangle, or the largest centred part of it
  // with the sprite's aspect when preserveAspect is set (for Simple and Filled).
  Rect drawnRect() const;
  // The part of drawnRect a horizontal or vertical fill covers; drawnRect for every other kind.
  Rect filledRect() const;

 private:
  static int originCount(FillMethod method);

  UiSprite sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace sc
