#pragma once
// The look of a sprite-less Image drawn as a panel: rounded corners, a border and a soft edge,
// all in the element's local units, with edges smoothed over a pixel. It sits beside the Image;
// an Image without one is a plain rectangle. Radii larger than half the shorter side make a pill.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace sc {

class UiRoundedPanel final : public Component {
 public:
  float cornerRadius() const { return cornerRadius_; }
  // Negative or NaN values are logged and become 0, here and in the other setters.
  void setCornerRadius(float radius);
  float borderWidth() const { return borderWidth_; }
  void setBorderWidth(float width);
  // Tinted and faded like the image's own colour.
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color color) { borderColor_ = color; }
  // How far the edge fades out, centred on it; 0 keeps it crisp.
  float softness() const { return softness_; }
  void setSoftness(float softness);

 private:
  float checked(float value, const char* what) const;

  float cornerRadius_ = 0.0f;
  float borderWidth_ = 0.0f;
  Color borderColor_ = Color::clear();
  float softness_ = 0.0f;
};

}  // namespace sc
