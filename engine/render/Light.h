#pragma once
// A directional light, like the sun: it shines along its Transform's forward axis from
// infinitely far away, so only its rotation matters.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace sc {

class Light final : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  // Negative intensities are taken as 0.
  void setIntensity(float intensity);
  bool castsShadows() const { return castsShadows_; }
  void setCastsShadows(bool casts) { castsShadows_ = casts; }
  // 0 (no darkening) .. 1 (full shadow).
  float shadowStrength() const { return shadowStrength_; }
  void setShadowStrength(float strength);

  // The way the light travels, in world space.
  Vec3 direction() const;

 protected:
  void onLiveChanged(bool live) override;

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  bool castsShadows_ = true;
  float shadowStrength_ = 1.0f;
};

}  // namespace sc
